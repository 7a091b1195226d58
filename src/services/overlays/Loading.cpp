#include "services/overlays/Loading.h"

#include "engine/core/Random.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"

namespace Wavebreak {

void Loading::OnKept() {
    Owner().SetActive(false);
}

void Loading::OnDiscarded() {
    // A scene with its own loading screen has arrived: the change that brought it is over.
    if (Instance) Instance->DisableLoading();
}

void Loading::ChangeScene(int sceneIndex) {
    if (Image* image = _image.Get(); image && !_sprites.empty()) {
        image->sprite = _sprites[Random::Range(0, static_cast<int>(_sprites.size()))];
    }
    Owner().SetActive(true);
    StartRoutine(ChangeSceneProcess(sceneIndex));
}

Routine Loading::ChangeSceneProcess(int index) {
    co_await WaitForSeconds{kDelaySeconds};
    if (!Scenes::Load(index)) Log::Error("Loading: there is no scene {}", index);
}

void Loading::DisableLoading() {
    Owner().SetActive(false);
}

}  // namespace Wavebreak

#pragma once

#include <vector>

#include "engine/ui/Sprite.h"
#include "services/PersistentService.h"

namespace Engine {
class Image;
}

namespace Wavebreak {

/// Build indices of the scenes.
inline constexpr int kMenuScene = 0;
inline constexpr int kCityScene = 1;
inline constexpr int kDesertScene = 2;
inline constexpr int kDesertTitanScene = 3;

/// The loading screen through which every scene change goes, kept for the whole process. A level hides it once it
/// is set up; a scene that brings a copy of its own, as the menu does, hides it on arrival.
class Loading : public PersistentService<Loading> {
public:
    /// Game seconds between showing the picture and loading, so that it is drawn first.
    static constexpr float kDelaySeconds = 0.1f;

    std::vector<Sprite> _sprites;
    Ref<Image> _image;

    /// Shows a random picture and loads the scene 0.1 s of game time later, so the time scale must not be 0.
    void ChangeScene(int sceneIndex);

    void DisableLoading();

private:
    void OnKept() override;
    void OnDiscarded() override;
    static Routine ChangeSceneProcess(int index);
};

}  // namespace Wavebreak

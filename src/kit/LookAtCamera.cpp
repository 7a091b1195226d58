/*
 * Keeps an object facing a camera. While characterCamera yields nothing, every update searches the
 * scene's controllers again; remote characters and those without a camera rig are passed over.
 */
#include "kit/LookAtCamera.h"

#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"
#include "kit/controller/Controller.h"

namespace Halvorn::Brask::Scripts {

void LookAtCamera::OnUpdate() {
    if (const Object* camera = characterCamera.Get()) {
        GetTransform().LookAt(camera->transform.Position());
        return;
    }
    for (Controller* character : Scenes::FindAllOf<Controller>()) {
        if (character->isRemoteCharacter || !character->CameraController) continue;
        if (Transform* main = character->CameraController->MainCamera()) characterCamera = &main->Owner();
    }
}

}  // namespace Halvorn::Brask::Scripts

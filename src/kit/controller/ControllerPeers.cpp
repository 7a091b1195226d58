// The character on the minimap.
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "kit/controller/Controller.h"

namespace Halvorn::Brask::Scripts {

// A blip is made once: while blipRawImage is set, later calls return and keep the existing image.
void Controller::CreateNewBlip() {
    if (!UIManager || !blipMainTexture || blipRawImage) return;
    blipRawImage =
        UIManager->NewBlip(*this, isRemoteCharacter ? blipMultiplayerTexture : blipMainTexture, isRemoteCharacter);
}

void Controller::UpdateBlip() {
    if (!UIManager || !blipRawImage) return;
    // The view's transform is used in first person alone; without a camera, or in another mode,
    // the blip follows the character's own transform. OnLateUpdate handles remote characters
    // separately, passing position as well as rotation.
    Transform* pivot = CameraController ? CameraController->MainCamera() : nullptr;
    const bool firstPerson = TypeOfCamera == CharacterHelper::CameraType::FirstPerson;
    UIManager->SetBlip(firstPerson && pivot ? *pivot : GetTransform(), "rotationOnly", *blipRawImage);
}

void Controller::OnLateUpdate() {
    if (isRemoteCharacter && UIManager && blipRawImage)
        UIManager->SetBlip(GetTransform(), "rotationAndPosition", *blipRawImage);
}

}  // namespace Halvorn::Brask::Scripts

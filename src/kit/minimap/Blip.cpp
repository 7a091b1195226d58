/*
 * At the first frame this finds the HUD, has a picture built from the icon and adds the record to
 * the HUD's list; after each update the HUD places that picture through the stored reference.
 */
#include "kit/minimap/Blip.h"

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "kit/hud/UIManager.h"
#include "kit/minimap/MinimapImages.h"

namespace Halvorn::Brask::Scripts {

void Blip::OnStart() {
    uiManager = Owner().OwnerScene().FindAnyOf<UIManager>(true);
    UIManager* hud = uiManager.Get();
    // A record that already holds a picture stops here, so it is neither replaced nor listed a
    // second time.
    if (!icon || !hud || !hud->CharacterUI.mapMask || blipImage.image) return;
    Ref<Image> picture;
    blipImage = UIHelper::CreateNewBlip(*hud, picture, icon, kWhite, "Blip Item", true);
    hud->allMinimapImages.push_back(blipImage);
}

void Blip::OnLateUpdate() {
    UIManager* hud = uiManager.Get();
    if (!blipImage.image || !hud || !hud->CharacterUI.mapMask) return;
    hud->SetBlip(GetTransform(), rotateWithObject ? "positionAndRotation" : "positionOnly", &blipImage, nullptr);
}

}  // namespace Halvorn::Brask::Scripts

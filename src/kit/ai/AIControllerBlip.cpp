// The enemy on the player's HUD: the health bar in the opponent colour and the blip on the kit minimap, which
// follows the enemy after every update and shows the death picture once it falls.
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "kit/ai/AIController.h"
#include "kit/hud/UIManager.h"
#include "kit/minimap/MinimapImages.h"

namespace Halvorn::Brask::Scripts {
namespace {

constexpr const char* kBlipName = "AI Blip";

}  // namespace

void AIController::SetUpHud() {
    currentUIManager = Scenes::Active().FindAnyOf<UIManager>(true);
    UIManager* hud = currentUIManager.Get();
    if (!hud || multiplayerBot) return;
    opponentForLocalPlayer = true;
    if (Image* bar = healthBarValue.Get()) bar->color = opponentHealthBarColor;
    if (blipRawImage) return;
    hud->allMinimapImages.push_back(
        UIHelper::CreateNewBlip(*hud, blipRawImage, blipMainTexture, opponentBlipColor, kBlipName, false));
}

void AIController::PlaceBlip() {
    UIManager* hud = currentUIManager.Get();
    Image* blip = blipRawImage.Get();
    if (!hud || !blip) return;
    hud->SetBlip(GetTransform(), rotateBlipWithEnemy ? "positionAndRotation" : "positionOnly", nullptr, blip);
}

void AIController::ShowDeathBlip() {
    Image* blip = blipRawImage.Get();
    if (!blip || !blipDeathTexture) return;
    blip->sprite = blipDeathTexture;
    blip->color = blip->color.WithAlpha(1);
}

}  // namespace Halvorn::Brask::Scripts

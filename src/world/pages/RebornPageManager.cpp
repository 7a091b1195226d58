/*
 * Runs the revive offer from the hero's fall to its return or the way to the menu. Enable stores
 * the fallen hero and the HUD objects, shows the page and starts the countdown. The revive button
 * leads through ShowAd to OnRewarded, which calls StandUp, brings the HUD back and hides the page;
 * the continue button leads to Continue. The end of the countdown shuts off the revive button
 * alone, so Continue still works after it.
 */
#include "world/pages/RebornPageManager.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Ragdoll.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/widgets/Button.h"
#include "kit/controller/Controller.h"
#include "kit/hud/UIManager.h"
#include "kit/weapons/WeaponController.h"
#include "services/profile/PlayerUpdate.h"
#include "services/sound/UiSoundManager.h"
#include "world/guns/Weapon.h"
#include "world/pages/PageActions.h"
#include "world/pages/RunTexts.h"
#include "world/player/Player.h"

namespace Wavebreak {
namespace {

using Halvorn::Brask::Scripts::Controller;

void Tap() {
    if (UiSoundManager* sounds = UiSoundManager::Instance.Get()) sounds->PlayTapSound();
}

void Enable(Component* component) {
    if (component) component->SetEnabled(true);
}

/// The kit character's death undone: the ragdoll's bodies back to kinematic, its parts and components back on, the
/// character panel back without the minimap, and the on-screen buttons shown.
void RaiseKitCharacter(Controller& character) {
    for (const Ref<Object>& part : character.BodyParts)
        if (part)
            if (auto* body = part->Get<Rigidbody>()) {
                // A kinematic body is no longer driven by physics, and a mask of 0 excludes no
                // layer from its collisions.
                body->isKinematic = true;
                body->excludeLayers = 0;
            }
    if (auto* ragdoll = character.Owner().Get<Ragdoll>()) ragdoll->SetActive(false);
    Enable(character.anim.Get());
    Enable(character.inventoryManager.Get());
    character.SetEnabled(true);
    Enable(character.CameraController.Get());
    // A manager of another kind fails the cast, and the HUD is then left as it is.
    if (auto* hud = dynamic_cast<Halvorn::Brask::Scripts::UIManager*>(character.UIManager.Get())) {
        hud->CharacterUI.ActivateAll(false);
        if (hud->UIButtonsMainObject) hud->UIButtonsMainObject->SetActive(true);
    }
}

}  // namespace

void RebornPageManager::OnCreate() {
    if (Button* revive = _rebornBtn.Get())
        revive->onClick.AddListener([this] {
            // OnRewarded reads these public references, so they are filled from what Enable stored
            // before the video is asked for.
            _player = fallen;
            _playerHUD = fallenHud;
            _uiMgr = fallenUi;
            ShowAd();
        });
    if (Button* leave = _continueBtn.Get()) leave->onClick.AddListener([this] { Continue(); });
}

void RebornPageManager::Enable(Object& hero, Object* hud, Object* uiManager, int money) {
    fallen = &hero;
    fallenHud = hud;
    fallenUi = uiManager;
    Owner().SetActive(true);
    StartRoutine(StartSmoothDisable(), "StartSmoothDisable");
    if (Label* line = _gettedText.Get()) line->SetText(RunTexts::Gathered(money));
}

void RebornPageManager::Continue() {
    if (leaving) return;
    // Set before anything else, so a second press neither settles the run again nor starts another
    // scene change.
    leaving = true;
    PageActions::SettleRunMoney();
    PageActions::BackToMenu();
}

Routine RebornPageManager::StartSmoothDisable() {
    Image* fill = _rebornBtn ? _rebornBtn->Owner().Get<Image>() : nullptr;
    if (!fill) co_return;
    // Whole steps, so that the fill comes down to exactly 0 on the last one.
    int steps = RoundToInt(fill->FillAmount() * kCountdownSteps);
    // A full button takes 1000 waits of 0.01 s, at least 10 s in all; a fill of 0.5 gives 500
    // steps and at least 5 s.
    while (steps > 0) {
        co_await WaitForSeconds{kStepSeconds};
        --steps;
        // The image is fetched again after each wait, as the button may have gone meanwhile.
        if (_rebornBtn) _rebornBtn->Owner().Require<Image>().SetFillAmount(static_cast<float>(steps) / kCountdownSteps);
    }
    if (_rebornBtn) _rebornBtn->interactable = false;
}

void RebornPageManager::ShowAd() {
    video.Show([this] { OnRewarded(); });
}

void RebornPageManager::OnRewarded() {
    Tap();
    if (Object* hero = _player.Get()) StandUp(*hero);
    if (_playerHUD) _playerHUD->SetActive(true);
    if (_uiMgr) _uiMgr->SetActive(true);
    Owner().SetActive(false);
}

void RebornPageManager::StandUp(Object& hero) const {
    Player* player = hero.Get<Player>();
    if (!player) return;
    if (Controller* character = player->Controller.Get()) RaiseKitCharacter(*character);
    player->Heal();
    player->SetIsDead(false);
    if (Weapon* weapon = player->WeaponInHands.Get())
        if (auto* kit = weapon->Controller()) kit->settingsSlotIndex = PlayerUpdate::SelectedSkin();
}

}  // namespace Wavebreak

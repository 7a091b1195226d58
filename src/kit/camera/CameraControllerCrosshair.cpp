// The HUD crosshair as the rig drives it: shown while the view aims a weapon that may fire, spread while walking or
// attacking, its parts placed for the current attack, the pointer locked for the look, and the pick-up prompt.
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/widgets/Button.h"
#include "kit/camera/CameraController.h"
#include "kit/controller/Controller.h"
#include "kit/hud/UIManager.h"
#include "kit/input/ProjectSettings.h"
#include "kit/weapons/WeaponController.h"

namespace Halvorn::Brask::Scripts {
namespace {

using TypeOfAttack = WeaponsHelper::TypeOfAttack;

constexpr float kMoveThreshold = 0.3f, kAttackSpread = 1.5f, kWalkSpread = 2;

void Show(Object* object, bool show) {
    if (object) object->SetActive(show);
}

// An empty reference becomes null, which Show ignores, so optional HUD elements need no test where
// they are used.
template <class T>
Object* ObjectOf(const Ref<T>& element) {
    return element ? &element->Owner() : nullptr;
}

void Place(const Ref<Image>& part, Vec2 position) {
    if (UiRect* rect = part ? part->Owner().Get<UiRect>() : nullptr) rect->position = position;
}

}  // namespace

// The early returns before the pause check leave the crosshair as it stands; from there on each
// frame settles its visibility, the pointer and the prompt anew.
void CameraController::ControlCrosshair() {
    const Scripts::Controller& c = *Controller;
    UIManager* hud = Hud();
    if (!hud || !c.ActiveCharacter || c.AdjustmentScene) return;
    // A switched-off character (a cut-scene holds it) is not played: showing a crosshair part would show the whole
    // HUD above it again, which the cut-scene has hidden.
    if (!c.Enabled()) return;
    if (!hud->CharacterUI.crosshairMainObject) return;
    if (HideCrosshairWhilePaused(*hud)) return;
    const WeaponController* weapon = Weapon();
    // Must be set before the parts are placed, since their positions are computed from it.
    crosshairMultiplier = CrosshairSpread();
    // The parts first: showing one shows the root above it too, which the rule below then settles.
    PlaceCrosshairParts(*hud, weapon);
    Show(ObjectOf(hud->CharacterUI.crosshairMainObject), CrosshairWanted(weapon) && WeaponAllowsCrosshair(weapon));
    LockCursor();
    const WeaponInventory* inventory = Inventory();
    ShowPickUpPrompt(*hud, inventory && inventory->PickUpTooltipEnabled());
}

// Returns true when the crosshair has been dealt with and the caller must stop. A remote character
// hides it too, but on its own leaves the pointer mode alone unless mobileDebug is set.
bool CameraController::HideCrosshairWhilePaused(UIManager& hud) {
    const Scripts::Controller& c = *Controller;
    const bool wheelOpen = c.inventoryManager && c.inventoryManager->ButtonFacts().inventoryIsOpened;
    if (!c.isPause && !cameraPause && !wheelOpen && !c.isRemoteCharacter) return false;
    Show(ObjectOf(hud.CharacterUI.crosshairMainObject), false);
    ShowPickUpPrompt(hud, false);
    const bool mobileDebug = c.projectSettings && c.projectSettings->mobileDebug;
    if (c.isPause || cameraPause || wheelOpen || mobileDebug) Input::SetCursorMode(CursorMode::Free);
    return true;
}

// Combines the player's state, the camera mode and the hand. Third person wants the crosshair
// while aiming, first person only while not aiming; a visible pick-up prompt or zero health
// overrules both.
bool CameraController::CrosshairWanted(const WeaponController* weapon) const {
    const Scripts::Controller& c = *Controller;
    const WeaponInventory* inventory = Inventory();
    if ((inventory && inventory->PickUpTooltipEnabled()) || c.health <= 0) return false;
    bool modeWants = false;
    switch (Mode()) {
        // With a locked top-down camera only a gamepad or a mobile device gets the crosshair.
        case CameraType::TopDown: modeWants = !c.CameraParameters.lockCamera || useGamepad || IsMobile(); break;
        case CameraType::ThirdPerson:
            modeWants = (isCameraAimEnabled || c.isAlwaysTpAimEnabled) && !cameraOcclusion;
            break;
        case CameraType::FirstPerson: modeWants = !isCameraAimEnabled; break;
    }
    if (!modeWants || !c.inventoryManager) return false;
    const UIHelper::InventoryButtonFacts facts = c.inventoryManager->ButtonFacts();
    // An empty hand still counts when the current slot holds weapons; fists never show a
    // crosshair.
    return (weapon || facts.weaponsInCurrentSlot > 0) && !facts.currentWeaponIsFist;
}

// The weapon's own veto, with nothing to object to when the hand is empty. Reloading hides the
// crosshair except in top-down, and thrown or launched grenades hide it while the weapon is aimed.
bool CameraController::WeaponAllowsCrosshair(const WeaponController* weapon) const {
    if (!weapon) return true;
    const TypeOfAttack attack = weapon->A().AttackType;
    const bool throws = attack == TypeOfAttack::Grenade || attack == TypeOfAttack::GrenadeLauncher;
    return !weapon->DetectObject && !(weapon->isReloadEnabled && Mode() != CameraType::TopDown) &&
           !(throws && weapon->isAimEnabled);
}

// Attack is tested first, so attacking while walking gives 1.5 and not 2. Either axis is enough
// for walking: 0.1 across and -0.4 forward gives 2, since the sign is dropped.
float CameraController::CrosshairSpread() const {
    const Animator* animator = Controller->anim.Get();
    if (!animator) return 1;
    if (animator->GetBool("Attack")) return kAttackSpread;
    const bool walking = std::abs(animator->GetFloat("Horizontal")) > kMoveThreshold ||
                         std::abs(animator->GetFloat("Vertical")) > kMoveThreshold;
    return walking ? kWalkSpread : 1;
}

void CameraController::PlaceCrosshairParts(UIManager& hud, const WeaponController* weapon) {
    UIHelper::CharacterUI& ui = hud.CharacterUI;
    if (!weapon) {
        Show(ObjectOf(ui.middleCrosshairPart), false);
        ui.DisableAllCrosshairParts();
        return;
    }
    // currentCrosshairPositions lives in the rig, so the calculation receives the previous frame's
    // positions along with the time step. Entries 1 to 4 are top, bottom, right and left; entry 0
    // is not placed here.
    UIHelper::CalculateCrosshairPartsPositions(weapon->A().crosshairPartsPositions, crosshairMultiplier,
                                               currentCrosshairPositions, Time::DeltaTime());
    Place(ui.topCrosshairPart, currentCrosshairPositions[1]);
    Place(ui.bottomCrosshairPart, currentCrosshairPositions[2]);
    Place(ui.rightCrosshairPart, currentCrosshairPositions[3]);
    Place(ui.leftCrosshairPart, currentCrosshairPositions[4]);
    // These modes return before the weapon's sightType is consulted, so it has no effect on the
    // parts in them.
    if (Mode() == CameraType::TopDown || Controller->emulateTDModeLikeTP) {
        Show(ObjectOf(ui.middleCrosshairPart), true);
        ui.DisableAllCrosshairParts();
        return;
    }
    ui.ManageCrosshairParts(weapon->A().sightType);
}

void CameraController::LockCursor() const {
    // Top-down frees or confines the pointer for its cursor aim, which is not part of the rig yet.
    if (Mode() == CameraType::TopDown || Controller->emulateTDModeLikeTP) return;
    const bool mobileDebug = Controller->projectSettings && Controller->projectSettings->mobileDebug;
    // Runs every frame but sets the mode only when it differs, which also locks the pointer again
    // after HideCrosshairWhilePaused has freed it. With mobileDebug the pointer is left as it is.
    if (!mobileDebug && Input::CursorMode() != CursorMode::Locked) Input::SetCursorMode(CursorMode::Locked);
}

// Touches only the element of the current platform, the touch button on mobile and the picture
// elsewhere; the other keeps its state.
void CameraController::ShowPickUpPrompt(UIManager& hud, bool show) const {
    const auto& button = hud.uiButtons[static_cast<size_t>(MobileButton::PickUp)];
    if (IsMobile())
        Show(ObjectOf(button), show);
    else
        Show(ObjectOf(hud.CharacterUI.PickupImage), show);
}

}  // namespace Halvorn::Brask::Scripts

/*
 * Sets the help overlay from the character's current state on every update instead of reacting to
 * mode changes. OnUpdate finds the character, refreshes mobileVersion, then either hides the notes
 * or lets ShowModeNotes choose them, and handles F1 last. Because nothing is reset between frames,
 * each camera branch must set every mode element, or one from the previous mode would stay
 * visible.
 */
#include "kit/DemoControl.h"

#include "engine/core/Prefs.h"
#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Label.h"
#include "kit/controller/Controller.h"
#include "kit/input/ProjectSettings.h"
#include "kit/weapons/WeaponController.h"
#include "kit/weapons/WeaponPeers.h"
#include "platform/Device.h"

namespace Halvorn::Brask::Scripts {

namespace {

using CameraType = CharacterHelper::CameraType;

// An unset reference is ignored, so a scene may leave elements out.
void Show(const Ref<Object>& element, bool shown) {
    if (Object* object = element.Get()) object->SetActive(shown);
}

void ShowLabel(const Ref<Label>& label, bool shown, std::string_view text = {}) {
    Label* line = label.Get();
    if (!line) return;
    line->Owner().SetActive(shown);
    // A hidden label keeps its old text; the text is written again whenever the label is shown.
    if (shown) line->SetText(std::string(text));
}

/// The notes on the top-down camera's sub-mode.
std::string_view TopDownNote(const Controller& character) {
    // The lock is tested first, so emulateTDModeLikeTP affects the note only while the camera is
    // free.
    if (character.CameraParameters.lockCamera)
        return character.CameraParameters.lookAtCursor
                   ? "TD Mode - Lock Camera \nThe character aims where the cursor is pointing"
                   : "TD Mode - Lock Camera \nThe character aims directly";
    return character.emulateTDModeLikeTP
               ? "TD Mode - [Free Camera] \nThe character behaves the same way as in the TP mode"
               : "TD Mode - [Free Camera] \nThe character is always aimed";
}

std::string_view ThirdPersonNote(const Controller& character) {
    if (character.movementType == CharacterHelper::MovementType::Standard) return "TP Mode - [Classic]";
    return character.isAlwaysTpAimEnabled ? "TP Mode - [All Directions Movement] + [Always Aim]"
                                          : "TP Mode - [All Directions Movement]";
}

/// A weapon in hand that switches third person to the first-person view while aiming.
bool HoldsFirstPersonAimWeapon(const Controller& character) {
    // The cast gives null for a manager that is unset or of another type, and both then count as
    // holding no such weapon.
    const auto* inventory = dynamic_cast<const WeaponInventory*>(character.inventoryManager.Get());
    const WeaponController* weapon = inventory ? inventory->CurrentWeaponController() : nullptr;
    return weapon && weapon->switchToFpCamera;
}

}  // namespace

void DemoControl::OnStart() {
    controller = Scenes::FindAnyOf<Controller>();
    // This uses mobileVersion as it was set beforehand; the device is first asked in OnUpdate,
    // once a character is found.
    Show(commonInfo, !mobileVersion);
    Show(tpInfo, false);
    Show(tdInfo, false);
    Show(weaponAimingModeInfo, false);
    ShowLabel(movementModeInfo, false);
}

void DemoControl::OnUpdate() {
    // A session manager may spawn the character after the overlay's first frame.
    if (!controller) controller = Scenes::FindAnyOf<Controller>();
    if (Controller* character = controller.Get()) {
        // Must run before ShowModeNotes, whose panels depend on it. The debug setting is read each
        // frame, so switching it takes effect during play.
        mobileVersion =
            Wavebreak::Device::IsPhone() || (character->projectSettings && character->projectSettings->mobileDebug);
        // The map's own active state serves as the flag. F1 is handled further down, so the notes
        // disappear on the update after the key press and return on the one after its release.
        const Object* map = inputMap.Get();
        if ((map && map->ActiveSelf()) || character->isPause)
            HideAll();
        else
            ShowModeNotes();
    }
    if (!inputMap || mobileVersion) return;
    if (Input::GetKeyDown(Key::F1)) Show(inputMap, true);
    if (Input::GetKeyUp(Key::F1)) Show(inputMap, false);
}

void DemoControl::ShowModeNotes() {
    // Dereferences without a check, so it may be called only while the controller is set, as
    // OnUpdate ensures.
    const Controller& character = *controller.Get();
    Show(commonInfo, !mobileVersion);
    // Must come before the third-person test: with emulateTDModeLikeTP set, the top-down notes
    // appear even if TypeOfCamera is ThirdPerson.
    if (character.TypeOfCamera == CameraType::TopDown || character.emulateTDModeLikeTP) {
        Show(tdInfo, !mobileVersion);
        Show(tpInfo, false);
        Show(weaponAimingModeInfo, false);
        ShowLabel(movementModeInfo, true, TopDownNote(character));
    } else if (character.TypeOfCamera == CameraType::ThirdPerson) {
        Show(weaponAimingModeInfo, HoldsFirstPersonAimWeapon(character));
        ShowLabel(movementModeInfo, true, ThirdPersonNote(character));
        Show(tpInfo, !mobileVersion);
        Show(tdInfo, false);
    } else {
        // Only first person gets here, which leaves the common notes alone on screen.
        Show(tpInfo, false);
        Show(tdInfo, false);
        Show(weaponAimingModeInfo, false);
        ShowLabel(movementModeInfo, false);
    }
}

void DemoControl::HideAll() {
    // The input map is left out on purpose: this runs while the map is open, and hiding it here
    // would close it under a held F1.
    for (const Ref<Object>* element : {&tdInfo, &tpInfo, &commonInfo, &weaponAimingModeInfo}) Show(*element, false);
    ShowLabel(movementModeInfo, false);
}

// Asking also marks the key: with nothing stored, the first call returns true and the second
// false, so a caller that needs the answer twice must keep it.
bool DemoControl::FirstTime(std::string_view key) {
    if (Prefs::HasKey(key) && Prefs::GetInt(key) != 0) return false;
    Prefs::SetInt(key, 1);
    return true;
}

}  // namespace Halvorn::Brask::Scripts

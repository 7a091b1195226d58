// Reading the weapon's input once a frame: aim, attack-mode change, attack and reload.
#include "engine/physics/Physics.h"
#include "kit/Helper.h"
#include "kit/ai/AIController.h"
#include "kit/controller/Controller.h"
#include "kit/input/InputHelper.h"
#include "kit/input/ProjectSettings.h"
#include "kit/multiplayer/MultiplayerHelper.h"
#include "kit/weapons/WeaponController.h"
#include "kit/weapons/WeaponPeers.h"

namespace Halvorn::Brask::Scripts {
namespace {

using InputActions::Action;
using CameraType = CharacterHelper::CameraType;
using Interaction = ProjectSettings::AimButtonInteraction;

// This only bounds the ray cast. The real limit is the attack's attackDistance, checked after the
// hit, so a target at 50 with an attackDistance of 30 is found and then refused.
constexpr float kAutoAttackRay = 10000;

// Returns a pointer into the settings' own list, or null when the slot is negative or past the
// end: with 5 controls, slots 0 to 4 resolve and -1 or 5 give null. The helpers below read null as
// "not pressed", so an action without a binding stays silent.
const ButtonControl* Slot(const std::vector<ButtonControl>& controls, int slot) {
    return slot >= 0 && size_t(slot) < controls.size() ? &controls[size_t(slot)] : nullptr;
}
const ButtonControl* Key(const ProjectSettings& settings, Action action) {
    return Slot(settings.keyboardButtonControls, InputActions::KeyboardSlot(action));
}
const ButtonControl* Pad(const ProjectSettings& settings, Action action) {
    return Slot(settings.gamepadButtonControls, InputActions::GamepadSlot(action));
}

bool KeyDown(const ProjectSettings& s, Action a) {
    const ButtonControl* key = Key(s, a);
    return key && InputHelper::WasKeyboardOrMouseButtonPressed(*key);
}
bool KeyHeld(const ProjectSettings& s, Action a) {
    const ButtonControl* key = Key(s, a);
    return key && InputHelper::IsKeyboardOrMouseButtonPressed(*key);
}
bool KeyUp(const ProjectSettings& s, Action a) {
    const ButtonControl* key = Key(s, a);
    return key && InputHelper::WasKeyboardOrMouseButtonRealised(*key);
}
bool PadDown(const ProjectSettings& s, Action a, const InputCharacter& c) {
    const ButtonControl* pad = Pad(s, a);
    return pad && InputHelper::WasGamepadButtonPressed(*pad, c);
}
bool PadHeld(const ProjectSettings& s, Action a, const InputCharacter& c) {
    const ButtonControl* pad = Pad(s, a);
    return pad && InputHelper::IsGamepadButtonPressed(*pad, c);
}
bool PadUp(const ProjectSettings& s, Action a) {
    const ButtonControl* pad = Pad(s, a);
    return pad && InputHelper::WasGamepadButtonRealised(*pad);
}

/// Kinds fired once per press; the others repeat while held.
bool SingleKind(const WeaponsHelper::Attack& attack) {
    using Kind = WeaponsHelper::TypeOfAttack;
    // Only bullets depend on the chosen mode, so the same gun can change sides when its mode
    // changes. Kinds not listed here, whatever they are, count as repeating.
    switch (attack.AttackType) {
        case Kind::Bullets: return attack.currentBulletType == WeaponsHelper::kSingleMode;
        case Kind::Rockets:
        case Kind::Melee:
        case Kind::GrenadeLauncher:
        case Kind::Grenade: return true;
        default: return false;
    }
}

}  // namespace

// The settings test here also covers AimInput and AttackInput, which dereference Controller and
// its projectSettings unchecked. Aim and mode change run before the attack, so AttackInput reads
// the aim state and the bullet mode as this frame's input left them.
void WeaponController::CheckButtons() {
    const ProjectSettings* settings = Controller ? Controller->projectSettings : nullptr;
    if (!settings) return;
    AimInput();
    // The weapon's own settings, when set, supply the keyboard binding for the mode change; the
    // gamepad binding still comes from the character's settings.
    const ProjectSettings& modeSettings = projectSettings ? *projectSettings : *settings;
    if (KeyDown(modeSettings, Action::ChangeAttackMode) || PadDown(*settings, Action::ChangeAttackMode, *Controller))
        ChangeAttack();
    // Letting go of attack re-arms the empty-magazine sound, so it is tied to a press and not to
    // each frame of a held button.
    if (settings->IsActive(Action::Attack) && (KeyUp(*settings, Action::Attack) || PadUp(*settings, Action::Attack)))
        wasEmptyMagSoundPlayed = false;
    AttackInput();
    if (settings->IsActive(Action::Reload) &&
        (KeyDown(*settings, Action::Reload) || PadDown(*settings, Action::Reload, *Controller)))
        ReloadButton();
}

// With a game gun present the request goes to it alone, because its reload starts the kit weapon's
// own in turn. Calling both would make the second request look like a second press, which cancels.
void WeaponController::ReloadButton() {
    if (GameWeapon* gameGun = GameGun())
        gameGun->Reload();
    else
        Reload(1);
}

void WeaponController::AimInput() {
    const ProjectSettings& settings = *Controller->projectSettings;
    if (!settings.IsActive(Action::Aim) || settings.mobileDebug) return;
    const ProjectSettings& style = projectSettings ? *projectSettings : settings;
    // Clearing the flag marks the aim as not held, so the release branch in hold leaves it up.
    const auto toggle = [this] {
        aimIsActivatedByHoldingButton = false;
        Aim(false, false, false);
    };
    // Acts on changes only. On the first held frame the aim is down, so it is raised and flagged;
    // on later held frames neither branch applies; on release the flag lets it drop. An aim raised
    // by toggle has no flag and survives.
    const auto hold = [this](bool held) {
        if (held && !isAimEnabled) {
            aimIsActivatedByHoldingButton = true;
            Aim(false, false, false);
        } else if (!held && isAimEnabled && aimIsActivatedByHoldingButton) {
            Aim(false, false, false);
        }
    };
    const bool padHeld = PadHeld(settings, Action::Aim, *Controller);
    switch (style.aimButtonInteraction) {
        case Interaction::Click:
            if (KeyDown(style, Action::Aim) || PadDown(settings, Action::Aim, *Controller)) toggle();
            // Drops an aim that was raised by holding and is still up while the style is Click,
            // where no release would end it.
            if (isAimEnabled && aimIsActivatedByHoldingButton) Aim(false, false, false);
            break;
        case Interaction::Hold: hold(padHeld || KeyHeld(style, Action::Aim)); break;
        case Interaction::HoldOnGamepads:
            // The key toggles; the pad holds, so letting it go drops an aim it raised.
            if (KeyDown(style, Action::Aim)) toggle();
            // This runs right after the key's toggle with padHeld usually false. The toggle has
            // cleared the flag, so the idle pad does not lower the aim the key just raised.
            hold(padHeld);
            break;
    }
}

// Casts one ray and accepts its hit only if the object's root is an AI character that may be
// damaged and is within attackDistance; the camera type then adds its own condition. The caller
// must have a Controller.
bool WeaponController::AutoTargetInReach() const {
    const Object* camera = CameraObject();
    // From above, the camera's forward points at the ground, so the character's direction object
    // gives the line of fire instead.
    const Object* from = TopDownAim() ? Controller->DirectionObject.Get() : camera;
    if (!from) return false;
    RaycastHit target;
    if (!Physics::Raycast(from->transform.Position(), from->transform.Forward(), target, kAutoAttackRay,
                          static_cast<uint32_t>(Helper::LayerMask())))
        return false;
    // The collider hit may sit on a child such as a limb, so the AI is looked up on the root.
    const AIController* enemy = target.GetObject()->Root().Get<AIController>();
    if (!enemy || !MultiplayerHelper::CanDamageInMultiplayer(*Controller, *enemy) ||
        target.distance > A().attackDistance)
        return false;
    switch (Controller->TypeOfCamera) {
        case CameraType::TopDown: return true;
        case CameraType::ThirdPerson: return isAimEnabled;
        // Without aiming, a first-person character holds fire while the hands layer is in its Run
        // state.
        case CameraType::FirstPerson: return isAimEnabled || !LayerInState(1, "Run");
    }
    return false;
}

void WeaponController::AttackInput() {
    const ProjectSettings& settings = *Controller->projectSettings;
    const bool single = SingleKind(A());
    if (A().autoAttack) {
        if (AutoTargetInReach()) {
            // A hand grenade is not thrown automatically: a target in reach leaves it without any
            // Attack call this frame.
            if (A().AttackType == TypeOfAttack::Grenade) return;
            if (!single)
                Attack(true, "Auto");
            else if (rateOfAttackTimer > A().RateOfAttack)
                Attack(true, "Single");
        } else {
            // Out of reach, both names get a false call, whichever kind the current attack is.
            Attack(false, "Single");
            Attack(false, "Auto");
        }
        // With autoAttack on, keys, pad and the on-screen button are not consulted.
        return;
    }
    const bool on = settings.IsActive(Action::Attack);
    // Single kinds look for the press itself, so holding the button gives true on the first frame
    // and false on the next; repeating kinds stay true while it is held. In mobileDebug only
    // uiButtonAttack can fire.
    const bool buttons = !settings.mobileDebug &&
                         (single ? KeyDown(settings, Action::Attack) || PadDown(settings, Action::Attack, *Controller)
                                 : KeyHeld(settings, Action::Attack) || PadHeld(settings, Action::Attack, *Controller));
    // Called every frame, also with false, so Attack learns of a release as well as of a press.
    Attack(on && (buttons || uiButtonAttack), single ? "Single" : "Auto");
}

}  // namespace Halvorn::Brask::Scripts

// Creation, the first frame, re-enabling and the set-up they run.
#include "engine/audio/AudioSource.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/widgets/FloatingJoystick.h"
#include "kit/Helper.h"
#include "kit/ai/AIArea.h"
#include "kit/camera/CameraModes.h"
#include "kit/controller/Controller.h"
#include "kit/hud/UIManager.h"
#include "kit/input/ProjectSettings.h"
#include "kit/items/Adjustment.h"
#include "kit/session/GameManager.h"
#include "kit/weapons/WeaponPeers.h"

namespace Halvorn::Brask::Scripts {
namespace {

constexpr float kSkinWidth = 0.01f, kCapsuleHeight = 1, kCapsuleRadius = 0.35f, kSlopeLimit = 90;
/// The HUD a character brings along when its scene has none.
constexpr std::string_view kHudResource = "UI Manager";

// An existing HUD is preferred, and one is instantiated when the scene has none. The result can
// still be null if the template is missing, which is why the set-up code tests UIManager before
// each use.
CharacterHud* FindOrMakeHud(Scene& scene) {
    if (auto* hud = scene.FindAnyOf<CharacterHud>()) return hud;
    const Template& source = Resources::GetTemplate(kHudResource);
    if (!source) return nullptr;
    return scene.Instantiate(source).GetInChildren<CharacterHud>(true);
}

}  // namespace

bool Controller::PickUpTooltipShown() const {
    // An inventory that is absent or not a WeaponInventory makes the cast null, and the answer is
    // then false.
    const auto* inventory = dynamic_cast<const WeaponInventory*>(inventoryManager.Get());
    return inventory && inventory->PickUpTooltipEnabled();
}

void Controller::OnCreate() {
    inventoryManager = Owner().Get<CharacterInventory>();
    // A HUD that is already assigned is kept here, but FirstSetUp may still replace it with the
    // session's.
    if (!UIManager) UIManager = Scenes::Active().FindAnyOf<CharacterHud>();
    // The stick lives with the phone's buttons, which stay hidden until the character shows them.
    floatingJoystick = Scenes::Active().FindAnyOf<FloatingJoystick>(true);
}

void Controller::OnStart() {
    Helper::ManageBodyColliders(BodyParts, *this);
    if (BodyObjects.TopBody) {
        Object& probe = Scenes::Active().CreateObject("ColliderToCheckObjects", BodyObjects.TopBody.Get());
        ColliderToObjectsDetection = &probe;
    }
    // The one-time set-up runs from here. OnEnable returns while firstSceneStart is set, so the
    // first activation doesn't initialize the character twice.
    if (!firstSceneStart) return;
    InitializeParameters();
    if (inventoryManager) inventoryManager->InitializeParameters(true);
    if (CameraController) CameraController->InitializeParameters();
    // Cleared only after the calls above, because InitializeParameters reads it to decide whether
    // FirstSetUp runs.
    firstSceneStart = false;
    if (UIManager) UIManager->SetHealthBar(1, Color{0, 1, 0, 1});
    AIArea::RegisterCharacter(*this);
}

void Controller::OnEnable() {
    if (firstSceneStart) return;
    // Routines stop before the reset; otherwise a ChangeBodyHeight left from an earlier crouch
    // could keep moving the capsule that ResetCapsule is about to restore.
    StopAllRoutines();
    InitializeParameters();
    if (inventoryManager) {
        inventoryManager->StopAllRoutines();
        inventoryManager->InitializeParameters(false);
    }
}

// FirstSetUp must come first: EverySetUp relies on the HUD, the camera mode and the capsule
// component that it provides.
void Controller::InitializeParameters() {
    if (firstSceneStart) FirstSetUp();
    EverySetUp();
}

void Controller::FirstSetUp() {
    projectSettings = ProjectSettings::Load();
    // A session manager owns the HUD and says which of its characters is controlled.
    const GameManager* session = Owner().OwnerScene().FindAnyOf<GameManager>(true);
    // The session's HUD takes precedence over one found in OnCreate; the search further down runs
    // only if there is still none.
    if (session && session->currentUIManager) UIManager = session->currentUIManager.Get();
    // Under a session manager characters may hurt one another.
    if (session) canKillOthers = MultiplayerHelper::CanKillOthers::Everyone;
    if (!UIManager) UIManager = FindOrMakeHud(Owner().OwnerScene());
    if (!floatingJoystick) floatingJoystick = Owner().OwnerScene().FindAnyOf<FloatingJoystick>(true);
    // Reset before ChooseCameraMode, which sets it again when third person stands in for top-down.
    emulateTDModeLikeTP = false;
    if (!damageSounds.empty()) {
        audioSource = Owner().Get<AudioSource>();
        if (!audioSource) audioSource = &Owner().Add<AudioSource>();
    }
    ChooseCameraMode();
    // Records the health at first set-up. Re-enabling goes through EverySetUp alone and leaves
    // this value as it is.
    healthPercent = health;
    // Without a session manager the character makes itself the active one and shows its interface;
    // with one, neither is done here.
    if (!session) {
        ActiveCharacter = true;
        if (UIManager) UIManager->ActivateCharacterUI();
    }
    if (!projectSettings)
        Log::Error("<color=red>Missing component</color> [Project Settings]. Please reimport this kit.");
    characterController = Owner().Get<CharacterController>();
    if (!characterController) characterController = &Owner().Add<CharacterController>();
    AdjustmentScene = Owner().OwnerScene().FindAnyOf<Adjustment>() != nullptr;
    if (UIManager) {
        // A scene with an Adjustment gets no touch controls, even on a phone: nothing is bound and
        // the buttons are hidden.
        const bool mobile = !AdjustmentScene && IsMobile();
        if (mobile) UIManager->BindMobileButtons(*this);
        UIManager->ShowMobileButtons(mobile);
    }
    StartRoutine(SetDefaultHeight(), "SetDefaultHeight");
    if (DirectionObject) DirectionObject->transform.SetLocalEulerAngles(CharacterOffset.directionObjRotation);
    if (handDirectionObject)
        handDirectionObject->transform.SetLocalEulerAngles(CharacterOffset.handsDirectionObjRotation);
    if (!isRemoteCharacter) Helper::ChangeLayersRecursively(GetTransform(), "Character");
    if (!noiseCollider) noiseCollider = &Helper::CreateNoiseCollider(GetTransform());
}

// Keeps the requested first- or third-person mode if it is enabled, and otherwise picks a
// replacement. Top-down stays top-down only with alwaysTDAim or lockCamera; without them it
// becomes third person with emulateTDModeLikeTP set. For example, with first person requested but
// only third person and top-down enabled, lockCamera leads to TopDown, and without either option
// the emulated third person is chosen. With no mode enabled, TypeOfCamera is left unchanged and an
// error is logged.
void Controller::ChooseCameraMode() {
    using CameraType = CharacterHelper::CameraType;
    const auto& p = CameraParameters;
    if (p.activeFP && TypeOfCamera == CameraType::FirstPerson) return;
    if (p.activeTP && TypeOfCamera == CameraType::ThirdPerson) return;
    // First person wins over top-down unless top-down is the mode asked for.
    if (p.activeFP && (!p.activeTD || TypeOfCamera != CameraType::TopDown)) {
        TypeOfCamera = CameraType::FirstPerson;
    } else if (p.activeTD && (p.alwaysTDAim || p.lockCamera)) {
        TypeOfCamera = CameraType::TopDown;
    } else if (p.activeTD) {
        TypeOfCamera = CameraType::ThirdPerson;
        emulateTDModeLikeTP = true;
    } else if (p.activeTP) {
        TypeOfCamera = CameraType::ThirdPerson;
    } else {
        Log::Error("Please select any active camera view.");
    }
}

void Controller::EverySetUp() {
    if (UIManager) UIManager->SetHealthText(ControllerRules::HealthText(health));
    // Clearing isCrouch goes together with ResetCapsule below. If the centre were left raised, the
    // next first-person crouch would add CrouchHeight a second time.
    isCrouch = isSprint = isJump = flyingUp = false;
    MoveVector = {0, 0, 0};
    currentDamageSoundsDelay = float(playDamageSoundsDelay);
    // A re-enable in mid-jump must not leave the feet unplanted.
    SmoothIKSwitch = 1;
    ResetAnimator();
    if (!CameraController || !thisCamera) {
        for (CharacterCamera* rig : Scenes::Active().FindAllOf<CharacterCamera>(true)) {
            // Only a rig parented directly to this character is taken, so that another character's
            // camera in the scene isn't adopted. If several qualify, the last one found is kept.
            if (rig->GetTransform().Parent() != &GetTransform()) continue;
            CameraController = rig;
            thisCamera = &rig->Owner();
        }
    }
    const PhysicsWorld* world = PhysicsWorld::Current();
    // Both values start from the world's vertical gravity, or from the engine's default while
    // there is no physics world.
    defaultGravity = currentGravity = world ? world->Gravity().y : PhysicsWorld::kDefaultGravity;
    ResetCapsule();
    // The mode's layer weights and flags again, as a rebound animator has lost them.
    CharacterHelper::ResetCameraParameters(TypeOfCamera, TypeOfCamera, *this);
    SetFlag("Movement in All Directions",
            TypeOfCamera == CharacterHelper::CameraType::ThirdPerson &&
                (movementType == CharacterHelper::MovementType::AllDirections || isAlwaysTpAimEnabled));
    // A remote character stops here: its camera isn't switched on, it subscribes to no input
    // devices and it doesn't get the "Player" tag.
    if (isRemoteCharacter) {
        if (CameraController) CameraController->SetAnimVariables();
        return;
    }
    if (thisCamera) thisCamera->SetActive(true);
    SubscribeDevices();
    if (CameraController) {
        // The look limits are offsets from the middle angle: with a middle of 10 and limits of -60
        // and 60, the camera may go from -50 to 70.
        CameraController->maxMouseAbsolute = middleAngleX + CameraParameters.fpXLimitMax;
        CameraController->minMouseAbsolute = middleAngleX + CameraParameters.fpXLimitMin;
    }
    Owner().tag = "Player";
}

void Controller::ResetCapsule() {
    if (!characterController) return;
    CharacterController& capsule = *characterController;
    // The sign is flipped, so a CharacterHeight of -1.1 puts the centre at 1.1. CheckIfGrounded
    // uses this height as its reach, so it has to be positive.
    capsule.center.y = -CharacterOffset.CharacterHeight;
    // The easing target is set to the same height, so ChangeBodyHeight would find no gap to close.
    defaultCharacterCenter = capsule.center.y;
    capsule.skinWidth = kSkinWidth;
    capsule.height = kCapsuleHeight;
    capsule.radius = kCapsuleRadius;
    capsule.slopeLimit = kSlopeLimit;
}

Routine Controller::CrouchTimeout() {
    // If the routine is stopped during this second, as OnEnable does with all routines,
    // crouchTimeOut keeps its previous value.
    co_await WaitForSeconds{1};
    crouchTimeOut = true;
}

}  // namespace Halvorn::Brask::Scripts

#pragma once

#include <array>
#include <vector>

#include "engine/math/Curve.h"
#include "engine/math/Vector.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "kit/CharacterHelper.h"
#include "kit/Namespace.h"
#include "kit/controller/CharacterPeers.h"
#include "kit/weapons/WeaponPeers.h"

namespace Engine {
class Camera;
}

namespace Halvorn::Brask::Scripts {

class Controller;
class UIManager;
class WeaponController;

/// The camera rig of a playable character, on the camera object that is a direct child of the character's root.
/// At set-up it builds a pivot ("Camera <-> " and the character's name) that stands behind the character and looks
/// at it, puts the camera under it, and makes an occlusion marker and a body-aim point. Every frame it eases the
/// aim offsets and the field of view; after all updates it reads the look, places the camera for the mode (third
/// person pulled in by walls, first person on the eye point with a head-bobbing sway) and has the controller turn
/// the upper body toward the body-aim point. Distances are metres, angles degrees, times seconds.
///
/// The work lies in topic files: set-up and resets, the third-person placement with its occlusion, the
/// first-person look with bobbing, and aiming with the field of view and the crosshair.
class CameraController : public CharacterCamera, public WeaponCamera {
public:
    using CameraType = CharacterHelper::CameraType;

    /// Offsets of the crosshair in free top-down, pixels from the screen centre.
    static constexpr float kDefaultCrosshairOffsetY = 300;

    CharacterHelper::CameraOffset CameraOffset;
    Ref<Scripts::Controller> Controller;
    Ref<Object> CameraPosition;  ///< The eye point; moved onto the head bone at set-up.
    Ref<Engine::Camera> layerCamera;
    Ref<Engine::Camera> Camera;     ///< This object's camera, taken at creation.
    Ref<Engine::Camera> AimCamera;  ///< Scopes and aim textures; never draws the character layer.
    float CrosshairOffsetX = 0;
    float CrosshairOffsetY = kDefaultCrosshairOffsetY;
    float cameraDistanse = 0;
    bool isCameraAimEnabled = false;
    bool cameraDebug = false;    ///< Re-applies the offsets every frame.
    bool setCameraType = false;  ///< Settled in the current mode; false while moving into a new one.
    bool canViewTarget = false;
    bool useCameraJoystick = false;
    bool canUseCursorInPause = false;
    bool cameraPause = false;      ///< Freezes the look, as while the weapon wheel is open.
    bool cameraOcclusion = false;  ///< A wall has pulled the camera in.
    Vec2 targetDirection{0, 0};
    Vec2 _mouseAbsolute{0, 0}, _smoothMouse{0, 0};
    Vec3 desiredCameraPosition{0, 0, 0}, desiredBodyLookAtPosition{0, 0, 0};
    Vec3 _position{0, 0, 0}, bodyLookAtPosition{0, 0, 0}, LastMousePosition{0, 0, 0};
    Vec2 mouseDelta{0, 0}, TPmouseDelta{0, 0};
    std::array<Vec2, 5> currentCrosshairPositions{};
    Vec2 GamePadAxis{0, 0}, LastGamepadAxis{0, 0};
    Quat desiredRotation{1, 0, 0, 0};
    std::vector<Ref<Object>> disabledObjects;
    Ref<Object> preOcclededCamera;
    Ref<Object> BodyLookAt;
    Ref<Object> body;  ///< The character's upper-body bone.
    float currentSensitivityX = 0, currentSensitivityY = 0;
    float mouseX = 0, mouseY = 0, prevMouseX = 0;
    float velX = 0, velY = 0, velZ = 0;
    float normDepth = 0;
    float currentDistance = 0, currentOffsetX = 0, currentOffsetY = 0;
    float desiredDistance = 0, desiredOffsetX = 0;
    float floorHeight = 0;
    float bobbingTime = 0, bobbingValue = 0;
    Vec3 normRotationOffset{0, 0, 0}, lookAtPositionOffset{0, 0, 0};
    float enableAimTextureTimeout = 0;
    float crosshairMultiplier = 1;
    Vec2 mobileCameraStickDirection{0, 0}, MobileTouchjPointA{0, 0}, MobileTouchjPointB{0, 0};
    bool cursorImageHasChanged = false;
    bool useGamepad = false;
    bool canUseNewBobbingCurve = false;
    Engine::Curve fpIdleCurve, fpWalkCurve, fpRunCurve, fpCrouchCurve;
    const Engine::Curve* currentCurve = nullptr;  ///< One of the four above.
    const Engine::Curve* newCurve = nullptr;
    CharacterHelper::BobbingValues currentBobbingValues;
    int touchId = -1;

    // Set-up and resets.
    void InitializeParameters() override;
    void Reset();
    void SetSensitivity();
    void ReloadParameters() override;
    void SetAnimVariables() override;
    void SwitchCamera(CameraType from, CameraType to) override;
    void ChangeTDMode() override;
    /// Started by leaving first person: sets `canViewTarget` again a moment later.
    Routine CameraTimeout();
    Transform* MainCamera() const override;
    Transform* BodyLookAtPoint() const override;

    // Third person.
    void TPCheckIfCameraOccluded();
    void TPCalculateDesiredPosition();
    void TPCameraUpdate();
    void UpdateCameraPosition();
    void GetMouseAxis();
    void MoveCameraToTargetPosition(Vec3 position, const Quat& rotation, bool includeRotation);
    void ChangeCurrentPosition();

    // Top-down.
    /// The pivot's target: 10 units behind and above the floor under the hips, at the top-down pitch.
    void TDCalculateDesiredPosition();
    /// Places the pivot and the camera for the free or locked sub-mode, and the body-aim point.
    void TDCameraUpdate();

    // First person and head bobbing.
    void FPCameraUpdate();
    /// Chooses the character's bobbing set, or the weapon's when it has its own, and rebuilds the curves.
    void InitializeHeadBobbingValues(const WeaponController* weaponController);
    void SetBoobingValues(float amplitude, float duration);

    // Aim, field of view and crosshair.
    void Aim() override;
    void DeepAim() override;
    void ControlCrosshair();
    void DisableAimTextures();

    // What the weapon in hand asks of the rig.
    bool CameraPaused() const override { return cameraPause; }
    bool CameraOcclusion() const override { return cameraOcclusion; }
    Vec2 LookDelta() const override { return mouseDelta; }
    void ShowLayerCamera(bool show) override;

    // The character's peers as the rig reaches them; null when missing.
    WeaponController* Weapon() const;
    UIManager* Hud() const;
    WeaponInventory* Inventory() const;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

private:
    // Set-up.
    void BuildRig();
    void PrepareAimPlaceholder();
    void PlaceEyePoint();
    void HideHeadLayer(bool hide);
    void StartLook();
    bool IsMobile() const;
    bool Active() const;
    /// Top-down, or third person played with the top-down camera.
    bool TopDownPlacement() const;
    CameraType Mode() const;
    Vec3 HeadPosition() const;
    // Third person.
    void ReadMobileLook();
    void ReadDesktopLook();
    void SettledThirdPerson(Transform& pivot, Transform& cameraTransform);
    void MoveIntoThirdPerson(Transform& pivot, Transform& cameraTransform);
    bool LockOnEnemy();
    void PlaceBodyLookAt();
    bool SideBlocked(Vec3 from, Vec3 direction, float reach) const;
    // First person.
    void ReadFirstPersonLook();
    void SettledFirstPerson(Transform& pivot);
    void MoveIntoFirstPerson();
    float BobbingSway();
    void ChooseBobbingCurve();
    // Aim.
    void EaseOffsets(float dt);
    void EaseFieldOfView(float dt);
    void EaseDepth(Engine::Camera& camera, float target, float speed, float dt) const;
    void ShowAimTexture(const WeaponController& weapon, float speed, float dt);
    void FadeAimPlaceholder(UIManager& hud, float target, float dt);
    void DrawScope(const WeaponController& weapon);
    void StopAimCamera();
    bool HideCrosshairWhilePaused(UIManager& hud);
    bool CrosshairWanted(const WeaponController* weapon) const;
    bool WeaponAllowsCrosshair(const WeaponController* weapon) const;
    void PlaceCrosshairParts(UIManager& hud, const WeaponController* weapon);
    void LockCursor() const;
    void ShowPickUpPrompt(UIManager& hud, bool show) const;
    float CrosshairSpread() const;
    Routine DeepAimDelay();
    // Top-down.
    void SettledTopDown(Transform& pivotTransform, Transform& cameraTransform, bool locked);
    void MoveIntoTopDown(Transform& pivotTransform, Transform& cameraTransform, bool locked);
    void PlaceFreeAimPoint(const Transform& pivotTransform);
    void PlaceLockedAimPoint();
    Vec3 StickAimPoint(float height);
    Vec3 CursorAimPoint(float aimHeight);
    bool CursorAimsIntoScene() const;

    Ref<Object> pivot;   ///< `MainCamera`, a root object that lives as long as the scene.
    bool setUp = false;  ///< `InitializeParameters` has run; until then the rig leaves the camera alone.
};

}  // namespace Halvorn::Brask::Scripts

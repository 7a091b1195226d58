#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Sprite.h"
#include "kit/HelperRecords.h"
#include "kit/Namespace.h"
#include "kit/WeaponsHelper.h"

namespace Engine {
class Object;
class Texture;
}  // namespace Engine

/// The records that describe a playable character: speeds, camera settings and offsets, key bones and inventory
/// contents. Distances are metres, angles degrees, speeds metres a second, times seconds. The defaults are those of
/// a new character; the real values come from its template.
namespace Halvorn::Brask::Scripts::CharacterHelper {

enum class CameraType : int { ThirdPerson, FirstPerson, TopDown };
enum class MovementType : int { Standard, AllDirections };

/// A health kit or an ammo kit. An ammo kit with an empty `ammoType` fits any attack.
struct Kit {
    int AddedValue = 0;  ///< Health points or rounds.
    std::shared_ptr<Texture> Image;
    std::string PickUpId;  ///< Finds the kit of the same kind again when one is used.
    std::string ammoType;
};

/// A weapon carried in a slot during play; the bare-hands entry has no object.
struct Weapon {
    Ref<Object> weapon;
    bool fistAttack = false;
    std::vector<Kit> WeaponAmmoKits;
};

/// One of the eight inventory slots.
struct InventorySlot {
    int currentWeaponInSlot = 0;  ///< Index into `weaponSlotInGame`.
    /// Read once when the inventory starts; a new slot holds one entry that names nothing.
    std::vector<WeaponsHelper::WeaponSlotInInventory> weaponSlotInInspector{WeaponsHelper::WeaponSlotInInventory{}};
    std::vector<Weapon> weaponSlotInGame;
};

/// A character's body offsets.
struct CharacterOffset {
    Vec3 directionObjRotation{0, 0, 0};       ///< Local euler angles of the direction object at set-up.
    Vec3 handsDirectionObjRotation{0, 0, 0};  ///< The same for the hands' direction object.
    float xRotationOffset = 0;                ///< Upper-body turn after the body aim, about its right axis.
    float yRotationOffset = 0;
    float zRotationOffset = 0;
    float CharacterHeight = -0.51f;  ///< The capsule's centre height is set to minus this.
    Vec3 SaveTime{0, 0, 0};          ///< Stamps of the set-up tool.
    Vec3 SaveDate{0, 0, 0};
    bool HasTime = false;

    void Clone(const CharacterOffset& cloneFrom) { *this = cloneFrom; }
};

/// Where the camera sits for each mode. Third-person values are local to the rig's pivot, which looks at the
/// character from behind: x right, y up, and a larger distance brings the camera closer.
struct CameraOffset {
    float tpCameraOffsetX = 0;  ///< Eased toward the normal or the aim value.
    float tpCameraOffsetY = 0;
    float normCameraOffsetX = 0;
    float normCameraOffsetY = 0;
    float normDistance = 0;
    Vec3 cameraNormRotationOffset{0, 0, 0};
    Vec3 cameraAimRotationOffset{0, 0, 0};  ///< Set-up data.
    Vec3 tpCameraRotationOffset{0, 0, 0};
    Vec3 lookAtPositionOffset{0, 0, 0};
    float aimCameraOffsetX = 0;
    float aimCameraOffsetY = 0;
    float aimDistance = 0;
    float tdCameraOffsetX = 0;
    float tdCameraOffsetY = 0;
    float tdLockCameraOffsetX = 0;
    float tdLockCameraOffsetY = 0;  ///< Local z of the locked top-down camera.
    float tdLockCameraAngle = 90;
    Vec3 cameraObjPos{0, 0, 0};  ///< First-person eye point on the head bone.
    Vec3 cameraObjRot{0, 0, 0};
    Vec3 aimCameraObjPos{0, 0, 0};  ///< Set-up data.
    Vec3 aimCameraObjRot{0, 0, 0};  ///< Set-up data.
    float changeCameraSpeed = 10;   ///< Set-up data.
    float TDLockCameraDistance = 0;
    float TD_Distance = 0;
    float Distance = 0;  ///< Eased toward the normal or the aim distance.
    float TopDownAngle = 80;

    /// Every field but the three set-up values `aimCameraObjPos`, `aimCameraObjRot` and `changeCameraSpeed`.
    void Clone(const CameraOffset& cloneFrom);
};

/// The character's key bones, as the objects that carry them; empty until the template fills them.
struct BodyObjects {
    Ref<Object> RightHand;
    Ref<Object> LeftHand;
    Ref<Object> TopBody;
    Ref<Object> Head;
    Ref<Object> Hips;
    Ref<Object> Chest;
};

/// The movement speeds of one camera mode; the jump reads `JumpSpeed` and `JumpHeight`.
struct Speeds {
    float NormForwardSpeed = 4;
    float NormBackwardSpeed = 3;
    float NormLateralSpeed = 3;
    float RunForwardSpeed = 8;
    float RunBackwardSpeed = 6;
    float RunLateralSpeed = 6;
    float CrouchForwardSpeed = 2;
    float CrouchBackwardSpeed = 1.5f;
    float CrouchLateralSpeed = 1.5f;
    float JumpSpeed = 50;
    float JumpHeight = 2;
};

/// One head-bobbing set: the camera sways about an axis by an amplitude in degrees, once per duration.
struct BobbingValues {
    bool useCommonParameters = true;  ///< In a weapon's set: use the character's instead.
    Helper::RotationAxes bobbingRotationAxis = Helper::RotationAxes::Z;
    float bobbingAmplitude = 0.7f;
    float bobbingDuration = 1.3f;
};

/// A character's camera settings. Sensitivities multiply the look input; third-person and top-down smoothing are
/// smooth-damp times in seconds, first-person smoothing is a factor.
struct CameraParameters {
    float tpAimDepth = 40;  ///< Fields of view while aiming.
    float fpAimDepth = 40;
    float tpXMouseSensitivity = 10;
    float tpYMouseSensitivity = 10;
    float tpAimXMouseSensitivity = 5;
    float tpAimYMouseSensitivity = 5;
    float tpXLimitMin = -40;
    float tpXLimitMax = 80;
    float tpSmoothX = 0.05f;
    float tpSmoothY = 0.1f;
    float tdSmoothX = 0.1f;
    float fpAimXMouseSensitivity = 5;
    float fpAimYMouseSensitivity = 5;
    float fpXMouseSensitivity = 10;
    float fpYMouseSensitivity = 10;
    float fpXSmooth = 3;
    float fpYSmooth = 3;
    float fpXLimitMin = -80;  ///< Relative to the controller's middle pitch.
    float fpXLimitMax = 80;
    float tdXLimitMin = -30;
    float tdXLimitMax = 40;
    float tdXMouseSensitivity = 10;
    float shootingAngleCorrection = 0;  ///< Set-up data.
    float switchCameraSpeed = 10;
    bool activeFP = true;
    bool activeTP = true;
    bool activeTD = true;
    bool lockCamera = false;
    bool lookAtCursor = false;
    bool alwaysTDAim = true;
    bool alwaysTPAimMode = false;
    Sprite CursorImage;  ///< Top-down locked mode's cursor; its picture also offsets the aim point.
    BobbingValues bobbingValues;
};

}  // namespace Halvorn::Brask::Scripts::CharacterHelper

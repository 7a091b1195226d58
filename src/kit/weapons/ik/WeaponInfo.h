#pragma once

#include <string_view>

#include "engine/math/Vector.h"
#include "engine/scene/Ref.h"
#include "kit/Namespace.h"

namespace Engine {
class Object;
}

/// The records that put a weapon into a character's hands: per settings slot, where the weapon sits in the right
/// hand and where the hand targets and elbow hints stand in four poses, all local to the upper-body bone; which
/// slot serves a character tag in each camera mode; and the weapon's ten hand-target objects. Plain data filled by
/// the weapon templates. Positions are metres, angles degrees.
namespace Halvorn::Brask::Scripts::WeaponsHelper {

/// The four vectors of one hand pose.
struct HandsPose {
    Vec3 rightPosition{0, 0, 0}, rightRotation{0, 0, 0}, leftPosition{0, 0, 0}, leftRotation{0, 0, 0};
    /// Both positions and both rotations are the zero vector.
    bool IsZero() const;
};

/// The pose data of one settings slot of a weapon.
struct WeaponInfo {
    Vec3 SaveTime{0, 0, 0}, SaveDate{0, 0, 0};  ///< Bookkeeping of the placement tools; carried, never read.
    bool HasTime = false;
    bool disableIkInNormalState = false;  ///< The animation alone holds the weapon when standing.
    bool disableIkInCrouchState = false;  ///< The same when crouching.
    bool disableElbowIK = true;
    Vec3 WeaponSize{0, 0, 0};                               ///< The weapon's local scale; zero leaves the scale alone.
    Vec3 WeaponPosition{0, 0, 0}, WeaponRotation{0, 0, 0};  ///< In the right-hand bone.
    Vec3 RightHandPosition{0, 0, 0}, LeftHandPosition{0, 0, 0};
    Vec3 RightHandRotation{0, 0, 0}, LeftHandRotation{0, 0, 0};
    Vec3 RightCrouchHandPosition{0, 0, 0}, LeftCrouchHandPosition{0, 0, 0};
    Vec3 RightCrouchHandRotation{0, 0, 0}, LeftCrouchHandRotation{0, 0, 0};
    Vec3 RightAimPosition{0, 0, 0}, LeftAimPosition{0, 0, 0};
    Vec3 RightAimRotation{0, 0, 0}, LeftAimRotation{0, 0, 0};
    Vec3 RightElbowPosition{0, 0, 0}, LeftElbowPosition{0, 0, 0};
    Vec3 RightHandWallPosition{0, 0, 0}, LeftHandWallPosition{0, 0, 0};
    Vec3 RightHandWallRotation{0, 0, 0}, LeftHandWallRotation{0, 0, 0};
    float FingersRightX = 0, FingersLeftX = 0, FingersRightY = 0, FingersLeftY = 0, FingersRightZ = 0, FingersLeftZ = 0;
    float ThumbRightX = 0, ThumbLeftX = 0, ThumbRightY = 0, ThumbLeftY = 0, ThumbRightZ = 0, ThumbLeftZ = 0;
    /// Timing values of the placement tools; carried, never read.
    float timeInHand_FPS = 2, timeBeforeCreating_FPS = 1, timeInHand_TPS = 2, timeBeforeCreating_TPS = 1;

    // The poses as one value, for reading and writing.
    HandsPose Norm() const;
    HandsPose Crouch() const;
    HandsPose Aim() const;
    HandsPose Wall() const;
    void SetNorm(const HandsPose& pose);
    void SetCrouch(const HandsPose& pose);
    void SetAim(const HandsPose& pose);
    void SetWall(const HandsPose& pose);
    /// The pose named "Aim", "Norm", "Wall" or "Crouch"; false for any other name.
    bool PoseNamed(std::string_view name, HandsPose& pose) const;

    // Copies from another record. Every pose copy also takes the weapon's size, position and rotation; a name
    // outside the four copies only those.
    void Clone(const WeaponInfo& CloneFrom);
    void CloneToNorm(const WeaponInfo& CloneFrom, std::string_view CloneFromState);
    void CloneToCrouch(const WeaponInfo& CloneFrom, std::string_view CloneFromState);
    void CloneToAim(const WeaponInfo& CloneFrom, std::string_view CloneFromState);
    void CloneToWall(const WeaponInfo& CloneFrom, std::string_view CloneFromState);
    void WeaponClone(const WeaponInfo& CloneFrom);
    void ElbowsClone(const WeaponInfo& CloneFrom);
    void FingersClone(const WeaponInfo& CloneFrom);
};

/// Which settings slot a character tag uses in each camera mode; entry 0 of a weapon's list is the fallback.
struct IKSlot {
    int fpsSettingsSlot = 0;
    int tpsSettingsSlot = 0;
    int tdsSettingsSlot = 0;  ///< Also third person played like top-down.
    int currentTag = 0;
};

/// The weapon's hand targets, made under the weapon on its first IK set-up. The hand IK follows `RightObject` and
/// `LeftObject`; the aim, crouch and wall pairs are markers of the placement tools; the elbow pair are hints.
struct IKObjects {
    Ref<Object> RightObject, LeftObject;
    Ref<Object> RightAimObject, LeftAimObject;
    Ref<Object> RightCrouchObject, LeftCrouchObject;
    Ref<Object> RightWallObject, LeftWallObject;
    Ref<Object> RightElbowObject, LeftElbowObject;
};

}  // namespace Halvorn::Brask::Scripts::WeaponsHelper

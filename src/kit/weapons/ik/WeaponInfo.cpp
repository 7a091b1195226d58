/*
 * Reads, writes and copies the four hand poses of a weapon's settings slot, which the record keeps
 * as separate vectors. A table of member pointers for each pose lets a single reader and a single
 * writer serve them all. Copies between records go by pose name: the source looks the pose up and
 * the destination stores it through its own setter, so one record's aim pose can become another's
 * normal pose. Everything is copied by value, and Clone chains the partial copies to cover the
 * whole record.
 */
#include "kit/weapons/ik/WeaponInfo.h"

namespace Halvorn::Brask::Scripts::WeaponsHelper {

// One non-zero vector is enough to make a pose count: a left rotation of (0, 90, 0) with the rest
// zero gives false.
bool HandsPose::IsZero() const {
    return IsUnset(rightPosition) && IsUnset(leftPosition) && IsUnset(rightRotation) && IsUnset(leftRotation);
}

namespace {

/// The four fields of one pose in the record.
struct PoseFields {
    Vec3 WeaponInfo::*rightPosition;
    Vec3 WeaponInfo::*rightRotation;
    Vec3 WeaponInfo::*leftPosition;
    Vec3 WeaponInfo::*leftRotation;
};

using W = WeaponInfo;
// The initialisers follow PoseFields: right position, right rotation, left position, left
// rotation. All are Vec3 members, so the compiler accepts a swapped pair without a word.
constexpr PoseFields kNorm{&W::RightHandPosition, &W::RightHandRotation, &W::LeftHandPosition, &W::LeftHandRotation};
constexpr PoseFields kCrouch{&W::RightCrouchHandPosition, &W::RightCrouchHandRotation, &W::LeftCrouchHandPosition,
                             &W::LeftCrouchHandRotation};
constexpr PoseFields kAim{&W::RightAimPosition, &W::RightAimRotation, &W::LeftAimPosition, &W::LeftAimRotation};
constexpr PoseFields kWall{&W::RightHandWallPosition, &W::RightHandWallRotation, &W::LeftHandWallPosition,
                           &W::LeftHandWallRotation};

// The braces fill HandsPose by position, so this order must match the declaration order of its
// members.
HandsPose Read(const WeaponInfo& info, const PoseFields& f) {
    return {info.*f.rightPosition, info.*f.rightRotation, info.*f.leftPosition, info.*f.leftRotation};
}

// Touches only the four vectors of the pose; the disable flags and the weapon's placement stay as
// they were.
void Write(WeaponInfo& info, const PoseFields& f, const HandsPose& pose) {
    info.*f.rightPosition = pose.rightPosition;
    info.*f.rightRotation = pose.rightRotation;
    info.*f.leftPosition = pose.leftPosition;
    info.*f.leftRotation = pose.leftRotation;
}

}  // namespace

HandsPose WeaponInfo::Norm() const {
    return Read(*this, kNorm);
}
HandsPose WeaponInfo::Crouch() const {
    return Read(*this, kCrouch);
}
HandsPose WeaponInfo::Aim() const {
    return Read(*this, kAim);
}
HandsPose WeaponInfo::Wall() const {
    return Read(*this, kWall);
}
void WeaponInfo::SetNorm(const HandsPose& pose) {
    Write(*this, kNorm, pose);
}
void WeaponInfo::SetCrouch(const HandsPose& pose) {
    Write(*this, kCrouch, pose);
}
void WeaponInfo::SetAim(const HandsPose& pose) {
    Write(*this, kAim, pose);
}
void WeaponInfo::SetWall(const HandsPose& pose) {
    Write(*this, kWall, pose);
}

// Names are matched exactly, case included. On false `pose` keeps what the caller had in it, so
// the result must be checked before it is used.
bool WeaponInfo::PoseNamed(std::string_view name, HandsPose& pose) const {
    if (name == "Aim")
        pose = Aim();
    else if (name == "Norm")
        pose = Norm();
    else if (name == "Wall")
        pose = Wall();
    else if (name == "Crouch")
        pose = Crouch();
    else
        return false;
    return true;
}

// Each pose is copied under its own name, which is also what makes the normal and crouch copies
// carry their disable flags. The pose copies repeat WeaponClone with the same values, so the
// repetition changes nothing. A field added to the record must be added here or in one of the
// helpers, or clones will lose it.
void WeaponInfo::Clone(const WeaponInfo& from) {
    HasTime = from.HasTime;
    SaveTime = from.SaveTime;
    SaveDate = from.SaveDate;
    WeaponClone(from);
    CloneToNorm(from, "Norm");
    CloneToCrouch(from, "Crouch");
    CloneToAim(from, "Aim");
    CloneToWall(from, "Wall");
    ElbowsClone(from);
    FingersClone(from);
    timeInHand_FPS = from.timeInHand_FPS;
    timeBeforeCreating_FPS = from.timeBeforeCreating_FPS;
    timeInHand_TPS = from.timeInHand_TPS;
    timeBeforeCreating_TPS = from.timeBeforeCreating_TPS;
}

// With state "Aim" the normal pose takes the source's aim vectors, while disableIkInNormalState
// stays this record's own.
void WeaponInfo::CloneToNorm(const WeaponInfo& from, std::string_view state) {
    if (HandsPose pose; from.PoseNamed(state, pose)) SetNorm(pose);
    // The flag belongs to the normal state, so it moves only when the source pose is the normal
    // one too.
    if (state == "Norm") disableIkInNormalState = from.disableIkInNormalState;
    WeaponClone(from);
}

void WeaponInfo::CloneToCrouch(const WeaponInfo& from, std::string_view state) {
    if (HandsPose pose; from.PoseNamed(state, pose)) SetCrouch(pose);
    if (state == "Crouch") disableIkInCrouchState = from.disableIkInCrouchState;
    WeaponClone(from);
}

// The record has no disable flag for aiming, nor for the wall pose, so only vectors and the
// weapon's placement are copied.
void WeaponInfo::CloneToAim(const WeaponInfo& from, std::string_view state) {
    if (HandsPose pose; from.PoseNamed(state, pose)) SetAim(pose);
    WeaponClone(from);
}

void WeaponInfo::CloneToWall(const WeaponInfo& from, std::string_view state) {
    if (HandsPose pose; from.PoseNamed(state, pose)) SetWall(pose);
    WeaponClone(from);
}

// The placement is shared by all four poses of a slot. Copying a single pose therefore also moves
// the weapon in the hand for the other three, whose targets stay put.
void WeaponInfo::WeaponClone(const WeaponInfo& from) {
    WeaponSize = from.WeaponSize;
    WeaponPosition = from.WeaponPosition;
    WeaponRotation = from.WeaponRotation;
}

// The switch travels with the positions, since HandsIK ignores the elbow hints while it is set.
void WeaponInfo::ElbowsClone(const WeaponInfo& from) {
    disableElbowIK = from.disableElbowIK;
    RightElbowPosition = from.RightElbowPosition;
    LeftElbowPosition = from.LeftElbowPosition;
}

void WeaponInfo::FingersClone(const WeaponInfo& from) {
    FingersRightX = from.FingersRightX;
    FingersLeftX = from.FingersLeftX;
    FingersRightY = from.FingersRightY;
    FingersLeftY = from.FingersLeftY;
    FingersRightZ = from.FingersRightZ;
    FingersLeftZ = from.FingersLeftZ;
    ThumbRightX = from.ThumbRightX;
    ThumbLeftX = from.ThumbLeftX;
    ThumbRightY = from.ThumbRightY;
    ThumbLeftY = from.ThumbLeftY;
    ThumbRightZ = from.ThumbRightZ;
    ThumbLeftZ = from.ThumbLeftZ;
}

}  // namespace Halvorn::Brask::Scripts::WeaponsHelper

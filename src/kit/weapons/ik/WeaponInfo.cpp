#include "kit/weapons/ik/WeaponInfo.h"

namespace Halvorn::Brask::Scripts::WeaponsHelper {

bool HandsPose::IsZero() const {
    return IsUnset(rightPosition) && IsUnset(leftPosition) && IsUnset(rightRotation) && IsUnset(leftRotation);
}

HandsPose WeaponInfo::Norm() const {
    return {RightHandPosition, RightHandRotation, LeftHandPosition, LeftHandRotation};
}
HandsPose WeaponInfo::Crouch() const {
    return {RightCrouchHandPosition, RightCrouchHandRotation, LeftCrouchHandPosition, LeftCrouchHandRotation};
}
HandsPose WeaponInfo::Aim() const {
    return {RightAimPosition, RightAimRotation, LeftAimPosition, LeftAimRotation};
}
HandsPose WeaponInfo::Wall() const {
    return {RightHandWallPosition, RightHandWallRotation, LeftHandWallPosition, LeftHandWallRotation};
}

void WeaponInfo::SetNorm(const HandsPose& p) {
    RightHandPosition = p.rightPosition;
    RightHandRotation = p.rightRotation;
    LeftHandPosition = p.leftPosition;
    LeftHandRotation = p.leftRotation;
}
void WeaponInfo::SetCrouch(const HandsPose& p) {
    RightCrouchHandPosition = p.rightPosition;
    RightCrouchHandRotation = p.rightRotation;
    LeftCrouchHandPosition = p.leftPosition;
    LeftCrouchHandRotation = p.leftRotation;
}
void WeaponInfo::SetAim(const HandsPose& p) {
    RightAimPosition = p.rightPosition;
    RightAimRotation = p.rightRotation;
    LeftAimPosition = p.leftPosition;
    LeftAimRotation = p.leftRotation;
}
void WeaponInfo::SetWall(const HandsPose& p) {
    RightHandWallPosition = p.rightPosition;
    RightHandWallRotation = p.rightRotation;
    LeftHandWallPosition = p.leftPosition;
    LeftHandWallRotation = p.leftRotation;
}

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

void WeaponInfo::CloneToNorm(const WeaponInfo& from, std::string_view state) {
    if (HandsPose pose; from.PoseNamed(state, pose)) SetNorm(pose);
    if (state == "Norm") disableIkInNormalState = from.disableIkInNormalState;
    WeaponClone(from);
}

void WeaponInfo::CloneToCrouch(const WeaponInfo& from, std::string_view state) {
    if (HandsPose pose; from.PoseNamed(state, pose)) SetCrouch(pose);
    if (state == "Crouch") disableIkInCrouchState = from.disableIkInCrouchState;
    WeaponClone(from);
}

void WeaponInfo::CloneToAim(const WeaponInfo& from, std::string_view state) {
    if (HandsPose pose; from.PoseNamed(state, pose)) SetAim(pose);
    WeaponClone(from);
}

void WeaponInfo::CloneToWall(const WeaponInfo& from, std::string_view state) {
    if (HandsPose pose; from.PoseNamed(state, pose)) SetWall(pose);
    WeaponClone(from);
}

void WeaponInfo::WeaponClone(const WeaponInfo& from) {
    WeaponSize = from.WeaponSize;
    WeaponPosition = from.WeaponPosition;
    WeaponRotation = from.WeaponRotation;
}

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

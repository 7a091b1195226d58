#include "content/characters/HumanoidSkeleton.h"

namespace Wavebreak {

using namespace Engine;

namespace {

// The default body's measures at 1.8 m, in metres; every one scales with the height.
constexpr float kDefaultHeight = 1.8f;
constexpr float kAnkle = 0.08f;
constexpr float kHipDrop = 0.04f;  // hip joints below the hips bone
constexpr float kThigh = 0.43f;
constexpr float kShin = 0.43f;
constexpr float kToeDrop = 0.06f;
constexpr float kToeReach = 0.13f;
constexpr float kSpine = 0.1f;
constexpr float kChest = 0.2f;
constexpr float kNeck = 0.22f;
constexpr float kHeadJoint = 0.1f;
constexpr float kShoulderRise = 0.17f;
constexpr float kClavicle = 0.05f;
constexpr float kUpperArm = 0.28f;
constexpr float kForearm = 0.26f;

BoneLocal At(float x, float y, float z) {
    return BoneLocal{{x, y, z}};
}

void AddLeg(Skeleton& skeleton, int hips, float side, float unit, const BodyProportions& body, bool left) {
    const float leg = unit * body.legLength;
    const int upper =
        skeleton.Add(left ? "LeftUpperLeg" : "RightUpperLeg", hips, At(side * body.hipWidth / 2, -kHipDrop * unit, 0),
                     left ? HumanBone::LeftUpperLeg : HumanBone::RightUpperLeg);
    const int lower = skeleton.Add(left ? "LeftLowerLeg" : "RightLowerLeg", upper, At(0, -kThigh * leg, 0),
                                   left ? HumanBone::LeftLowerLeg : HumanBone::RightLowerLeg);
    const int foot = skeleton.Add(left ? "LeftFoot" : "RightFoot", lower, At(0, -kShin * leg, 0),
                                  left ? HumanBone::LeftFoot : HumanBone::RightFoot);
    skeleton.Add(left ? "LeftToes" : "RightToes", foot, At(0, -kToeDrop * unit, kToeReach * unit),
                 left ? HumanBone::LeftToes : HumanBone::RightToes);
}

void AddArm(Skeleton& skeleton, int chest, float side, float unit, const BodyProportions& body, bool left) {
    const float arm = unit * body.armLength;
    const float reach = body.shoulderWidth / 2 - kClavicle * unit;
    const int shoulder = skeleton.Add(left ? "LeftShoulder" : "RightShoulder", chest,
                                      At(side * kClavicle * unit, kShoulderRise * unit, 0),
                                      left ? HumanBone::LeftShoulder : HumanBone::RightShoulder);
    const int upper = skeleton.Add(left ? "LeftUpperArm" : "RightUpperArm", shoulder, At(side * reach, 0, 0),
                                   left ? HumanBone::LeftUpperArm : HumanBone::RightUpperArm);
    const int lower = skeleton.Add(left ? "LeftLowerArm" : "RightLowerArm", upper, At(0, -kUpperArm * arm, 0),
                                   left ? HumanBone::LeftLowerArm : HumanBone::RightLowerArm);
    skeleton.Add(left ? "LeftHand" : "RightHand", lower, At(0, -kForearm * arm, 0),
                 left ? HumanBone::LeftHand : HumanBone::RightHand);
}

}  // namespace

float AnkleHeight(const BodyProportions& body) {
    return kAnkle * body.height / kDefaultHeight;
}

std::shared_ptr<const Skeleton> HumanoidSkeleton(const BodyProportions& body) {
    const float unit = body.height / kDefaultHeight;
    const float hipsHeight = (kAnkle + kHipDrop) * unit + (kThigh + kShin) * unit * body.legLength;
    auto skeleton = std::make_shared<Skeleton>();
    const int hips = skeleton->Add("Hips", -1, At(0, hipsHeight, 0), HumanBone::Hips);
    const int spine = skeleton->Add("Spine", hips, At(0, kSpine * unit, 0), HumanBone::Spine);
    const int chest = skeleton->Add("Chest", spine, At(0, kChest * unit, 0), HumanBone::Chest);
    const int neck = skeleton->Add("Neck", chest, At(0, kNeck * unit, 0), HumanBone::Neck);
    skeleton->Add("Head", neck, At(0, kHeadJoint * unit * body.headSize, 0), HumanBone::Head);
    AddArm(*skeleton, chest, -1, unit, body, true);
    AddArm(*skeleton, chest, 1, unit, body, false);
    AddLeg(*skeleton, hips, -1, unit, body, true);
    AddLeg(*skeleton, hips, 1, unit, body, false);
    return skeleton;
}

}  // namespace Wavebreak

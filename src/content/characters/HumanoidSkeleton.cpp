#include "content/characters/HumanoidSkeleton.h"

#include <string>

#include "engine/math/Math.h"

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

// The fingers, in the hand's frame: knuckles across the front of the palm, each finger's three joints hanging
// below them, and the thumb rising from the palm's inner front corner. x is the side the palm faces.
constexpr float kKnuckles = 0.085f;
constexpr float kPalmFace = 0.015f;
struct Finger {
    HumanBone right, left;  // the proximal bones; intermediate and distal follow in the humanoid map
    float across;           // along the palm's width, toward the thumb
    float length;           // factor on the joint spacing
};
constexpr Finger kFingers[] = {{HumanBone::RightIndexProximal, HumanBone::LeftIndexProximal, 0.028f, 1},
                               {HumanBone::RightMiddleProximal, HumanBone::LeftMiddleProximal, 0.008f, 1.05f},
                               {HumanBone::RightRingProximal, HumanBone::LeftRingProximal, -0.012f, 0.95f},
                               {HumanBone::RightLittleProximal, HumanBone::LeftLittleProximal, -0.03f, 0.8f}};
constexpr float kPhalanges[] = {0.035f, 0.027f};  // proximal to intermediate, intermediate to distal
constexpr Vec3 kThumbBase{0.012f, -0.02f, 0.03f};
constexpr Vec3 kThumbJoints[] = {{0.012f, -0.03f, 0.012f}, {0, -0.026f, 0.004f}};
// A hand at rest is a little closed, each finger joint by the first and each thumb joint by the second, in degrees.
constexpr float kFingerRest = 15, kThumbRest = 8;

BoneLocal At(float x, float y, float z) {
    return BoneLocal{{x, y, z}};
}

HumanBone Next(HumanBone bone, int step) {
    return static_cast<HumanBone>(static_cast<int>(bone) + step);
}

/// Every finger bone turns the hand's frame so that its own x axis is the axis it curls about toward the palm:
/// a bend of positive degrees about x closes the hand on either side.
Quat FingerFrame(bool left) {
    return Euler(0, left ? -90.0f : 90.0f, 0);
}

/// One finger of three joints from `base` in the hand's frame; the first joint hangs from the hand, the others from
/// the joint before, each in its parent's turned frame and each closed by `rest` degrees.
void AddFinger(Skeleton& skeleton, int hand, HumanBone proximal, Vec3 base, const Vec3 (&joints)[2], bool left,
               float rest) {
    const Quat frame = FingerFrame(left);
    const Quat closed = AngleAxis(rest, Vec3{1, 0, 0});
    int parent = skeleton.Add(std::string(HumanBoneName(proximal)), hand, BoneLocal{base, frame * closed}, proximal);
    for (int j = 0; j < 2; ++j) {
        const HumanBone bone = Next(proximal, j + 1);
        parent =
            skeleton.Add(std::string(HumanBoneName(bone)), parent, BoneLocal{Inverse(frame) * joints[j], closed}, bone);
    }
}

void AddFingers(Skeleton& skeleton, int hand, float side, float unit, bool left) {
    for (const Finger& finger : kFingers) {
        const float spacing = finger.length * unit;
        const Vec3 joints[2] = {Vec3{0, -kPhalanges[0] * spacing, 0}, Vec3{0, -kPhalanges[1] * spacing, 0}};
        AddFinger(skeleton, hand, left ? finger.left : finger.right, Vec3{0, -kKnuckles, finger.across} * unit, joints,
                  left, kFingerRest);
    }
    const Vec3 thumb[2] = {Vec3{-side * kThumbJoints[0].x, kThumbJoints[0].y, kThumbJoints[0].z} * unit,
                           Vec3{-side * kThumbJoints[1].x, kThumbJoints[1].y, kThumbJoints[1].z} * unit};
    AddFinger(skeleton, hand, left ? HumanBone::LeftThumbProximal : HumanBone::RightThumbProximal,
              Vec3{-side * (kThumbBase.x + kPalmFace), kThumbBase.y, kThumbBase.z} * unit, thumb, left, kThumbRest);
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

void AddArm(Skeleton& skeleton, int chest, float side, float unit, const BodyProportions& body, bool left,
            Fingers fingers) {
    const float arm = unit * body.armLength;
    const float reach = body.shoulderWidth / 2 - kClavicle * unit;
    const int shoulder = skeleton.Add(left ? "LeftShoulder" : "RightShoulder", chest,
                                      At(side * kClavicle * unit, kShoulderRise * unit, 0),
                                      left ? HumanBone::LeftShoulder : HumanBone::RightShoulder);
    const int upper = skeleton.Add(left ? "LeftUpperArm" : "RightUpperArm", shoulder, At(side * reach, 0, 0),
                                   left ? HumanBone::LeftUpperArm : HumanBone::RightUpperArm);
    const int lower = skeleton.Add(left ? "LeftLowerArm" : "RightLowerArm", upper, At(0, -kUpperArm * arm, 0),
                                   left ? HumanBone::LeftLowerArm : HumanBone::RightLowerArm);
    const int hand = skeleton.Add(left ? "LeftHand" : "RightHand", lower, At(0, -kForearm * arm, 0),
                                  left ? HumanBone::LeftHand : HumanBone::RightHand);
    if (fingers == Fingers::Jointed) AddFingers(skeleton, hand, side, unit, left);
}

}  // namespace

float AnkleHeight(const BodyProportions& body) {
    return kAnkle * body.height / kDefaultHeight;
}

std::shared_ptr<const Skeleton> HumanoidSkeleton(const BodyProportions& body, Fingers fingers) {
    const float unit = body.height / kDefaultHeight;
    const float hipsHeight = (kAnkle + kHipDrop) * unit + (kThigh + kShin) * unit * body.legLength;
    auto skeleton = std::make_shared<Skeleton>();
    const int hips = skeleton->Add("Hips", -1, At(0, hipsHeight, 0), HumanBone::Hips);
    const int spine = skeleton->Add("Spine", hips, At(0, kSpine * unit, 0), HumanBone::Spine);
    const int chest = skeleton->Add("Chest", spine, At(0, kChest * unit, 0), HumanBone::Chest);
    const int neck = skeleton->Add("Neck", chest, At(0, kNeck * unit, 0), HumanBone::Neck);
    skeleton->Add("Head", neck, At(0, kHeadJoint * unit * body.headSize, 0), HumanBone::Head);
    AddArm(*skeleton, chest, -1, unit, body, true, fingers);
    AddArm(*skeleton, chest, 1, unit, body, false, fingers);
    AddLeg(*skeleton, hips, -1, unit, body, true);
    AddLeg(*skeleton, hips, 1, unit, body, false);
    return skeleton;
}

}  // namespace Wavebreak

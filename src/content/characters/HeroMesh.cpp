#include "content/characters/HeroDresser.h"
#include "content/characters/PoseMath.h"
#include "engine/math/Math.h"

namespace Wavebreak {

using namespace Engine;
namespace Shape = Engine::MeshBuilder;

namespace {

// Sizes of the default body's parts in metres; they scale with the body's height unit and its bulk.
constexpr int kLimbSides = 6;
constexpr float kThighRadius = 0.08f;
constexpr float kShinRadius = 0.062f;
constexpr float kUpperArmRadius = 0.058f;
constexpr float kForearmRadius = 0.05f;
// The hand: a palm block from the wrist to the knuckles, fingers of blocks on their joints.
constexpr Vec3 kPalm{0.045f, 0.08f, 0.085f};
constexpr float kPalmMiddle = 0.045f;
constexpr float kFingertip = 0.02f;
constexpr float kFingerThickness = 0.02f, kFingerWidth = 0.02f, kThumbBulk = 1.15f;
// The middle, ring and little fingers' block, and how far its middle lies from the middle finger's joints.
constexpr float kRestWidth = 0.056f, kRestShift = -0.019f;
constexpr float kHipsOverJoints = 0.16f;  // the hips block is this much wider than the hip joints
// The chest block is this much narrower than the shoulder joints, times the limbs' bulk, so the arms keep clear.
constexpr float kChestUnderSpan = 0.1f;
constexpr Vec3 kBelly{0.34f, 0.2f, 0.22f};
constexpr Vec3 kHips{0, 0.2f, 0.23f};  // width from the hip joints
constexpr float kChestHeight = 0.3f;
constexpr float kChestDepth = 0.25f;
constexpr float kChestMiddle = 0.12f;

void DressLegs(Dresser& d, const HeroLook& look) {
    const HeroColors& c = look.colors;
    const float u = d.Unit();
    const float foot = look.bulk.hands;
    for (bool left : {true, false}) {
        const HumanBone thigh = left ? HumanBone::LeftUpperLeg : HumanBone::RightUpperLeg;
        const HumanBone shin = left ? HumanBone::LeftLowerLeg : HumanBone::RightLowerLeg;
        const HumanBone ankle = left ? HumanBone::LeftFoot : HumanBone::RightFoot;
        d.Limb(thigh, shin, kThighRadius * look.bulk.limbs, c.trousers);
        d.Limb(shin, ankle, kShinRadius * look.bulk.limbs, c.trousers);
        // The shoe keeps its sole on the ground however large it is.
        const Vec3 shoe = Vec3{0.12f * foot, 0.07f, 0.27f * foot} * u;
        d.Put(ankle, Shape::BevelledBox(shoe, 0.025f * u, 1, Flat(c.shoes)), {0, -0.035f, 0.05f * foot});
        d.Put(ankle, Shape::Box(Vec3{shoe.x + 0.005f * u, 0.025f * u, shoe.z + 0.01f * u}, Flat(c.soles)),
              {0, -0.07f, 0.05f * foot});
    }
}

/// One block on a finger joint, from the joint to `to`.
void Phalanx(Dresser& d, HumanBone joint, Vec3 to, float thickness, float width, Vec3 shift, Color color) {
    const Vec3 from = d.Place(joint);
    const float length = Distance(from, to);
    const Quat turn = FromToRotation(Vec3{0, -1, 0}, to - from);
    d.Put(joint, Shape::Box(Vec3{thickness, length, width}, Flat(color)), ((to - from) * 0.5f) / d.Unit() + shift,
          EulerAngles(turn));
}

/// A finger of three joints from `proximal` in two blocks: the first to the middle joint, the second from there to
/// the fingertip, so the finger curls by its first two joints at the cost of one block less.
void Chain(Dresser& d, HumanBone proximal, float thickness, float width, Vec3 shift, Color color) {
    const auto at = [&](int step) { return d.Place(static_cast<HumanBone>(static_cast<int>(proximal) + step)); };
    const Vec3 tip = at(2) + Normalized(at(2) - at(1)) * (kFingertip * d.Unit());
    Phalanx(d, proximal, at(1), thickness, width, shift, color);
    Phalanx(d, static_cast<HumanBone>(static_cast<int>(proximal) + 1), tip, thickness, width, shift, color);
}

/// The index finger and the thumb on their own, the other three fingers as one block that the middle finger's
/// joints carry (their own bones bend alike, so the block curls with them).
void DressFingers(Dresser& d, const HeroLook& look, bool left) {
    const float h = look.bulk.hands;
    const Color skin = look.colors.skin;
    const float thick = kFingerThickness * h * d.Unit();
    Chain(d, left ? HumanBone::LeftIndexProximal : HumanBone::RightIndexProximal, thick, kFingerWidth * h * d.Unit(),
          Vec3{0}, skin);
    Chain(d, left ? HumanBone::LeftMiddleProximal : HumanBone::RightMiddleProximal, thick, kRestWidth * h * d.Unit(),
          Vec3{0, 0, kRestShift}, skin);
    const HumanBone thumb = left ? HumanBone::LeftThumbIntermediate : HumanBone::RightThumbIntermediate;
    const HumanBone thumbTip = left ? HumanBone::LeftThumbDistal : HumanBone::RightThumbDistal;
    const Vec3 tip = d.Place(thumbTip) + Normalized(d.Place(thumbTip) - d.Place(thumb)) * (kFingertip * d.Unit());
    Phalanx(d, thumb, d.Place(thumbTip), thick * kThumbBulk, thick * kThumbBulk, Vec3{0}, skin);
    Phalanx(d, thumbTip, tip, thick * kThumbBulk, thick * kThumbBulk, Vec3{0}, skin);
}

void DressArms(Dresser& d, const HeroLook& look) {
    const HeroColors& c = look.colors;
    const float u = d.Unit();
    const float hand = look.bulk.hands * u;
    const float limbs = look.bulk.limbs;
    for (bool left : {true, false}) {
        const HumanBone upper = left ? HumanBone::LeftUpperArm : HumanBone::RightUpperArm;
        const HumanBone lower = left ? HumanBone::LeftLowerArm : HumanBone::RightLowerArm;
        const HumanBone palm = left ? HumanBone::LeftHand : HumanBone::RightHand;
        d.Limb(upper, lower, kUpperArmRadius * limbs, c.jacket);
        d.Limb(lower, palm, kForearmRadius * limbs, c.jacket);
        d.Put(lower, Shape::Cylinder((kForearmRadius + 0.006f) * limbs * u, 0.04f * u, kLimbSides, Flat(c.jacketTrim)),
              {0, -0.24f * look.body.armLength, 0});
        d.Put(palm, Shape::Box(kPalm * hand, Flat(c.skin)), {0, -kPalmMiddle, 0});
        DressFingers(d, look, left);
    }
}

void DressTorso(Dresser& d, const HeroLook& look) {
    const HeroColors& c = look.colors;
    const float u = d.Unit();
    const Torso t = TorsoOf(look, u);
    const float waist = look.bulk.waist;
    const Vec3 hips = Vec3{t.hipsWidth, kHips.y, kHips.z * waist} * u;
    d.Put(HumanBone::Hips, Shape::BevelledBox(hips, 0.05f * u, 1, Flat(c.trousers)), {0, 0, 0});
    d.Put(HumanBone::Hips, Shape::Box(Vec3{hips.x + 0.01f * u, 0.04f * u, hips.z + 0.01f * u}, Flat(c.jacketTrim)),
          {0, 0.085f, 0});
    d.Put(HumanBone::Spine,
          Shape::BevelledBox(Vec3{kBelly.x * waist, kBelly.y, kBelly.z * waist} * u, 0.05f * u, 1, Flat(c.jacket)),
          {0, 0.1f, 0});
    d.Put(HumanBone::Chest,
          Shape::BevelledBox(Vec3{t.chestWidth, t.chestHeight, t.chestFront * 2} * u, 0.07f * u, 1, Flat(c.jacket)),
          {0, t.chestMiddle, 0});
    d.Put(HumanBone::Chest, Shape::Cylinder(0.11f * u, 0.05f * u, 8, Flat(c.jacketTrim)), {0, 0.27f, 0});
    // Long enough to reach into the largest head; a smaller one hides the top.
    d.Put(HumanBone::Neck, Shape::Cylinder(0.055f * u, 0.14f * u, 7, Flat(c.skin)), {0, 0.06f, 0});
}

}  // namespace

Torso TorsoOf(const HeroLook& look, float unit) {
    return {.chestWidth = look.body.shoulderWidth / unit - kChestUnderSpan * look.bulk.limbs,
            .chestHeight = kChestHeight,
            .chestFront = kChestDepth * look.bulk.chest / 2,
            .bellyFront = kBelly.z * look.bulk.waist / 2,
            .hipsWidth = look.body.hipWidth / unit + kHipsOverJoints,
            .chestMiddle = kChestMiddle};
}

Dresser::Dresser(const Skeleton& skeleton, float unit)
    : skeleton(skeleton), places(BonePositions(skeleton, skeleton.BindPose())), unit(unit) {}

void Dresser::Put(HumanBone bone, MeshData part, Vec3 offset, Vec3 degrees) {
    const int index = skeleton.Find(bone);
    const size_t count = part.VertexCount();
    part.boneIndices.assign(count, glm::u8vec4{static_cast<uint8_t>(index), 0, 0, 0});
    part.boneWeights.assign(count, Vec4{1, 0, 0, 0});
    const Vec3 at = places[static_cast<size_t>(index)] + offset * unit;
    mesh.Append(part, TRS(at, Euler(degrees), Vec3{1}));
}

void Dresser::Limb(HumanBone bone, HumanBone child, float radius, Color color) {
    const Vec3 from = Place(bone);
    const Vec3 to = Place(child);
    const float length = Distance(from, to);
    const float r = radius * unit;
    Put(bone, Shape::Capsule(r, length + r, kLimbSides, 1, {.color = color, .smooth = true}),
        (to - from) * (0.5f / unit));
}

Vec3 Dresser::Place(HumanBone bone) const {
    return places[static_cast<size_t>(skeleton.Find(bone))];
}

MeshData BuildHeroMesh(const HeroLook& look, const Skeleton& skeleton) {
    Dresser dresser(skeleton, look.body.height / BodyProportions{}.height);
    DressTorso(dresser, look);
    DressArms(dresser, look);
    DressLegs(dresser, look);
    DressGear(dresser, look);
    DressHead(dresser, look);
    return std::move(dresser.mesh);
}

}  // namespace Wavebreak

#include "content/characters/HeroLooks.h"
#include "content/characters/PoseMath.h"
#include "engine/math/Math.h"
#include "engine/render/MeshBuilder.h"

namespace Wavebreak {

using namespace Engine;
namespace Shape = Engine::MeshBuilder;

namespace {

// Sizes of the default body's parts in metres; they scale with the body's height unit.
constexpr int kLimbSides = 6;
constexpr float kThighRadius = 0.08f;
constexpr float kShinRadius = 0.062f;
constexpr float kUpperArmRadius = 0.058f;
constexpr float kForearmRadius = 0.05f;

/// Puts shapes on the bones of a skeleton in its bind pose.
class Dresser {
public:
    Dresser(const Skeleton& skeleton, float unit)
        : skeleton(skeleton), places(BonePositions(skeleton, skeleton.BindPose())), unit(unit) {}

    /// A shape placed at `offset` from the bone (metres of the default body) and turned by `degrees`.
    void Put(HumanBone bone, MeshData part, Vec3 offset, Vec3 degrees = Vec3{0}) {
        const int index = skeleton.Find(bone);
        const size_t count = part.VertexCount();
        part.boneIndices.assign(count, glm::u8vec4{static_cast<uint8_t>(index), 0, 0, 0});
        part.boneWeights.assign(count, Vec4{1, 0, 0, 0});
        const Vec3 at = places[static_cast<size_t>(index)] + offset * unit;
        mesh.Append(part, TRS(at, Euler(degrees), Vec3{1}));
    }
    /// A limb segment from a bone down to its child, as a capsule.
    void Limb(HumanBone bone, HumanBone child, float radius, Color color) {
        const Vec3 from = places[static_cast<size_t>(skeleton.Find(bone))];
        const Vec3 to = places[static_cast<size_t>(skeleton.Find(child))];
        const float length = Distance(from, to);
        const float r = radius * unit;
        Put(bone, Shape::Capsule(r, length + r, kLimbSides, 1, {.color = color, .smooth = true}),
            (to - from) * (0.5f / unit));
    }
    float Unit() const { return unit; }
    MeshData mesh;

private:
    const Skeleton& skeleton;
    std::vector<Vec3> places;
    float unit;
};

Shape::Style Flat(Color color) {
    return {.color = color};
}

void DressLegs(Dresser& d, const HeroLook& look) {
    for (bool left : {true, false}) {
        const HumanBone thigh = left ? HumanBone::LeftUpperLeg : HumanBone::RightUpperLeg;
        const HumanBone shin = left ? HumanBone::LeftLowerLeg : HumanBone::RightLowerLeg;
        const HumanBone foot = left ? HumanBone::LeftFoot : HumanBone::RightFoot;
        d.Limb(thigh, shin, kThighRadius, look.trousers);
        d.Limb(shin, foot, kShinRadius, look.trousers);
        const float u = d.Unit();
        d.Put(foot, Shape::BevelledBox(Vec3{0.12f, 0.07f, 0.27f} * u, 0.025f * u, 1, Flat(look.shoes)),
              {0, -0.035f, 0.05f});
        d.Put(foot, Shape::Box(Vec3{0.125f, 0.025f, 0.28f} * u, Flat(look.soles)), {0, -0.07f, 0.05f});
    }
}

void DressArms(Dresser& d, const HeroLook& look) {
    for (bool left : {true, false}) {
        const float side = left ? -1.0f : 1.0f;
        const HumanBone upper = left ? HumanBone::LeftUpperArm : HumanBone::RightUpperArm;
        const HumanBone lower = left ? HumanBone::LeftLowerArm : HumanBone::RightLowerArm;
        const HumanBone hand = left ? HumanBone::LeftHand : HumanBone::RightHand;
        const float u = d.Unit();
        d.Limb(upper, lower, kUpperArmRadius, look.jacket);
        d.Limb(lower, hand, kForearmRadius, look.jacket);
        d.Put(lower, Shape::Cylinder(0.056f * u, 0.04f * u, kLimbSides, Flat(look.jacketTrim)), {0, -0.24f, 0});
        d.Put(hand, Shape::BevelledBox(Vec3{0.055f, 0.1f, 0.085f} * u, 0.02f * u, 1, Flat(look.skin)),
              {side * 0.005f, -0.06f, 0.005f});
        d.Put(hand, Shape::Box(Vec3{0.03f, 0.05f, 0.03f} * u, Flat(look.skin)), {-side * 0.03f, -0.04f, 0.035f},
              {0, 0, side * 20});
    }
}

void DressTorso(Dresser& d, const HeroLook& look) {
    const float u = d.Unit();
    const float shoulders = look.body.shoulderWidth - 0.1f * u;
    d.Put(HumanBone::Hips, Shape::BevelledBox(Vec3{0.36f, 0.2f, 0.23f} * u, 0.05f * u, 1, Flat(look.trousers)),
          {0, 0.0f, 0});
    d.Put(HumanBone::Hips, Shape::Box(Vec3{0.37f, 0.04f, 0.24f} * u, Flat(look.jacketTrim)), {0, 0.085f, 0});
    d.Put(HumanBone::Spine, Shape::BevelledBox(Vec3{0.34f, 0.2f, 0.22f} * u, 0.05f * u, 1, Flat(look.jacket)),
          {0, 0.1f, 0});
    d.Put(HumanBone::Chest, Shape::BevelledBox(Vec3{shoulders / u, 0.3f, 0.25f} * u, 0.07f * u, 1, Flat(look.jacket)),
          {0, 0.12f, 0});
    // A zip down the front and a pocket badge tell the front from the back.
    d.Put(HumanBone::Chest, Shape::Box(Vec3{0.03f, 0.28f, 0.02f} * u, Flat(look.jacketTrim)), {0, 0.1f, 0.125f});
    d.Put(HumanBone::Chest, Shape::Box(Vec3{0.08f, 0.06f, 0.02f} * u, Flat(look.jacketTrim)), {0.1f, 0.17f, 0.122f});
    d.Put(HumanBone::Chest, Shape::Cylinder(0.11f * u, 0.05f * u, 8, Flat(look.jacketTrim)), {0, 0.27f, 0});
    d.Put(HumanBone::Neck, Shape::Cylinder(0.055f * u, 0.1f * u, 7, Flat(look.skin)), {0, 0.04f, 0});
}

/// A video camera for a head: a rounded body, the lens barrel forward, a carry handle, a viewfinder and a red light.
void DressCameraHead(Dresser& d, const HeroLook& look) {
    const float u = d.Unit() * look.body.headSize;
    const auto put = [&](MeshData part, Vec3 offset, Vec3 degrees = Vec3{0}) {
        d.Put(HumanBone::Head, std::move(part), offset * look.body.headSize, degrees);
    };
    put(Shape::BevelledBox(Vec3{0.26f, 0.24f, 0.32f} * u, 0.04f * u, 1, Flat(look.headBody)), {0, 0.11f, 0});
    put(Shape::Box(Vec3{0.27f, 0.035f, 0.33f} * u, Flat(look.headTrim)), {0, 0.03f, 0});
    put(Shape::Lathe({{0.1f * u, 0},
                      {0.1f * u, 0.05f * u},
                      {0.085f * u, 0.06f * u},
                      {0.085f * u, 0.13f * u},
                      {0.07f * u, 0.14f * u}},
                     8, Flat(Color::Hex(0x1C1D22))),
        {0, 0.1f, 0.15f}, {90, 0, 0});
    put(Shape::Cylinder(0.068f * u, 0.01f * u, 8, {.color = look.lens}), {0, 0.1f, 0.29f}, {90, 0, 0});
    put(Shape::Box(Vec3{0.05f, 0.035f, 0.2f} * u, Flat(look.headTrim)), {0, 0.27f, 0.01f});
    put(Shape::Box(Vec3{0.03f, 0.06f, 0.03f} * u, Flat(look.headTrim)), {0, 0.245f, 0.09f});
    put(Shape::Box(Vec3{0.03f, 0.06f, 0.03f} * u, Flat(look.headTrim)), {0, 0.245f, -0.07f});
    put(Shape::BevelledBox(Vec3{0.05f, 0.09f, 0.14f} * u, 0.015f * u, 1, Flat(look.headBody.Shaded(0.7f))),
        {-0.155f, 0.13f, -0.02f});
    put(Shape::Sphere(0.022f * u, 6, 4, {.color = look.light}), {0.09f, 0.235f, 0.13f});
    put(Shape::Cylinder(0.06f * u, 0.02f * u, 8, Flat(look.headTrim)), {0.135f, 0.11f, -0.05f}, {0, 0, 90});
}

}  // namespace

MeshData BuildHeroMesh(const HeroLook& look, const Skeleton& skeleton) {
    Dresser dresser(skeleton, look.body.height / BodyProportions{}.height);
    DressTorso(dresser, look);
    DressArms(dresser, look);
    DressLegs(dresser, look);
    switch (look.head) {
        case HeadKind::VideoCamera: DressCameraHead(dresser, look); break;
    }
    return std::move(dresser.mesh);
}

}  // namespace Wavebreak

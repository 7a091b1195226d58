/*
 * Builds an enemy's skinned mesh from its look by placing simple shapes at the bind-pose joints
 * and tying each whole shape to one bone. BuildEnemyMesh creates a Tailor, lets SewLimbs add
 * limbs, feet and fists, then sews on the look's own parts. Both routes end in Attach, which
 * appends to one growing mesh. Sizes are written for the default body and multiplied by the
 * tailor's unit, so a taller body gets a proportionally larger model.
 */
#include <algorithm>

#include "content/characters/PoseMath.h"
#include "content/enemies/EnemyLooks.h"
#include "engine/math/Math.h"
#include "engine/render/MeshBuilder.h"

namespace Wavebreak {

using namespace Engine;
namespace Shape = Engine::MeshBuilder;

namespace {

// Limb thickness of the default body, metres, before the look's bulk.
constexpr float kThigh = 0.085f, kShin = 0.065f, kUpperArm = 0.06f, kForearm = 0.052f;
constexpr int kLimbSides = 6;
constexpr int kRoundSides = 8;
constexpr int kBallRings = 5;
constexpr float kRounding = 0.3f;  // a rounded box's bevel, as a share of its smallest side

MeshData ShapeOf(PartShape shape, Vec3 size, Color color) {
    const Shape::Style flat{.color = color};
    switch (shape) {
        case PartShape::Box: return Shape::Box(size, flat);
        case PartShape::Rounded:
            // The smallest side sets the bevel, which keeps it under half of each edge: a box 0.13
            // by 0.08 by 0.26 gets 0.3 * 0.08 = 0.024.
            return Shape::BevelledBox(size, kRounding * std::min({size.x, size.y, size.z}), 1, flat);
        case PartShape::Ball: return Shape::Sphere(size.x, kRoundSides, kBallRings, {.color = color, .smooth = true});
        case PartShape::Cylinder: return Shape::Cylinder(size.x, size.y, kRoundSides, flat);
        case PartShape::Cone: return Shape::Cone(size.x, size.y, kRoundSides, flat);
        case PartShape::Capsule: return Shape::Capsule(size.x, size.y, kLimbSides, 1, {.color = color, .smooth = true});
    }
    return {};
}

/// Binds shapes to the bones of one skeleton in its bind pose.
class Tailor {
public:
    // Joint positions are taken once, from the bind pose. The look and skeleton are held by
    // reference, so both must outlive the tailor.
    Tailor(const EnemyLook& look, const Skeleton& skeleton)
        : look(look),
          skeleton(skeleton),
          joints(BonePositions(skeleton, skeleton.BindPose())),
          unit(look.body.height / BodyProportions{}.height) {}

    void Sew(const EnemyPart& part) {
        Attach(part.bone, ShapeOf(part.shape, part.size * unit, Colour(part.paint)), part.offset, part.degrees);
        if (!part.paired) return;
        // Mirroring across x = 0 flips the x offset and the turns about y and z, but not the turn
        // about x: degrees (10, 20, 30) become (10, -20, -30).
        const Vec3 offset{-part.offset.x, part.offset.y, part.offset.z};
        const Vec3 degrees{part.degrees.x, -part.degrees.y, -part.degrees.z};
        Attach(Opposite(part.bone), ShapeOf(part.shape, part.size * unit, Colour(part.paint)), offset, degrees);
    }

    /// A capsule from a joint down to the next, `radius` thick before the look's bulk.
    void Limb(HumanBone from, HumanBone to, float radius, Paint paint) {
        const Vec3 a = Joint(from), b = Joint(to);
        const float r = radius * look.limbBulk * unit;
        MeshData capsule =
            Shape::Capsule(r, Distance(a, b) + r, kLimbSides, 1, {.color = Colour(paint), .smooth = true});
        const Quat along = FromToRotation(kUp, Normalized(b - a));
        // Attach multiplies offsets by unit, but b - a is already at the body's real size, so unit
        // is divided out first. With unit 1.5 and joints 0.6 m apart, 0.2 is passed and the
        // capsule sits 0.3 m along, halfway.
        Attach(from, std::move(capsule), (b - a) * (0.5f / unit), EulerAngles(along));
    }

    MeshData mesh;

private:
    Color Colour(Paint paint) const { return look.colors[static_cast<size_t>(paint)]; }
    Vec3 Joint(HumanBone bone) const { return joints[static_cast<size_t>(skeleton.Find(bone))]; }

    // Full weight on a single bone keeps the piece rigid. The bone must exist in the skeleton and
    // its index must fit in 8 bits, since Find's result is used directly.
    void Attach(HumanBone bone, MeshData part, Vec3 offset, Vec3 degrees) {
        const auto index = static_cast<uint8_t>(skeleton.Find(bone));
        part.boneIndices.assign(part.VertexCount(), {index, 0, 0, 0});
        part.boneWeights.assign(part.VertexCount(), Vec4{1, 0, 0, 0});
        mesh.Append(part, TRS(Joint(bone) + offset * unit, Euler(degrees), Vec3{1}));
    }

    const EnemyLook& look;
    const Skeleton& skeleton;
    std::vector<Vec3> joints;
    float unit;
};

void SewLimbs(Tailor& tailor, const EnemyLook& look) {
    using B = HumanBone;
    for (bool left : {true, false}) {
        tailor.Limb(left ? B::LeftUpperLeg : B::RightUpperLeg, left ? B::LeftLowerLeg : B::RightLowerLeg, kThigh,
                    look.legs);
        tailor.Limb(left ? B::LeftLowerLeg : B::RightLowerLeg, left ? B::LeftFoot : B::RightFoot, kShin, look.legs);
        tailor.Limb(left ? B::LeftUpperArm : B::RightUpperArm, left ? B::LeftLowerArm : B::RightLowerArm, kUpperArm,
                    look.arms);
        tailor.Limb(left ? B::LeftLowerArm : B::RightLowerArm, left ? B::LeftHand : B::RightHand, kForearm, look.arms);
    }
    // Bulk widens a foot only in x, so its height and its fit to the ground stay the same, while a
    // fist grows in all three directions.
    const float bulk = look.limbBulk;
    // Feet reach forward of the ankle and sit on the sole; fists hang below the wrist.
    tailor.Sew({B::LeftFoot,
                PartShape::Rounded,
                Vec3{0.13f * bulk, 0.08f, 0.26f},
                {0, -0.04f, 0.05f},
                {},
                Paint::Shoes,
                true});
    tailor.Sew(
        {B::LeftHand, PartShape::Rounded, Vec3{0.07f, 0.11f, 0.09f} * bulk, {0, -0.06f, 0}, {}, Paint::Skin, true});
}

}  // namespace

MeshData BuildEnemyMesh(const EnemyLook& look, const Skeleton& skeleton) {
    Tailor tailor(look, skeleton);
    SewLimbs(tailor, look);
    for (const EnemyPart& part : look.parts) tailor.Sew(part);
    // A member is not moved implicitly on return, so without std::move the whole mesh would be
    // copied.
    return std::move(tailor.mesh);
}

}  // namespace Wavebreak

// The range's target line: plates that spark and keep their hit marks, a backstop and crates for blasts, and a
// sparring post beside the arsenal for blades and fists.
#include <array>
#include <memory>
#include <string>

#include "content/guns/KitArsenalTemplates.h"
#include "content/scenes/Range.h"
#include "content/scenes/SparringDummy.h"
#include "content/theme/Palette.h"
#include "engine/audio/Synth.h"
#include "engine/math/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "kit/weapons/DestroyObject.h"
#include "kit/weapons/Surface.h"

namespace Wavebreak {

using namespace Engine;
using namespace RangeLayout;
namespace Kit = Halvorn::Brask::Scripts;

namespace {

// With a radius of 0.38 the plates cover x from 1.82 to 6.38, within the backstop's 1.4 to 6.8. A
// plate added further out needs a wider backstop.
constexpr std::array kPlateX{2.2f, 3.5f, 4.8f, 6.0f};
// `kPlateHeight` is the height of the plate's centre, so a plate reaches from y = 0.97 to 1.73.
constexpr float kPlateRadius = 0.38f, kPlateHeight = 1.35f, kPlateThickness = 0.04f;
constexpr float kPostWidth = 0.08f;
constexpr Color kSteel = Color::Hex(0xE8ECF2), kRing = Color::Hex(0xE0403A), kSpark = Color::Hex(0xFFD36A);
constexpr Color kMark = Color::Hex(0x25272C);
constexpr int kSparkCount = 14;
constexpr float kMarkRadius = 0.03f, kMarkLife = 20;
constexpr int kSides = 16;
constexpr Vec3 kBackstopSize{5.4f, 2.6f, 0.4f};
constexpr Vec3 kCrateSize{0.5f, 0.5f, 0.5f};
constexpr float kCrateMass = 4;
/// Steel rings: grazing shots glance off it often, and it is too thick to shoot through.
constexpr int kSteelRicochet = 60;
constexpr float kSteelThickness = 0.05f;

/// The sparring post: a pole on a round foot carrying a padded body and a head, all of it rocking from the foot.
constexpr float kPoleRadius = 0.05f, kPoleHeight = 1.0f, kFootRadius = 0.3f, kFootHeight = 0.08f;
// The head's centre plus its radius gives the top of the post, 1.76, and `kDummyBox` takes its
// height from that sum.
constexpr float kPadRadius = 0.22f, kPadHeight = 0.8f, kPadMiddle = 1.05f, kHeadRadius = 0.14f, kHeadHeight = 1.62f;
constexpr Color kPadColor = Color::Hex(0xC8743A), kFootColor = Color::Hex(0x3B3F47);
/// The post's solid: the padded body and head; it rocks only in its picture.
constexpr Vec3 kDummyBox{kPadRadius * 2, kHeadHeight + kHeadRadius, kPadRadius * 2};

/// The ring of a hit on steel: a short bright ping that falls away.
ClipRef PingClip() {
    using namespace Synth;
    // The pitch slides from 2100 down to 1900 while the envelope falls to silence; attack, decay
    // and release together just about fill the 0.35 duration.
    Buffer samples = Render({.wave = Wave::Sine,
                             .frequency = 2100,
                             .endFrequency = 1900,
                             .duration = 0.35f,
                             .envelope = {.attack = 0.001f, .decay = 0.3f, .sustain = 0, .release = 0.05f},
                             .volume = 0.6f});
    // A very short burst of noise gives the strike at the start of the ring. Its fixed seed makes
    // the clip the same on each run. Normalizing comes after the mix, so the peak is 0.7 however
    // the two sounds add up.
    Mix(samples, Render({.wave = Wave::Noise, .frequency = 8000, .duration = 0.02f, .volume = 0.5f, .seed = 3}));
    Normalize(samples, 0.7f);
    return MakeClip("Steel Ping", samples);
}

// Builds the object that `Steel` hands out as its sparks. It is switched off at the end because it
// serves as a pattern: left active, it would play its own burst, and the stop action would then
// remove the object that the steel still points to.
Object& SparkTemplate(Scene& scene) {
    Object& sparks = scene.CreateObject("Target Sparks");
    ParticleSystem& burst = ArsenalEffects::Burst(sparks, kSpark, kWhite, kSparkCount, 5, 0.35f, 0.07f);
    // Gravity makes the sparks arc downwards, and the stop action clears a finished burst away, so
    // repeated hits do not pile up objects.
    burst.main.gravityModifier = 1;
    burst.main.stopAction = ParticleMain::StopAction::Destroy;
    burst.shape.type = ParticleShape::Type::Cone;
    burst.shape.angle = 35;
    burst.shape.radius = 0.01f;
    sparks.SetActive(false);
    return sparks;
}

// A thin dark disc, kept inactive for the same reason as the sparks: its `DestroyObject` is meant
// for the copies left by hits, not for the pattern.
Object& MarkTemplate(Scene& scene) {
    Object& mark = scene.CreateObject("Target Mark");
    MeshData disc;
    // The cylinder is turned by 90 degrees about x so that its flat face looks along z instead of
    // up.
    disc.Append(MeshBuilder::Cylinder(kMarkRadius, 0.004f, 8, {.color = kMark}),
                TRS(Vec3{0}, Euler(90, 0, 0), Vec3{1}));
    auto material = std::make_shared<Material>();
    material->castsShadows = false;
    mark.Add<MeshRenderer>(std::make_shared<Mesh>(std::move(disc)), material);
    mark.Add<Kit::DestroyObject>().destroyTime = kMarkLife;
    mark.SetActive(false);
    return mark;
}

/// Steel of this scene: its sparks and marks are templates in the scene, so each build makes its own.
std::shared_ptr<const Kit::SurfaceParameters> Steel(Scene& scene) {
    // The parameters hold plain pointers to objects owned by `scene`, so they must not be reused
    // for another scene. The ping refers to no scene, so it is made once and shared between
    // builds.
    auto steel = std::make_shared<Kit::SurfaceParameters>();
    steel->Sparks = &SparkTemplate(scene);
    steel->Hit = &MarkTemplate(scene);
    static const ClipRef ping = PingClip();
    steel->HitAudio = ping;
    steel->ricochetChance = kSteelRicochet;
    steel->penetrationWidth = kSteelThickness;
    return steel;
}

// `x` places the plate along the target line. The post is an ordinary block with the wood surface,
// while the plate gets `steel`, which the caller makes once and passes to every plate.
void AddPlate(Scene& scene, float x, const std::shared_ptr<const Kit::SurfaceParameters>& steel) {
    // Set back by the plate's thickness, the post has its front at z = 6.0, behind the plate's
    // front at 5.98, so it does not show through the target.
    AddRangeBlock(scene, "Target Post", {x, kPlateHeight / 2, kTargetZ + kPlateThickness},
                  {kPostWidth, kPlateHeight, kPostWidth}, Palette::kSlate, kWoodKind);
    Object& plate = scene.CreateObject("Target");
    plate.transform.SetPosition({x, kPlateHeight, kTargetZ});
    MeshData mesh;
    const Quat facing = Euler(90, 0, 0);
    mesh.Append(MeshBuilder::Cylinder(kPlateRadius, kPlateThickness, kSides, {.color = kSteel}),
                TRS(Vec3{0}, facing, Vec3{1}));
    // Ring and centre are smaller but thicker discs on the same middle: 0.048 and 0.056 against
    // the plate's 0.04. Each stands 0.002 or more proud of the one below, on both sides, so the
    // faces do not flicker against each other.
    mesh.Append(MeshBuilder::Cylinder(kPlateRadius * 0.6f, kPlateThickness * 1.2f, kSides, {.color = kRing}),
                TRS(Vec3{0}, facing, Vec3{1}));
    mesh.Append(MeshBuilder::Cylinder(kPlateRadius * 0.25f, kPlateThickness * 1.4f, kSides, {.color = kSteel}),
                TRS(Vec3{0}, facing, Vec3{1}));
    plate.Add<MeshRenderer>(std::make_shared<Mesh>(std::move(mesh)), std::make_shared<Material>());
    // The collider is the upright square round the disc, 0.76 on a side, and needs no turn because
    // its thin side already lies along z.
    plate.Add<BoxCollider>(Vec3{kPlateRadius * 2, kPlateRadius * 2, kPlateThickness});
    plate.Add<Kit::Surface>(steel);
}

void AddCrates(Scene& scene) {
    // Crates are 0.5 high, so y = 0.25 rests on the ground and 0.75 on top of another crate. The
    // third one sits across the first two.
    constexpr std::array<Vec3, 5> kAt{Vec3{1.4f, 0.25f, 4.6f}, Vec3{1.95f, 0.25f, 4.7f}, Vec3{1.65f, 0.75f, 4.65f},
                                      Vec3{6.3f, 0.25f, 4.4f}, Vec3{5.8f, 0.25f, 4.5f}};
    for (const Vec3 at : kAt) {
        Object& crate = AddRangeBlock(scene, "Crate", at, kCrateSize, Palette::kGold, kWoodKind);
        // The rigidbody is what makes a crate loose; without it the block would stay fixed like
        // the walls.
        crate.Add<Rigidbody>().mass = kCrateMass;
    }
}

// The post is split in two: the root holds the collider, the rigidbody and the script, and the
// child holds the mesh. The script is given the child to rock, so the solid stays upright while
// the picture moves. `at` is the point on the ground under the foot.
void AddSparringDummy(Scene& scene, Vec3 at) {
    Object& dummy = scene.CreateObject("Sparring Dummy");
    dummy.transform.SetPosition(at);
    Object& body = scene.CreateObject("Dummy Body", &dummy);
    MeshData mesh;
    // The parts are merged into one mesh whose origin is at the foot, so turning the child tips
    // the whole post about the ground.
    mesh.Append(MeshBuilder::Cylinder(kFootRadius, kFootHeight, kSides, {.color = kFootColor}),
                TRS({0, kFootHeight / 2, 0}, kIdentity, Vec3{1}));
    mesh.Append(MeshBuilder::Cylinder(kPoleRadius, kPoleHeight, kSides, {.color = kFootColor}),
                TRS({0, kPoleHeight / 2, 0}, kIdentity, Vec3{1}));
    mesh.Append(MeshBuilder::Capsule(kPadRadius, kPadHeight, kSides, 3, {.color = kPadColor}),
                TRS({0, kPadMiddle, 0}, kIdentity, Vec3{1}));
    mesh.Append(MeshBuilder::Sphere(kHeadRadius, kSides, kSides / 2, {.color = kPadColor}),
                TRS({0, kHeadHeight, 0}, kIdentity, Vec3{1}));
    body.Add<MeshRenderer>(std::make_shared<Mesh>(std::move(mesh)), std::make_shared<Material>());
    // The box is raised by half its height to stand on the ground, from y = 0 to 1.76.
    dummy.Add<BoxCollider>(kDummyBox, Vec3{0, kDummyBox.y / 2, 0});
    // Kinematic, so blows and blasts do not push the post away from its place.
    dummy.Add<Rigidbody>().isKinematic = true;
    dummy.Add<SparringDummy>().body = &body;
}

}  // namespace

void AddRangeTargets(Scene& scene) {
    // One steel for this build: the plates and the backstop share its single pair of spark and
    // mark templates.
    const auto steel = Steel(scene);
    for (const float x : kPlateX) AddPlate(scene, x, steel);
    // The backstop is steel too, so shots that miss the plates leave their marks behind them.
    Object& backstop = scene.CreateObject("Backstop");
    // The front face is at z = 7.0, one unit behind the plates, and the middle at x = 4.1 brings
    // the right edge to 6.8, flush with the side wall built in `AddWallsAndRoof`.
    backstop.transform.SetPosition({4.1f, kBackstopSize.y / 2, kTargetZ + 1.2f});
    backstop.Add<MeshRenderer>(std::make_shared<Mesh>(MeshBuilder::Box(kBackstopSize, {.color = Palette::kSlate})),
                               std::make_shared<Material>());
    backstop.Add<BoxCollider>(kBackstopSize);
    backstop.Add<Kit::Surface>(steel);
    AddCrates(scene);
    for (const Vec3 at : kSparringPosts) AddSparringDummy(scene, at);
}

}  // namespace Wavebreak

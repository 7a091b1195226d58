/*
 * Builds the objects that arsenal weapons fire, burst or burn with, and the trigger volumes of
 * flame and blade. Projectiles, blasts and flames are made under the weapon's root as templates to
 * be copied, so the blasts and flames carry their own means of ending. The two volumes hang below
 * the model instead, placed from a muzzle or tip point in the model's own space.
 */
#include "content/guns/KitArsenalTemplates.h"

#include <memory>
#include <string>

#include "content/guns/GunTemplates.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/effects/OneShotBurst.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "kit/weapons/DestroyObject.h"

namespace Wavebreak::ArsenalEffects {

using namespace Engine;
namespace Shape = Engine::MeshBuilder;

namespace {

constexpr Color kNeedleColor{0.3f, 1, 0.85f, 1};
constexpr Color kRocketBody = Color::Hex(0xD9DDE3), kRocketNose = Color::Hex(0xF05A28);
constexpr Color kGrenadeShell = Color::Hex(0x5FD35A);
constexpr Color kFire = Color::Hex(0xFFB23A), kDeepFire = Color::Hex(0xF0452A), kSmoke = Color::Hex(0x55585E);
constexpr Color kWhiteFlash{1, 1, 0.92f, 1};
constexpr float kRocketRadius = 0.035f, kRocketLength = 0.32f, kNoseLength = 0.09f;
constexpr float kGrenadeRadius = 0.04f;
constexpr int kSides = 8;
/// Blasts go long after their light has faded.
constexpr float kBlastLife = 3;
// Size of the burning volume. The flame's particles are tuned apart from it: at speeds of 6 to 9
// for 0.35 to 0.55 seconds they fly about 2.1 to 5, so a change to either needs a look at the
// other.
constexpr float kFlameLength = 4, kFlameWidth = 1.2f;
constexpr float kBladeReach = 0.5f;
constexpr float kBlastSpark = 1.0f;

/// A looping trail of small puffs behind whatever carries it.
void Exhaust(Object& object, Color color) {
    auto& trail = object.Add<ParticleSystem>();
    trail.main.startLifetime = {0.3f, 0.6f};
    trail.main.startSpeed = {0.2f, 0.6f};
    trail.main.startSize = {0.08f, 0.16f};
    trail.main.startColor = {color, kSmoke};
    // Puffs stay where they were let go; in local space they would travel along with the
    // projectile and leave no trail.
    trail.main.simulationSpace = ParticleMain::Space::World;
    trail.emission.rateOverTime = 40;
    trail.shape.type = ParticleShape::Type::Cone;
    // Half a turn about x points the cone backwards, away from the flight.
    trail.shape.rotation = {180, 0, 0};
    trail.shape.radius = 0.02f;
    trail.sizeOverLifetime.enabled = true;
    trail.colorOverLifetime.enabled = true;
}

}  // namespace

ParticleSystem& Burst(Object& object, Color a, Color b, int count, float speed, float life, float size) {
    // The arguments are upper limits and the lower ones are shares of them: speed 6 gives 2.4 to
    // 6, life 0.7 gives 0.35 to 0.7, and size 1 gives 0.4 to 1.
    return OneShotBurst{.count = count,
                        .lifetime = {life * 0.5f, life},
                        .speed = {speed * 0.4f, speed},
                        .size = {size * 0.4f, size},
                        .color = {a, b},
                        .radius = 0.3f,
                        .fades = true}
        .AddTo(object);
}

Object& Needle(Object& root) {
    Object& needle = EffectTemplate(root, "Needle", Shape::Box({0.012f, 0.012f, 0.18f}, {.color = kNeedleColor}),
                                    kNeedleColor, kNeedleColor);
    Exhaust(needle, kNeedleColor);
    return needle;
}

Object& Rocket(Object& root) {
    // Both pieces are turned by 90 degrees about x to lie along z. Moving the body back by half
    // its length, 0.16, brings its front to the origin, where the nose begins, so the rocket's
    // position is the joint between them.
    MeshData mesh;
    mesh.Append(Shape::Cylinder(kRocketRadius, kRocketLength, kSides, {.color = kRocketBody}),
                TRS(Vec3{0, 0, -kRocketLength / 2}, Euler(90, 0, 0), Vec3{1}));
    mesh.Append(Shape::Cone(kRocketRadius, kNoseLength, kSides, {.color = kRocketNose}),
                TRS(Vec3{0, 0, 0}, Euler(90, 0, 0), Vec3{1}));
    Object& rocket = EffectTemplate(root, "Rocket", std::move(mesh), kWhite, kRocketNose.WithAlpha(0.2f));
    Exhaust(rocket, kFire);
    return rocket;
}

Object& LaunchedGrenade(Object& root) {
    Object& grenade = EffectTemplate(root, "Launched Grenade",
                                     Shape::Sphere(kGrenadeRadius, kSides, kSides / 2, {.color = kGrenadeShell}),
                                     kGrenadeShell, kClear);
    // Same radius as the mesh, so the grenade touches things where it is seen to.
    grenade.Add<SphereCollider>(kGrenadeRadius);
    Exhaust(grenade, kSmoke);
    return grenade;
}

Object& Blast(Object& root, std::string name, bool flash) {
    Object& blast = root.OwnerScene().CreateObject(std::move(name), &root);
    if (flash) {
        Burst(blast, kWhiteFlash, kWhite, 60, 9, 0.5f, kBlastSpark);
    } else {
        Burst(blast, kFire, kDeepFire, 50, 6, 0.7f, kBlastSpark);
        // The smoke is a second particle system with its own timing, so it gets its own object. As
        // a child of the blast it is switched on and destroyed together with it.
        Object& smoke = root.OwnerScene().CreateObject("Smoke", &blast);
        ParticleSystem& cloud = Burst(smoke, kSmoke, kSmoke.WithAlpha(0.6f), 24, 2, 1.8f, kBlastSpark);
        // Negative gravity makes the smoke rise.
        cloud.main.gravityModifier = -0.05f;
    }
    blast.Add<Halvorn::Brask::Scripts::DestroyObject>().destroyTime = kBlastLife;
    // Switched off once it is complete, so the template itself does not play; a copy has to be
    // activated.
    blast.SetActive(false);
    return blast;
}

ParticleSystem& Flame(Object& root) {
    Object& flame = root.OwnerScene().CreateObject("Flame", &root);
    auto& fire = flame.Add<ParticleSystem>();
    // One burst of 6 particles at time 0 and no steady rate, so a lasting flame is made of many
    // copies. Each copy removes itself through the stop action when its particles are done, which
    // would never happen if it looped.
    fire.main.looping = false;
    fire.main.duration = 0.05f;
    fire.main.startLifetime = {0.35f, 0.55f};
    fire.main.startSpeed = {6, 9};
    fire.main.startSize = {0.15f, 0.3f};
    fire.main.startColor = {kFire, kDeepFire};
    fire.main.gravityModifier = -0.2f;
    fire.main.simulationSpace = ParticleMain::Space::World;
    fire.main.stopAction = ParticleMain::StopAction::Destroy;
    fire.emission.rateOverTime = 0;
    fire.emission.bursts = {{.time = 0, .count = 6}};
    fire.shape.type = ParticleShape::Type::Cone;
    fire.shape.angle = 8;
    fire.shape.radius = 0.02f;
    fire.sizeOverLifetime.enabled = true;
    // Each puff grows from 0.6 to 2.5 times its starting size, so the flame widens away from the
    // nozzle.
    fire.sizeOverLifetime.size = Curve::Linear(0, 0.6f, 1, 2.5f);
    fire.colorOverLifetime.enabled = true;
    flame.SetActive(false);
    return fire;
}

BoxCollider& FlameReach(Object& model, Vec3 muzzle) {
    Object& reach = model.OwnerScene().CreateObject("Flame Reach", &model);
    reach.tag = kFireTag;
    // A box is placed by its centre, so it goes half a length ahead to start at the muzzle. For
    // the flamethrower's muzzle at z 0.72 the centre is at 2.72 and the volume runs from 0.72 to
    // 4.72.
    reach.transform.SetLocalPosition(muzzle + Vec3{0, 0, kFlameLength / 2});
    auto& volume = reach.Add<BoxCollider>(Vec3{kFlameWidth, kFlameWidth, kFlameLength});
    // A trigger reports what it overlaps without pushing it away.
    volume.SetTrigger(true);
    return volume;
}

BoxCollider& BladeReach(Object& model, Vec3 tip) {
    Object& reach = model.OwnerScene().CreateObject("Blade Reach", &model);
    reach.tag = kMeleeTag;
    // Centre and length together make the box run from the model's origin to 0.5 past the tip.
    // With the knife's tip at z 0.29, the centre is 0.145 + 0.25 = 0.395 and the length 0.79, so
    // it covers 0 to 0.79. This holds for a blade that points along z.
    reach.transform.SetLocalPosition(tip * 0.5f + Vec3{0, 0, kBladeReach / 2});
    auto& volume = reach.Add<BoxCollider>(Vec3{0.2f, 0.2f, tip.z + kBladeReach});
    volume.SetTrigger(true);
    return volume;
}

}  // namespace Wavebreak::ArsenalEffects

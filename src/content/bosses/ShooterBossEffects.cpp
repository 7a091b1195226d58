/*
 * Builds the shots of the ranged bosses: bolts as particles, and the eye shot as a physical body.
 * The beam and the turret share one emitter setup, in which a bolt ends at its first hit and the
 * collision is reported to the ParticleCol beside it. Both attach to a given object and return a
 * system that waits to be played. The eye shot is a template holding three more, for flight,
 * splash and flash, which it hands to its projectile script. Sound clips sit in function statics,
 * so each is made once and shared.
 */
#include "content/bosses/ShooterBossEffects.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/effects/OneShotBurst.h"
#include "engine/scene/Layers.h"
#include "world/bosses/GlimmoProjectileScript.h"
#include "world/bosses/ParticleCol.h"
#include "world/player/BossTargets.h"

namespace Wavebreak::ShooterBossEffects {

using namespace Engine;

namespace {

// The beam: a quick pair of long fast bolts from each eye.
constexpr float kBeamSeconds = 0.2f;
// The pair leaves at 0 and 0.1 s, inside the beam's 0.2 s duration; more bolts or a wider gap need
// a longer duration.
constexpr float kBeamGap = 0.1f;
constexpr int kBeamBolts = 2;
constexpr float kBeamSpeed = 34;
constexpr float kBeamSize = 0.35f;
// The tracer: slow enough to be seen coming and stepped around.
constexpr float kTracerSpeed = 22;
constexpr float kTracerSize = 0.5f;
// A stretched bolt is its size times this plus this share of its speed long, metres.
constexpr float kBoltLength = 2;
// A beam bolt is 0.35 * 2 + 34 * 0.1 = 4.1 m long, a tracer 0.5 * 2 + 22 * 0.1 = 3.2 m.
constexpr float kBoltStretch = 0.1f;
// Seconds, which also caps the reach: about 51 m for the beam and 33 m for a tracer.
constexpr float kBoltLifetime = 1.5f;
constexpr float kHitRadius = 0.12f;
// The eye shot.
constexpr float kShotMass = 2.5f;  // a launch of 2000 N over one step gives it 16 m/s
constexpr float kShotRadius = 0.3f;
constexpr float kShotLifetime = 8;

/// A positioned voice for a shot's sound, played by the boss's own shot.
void Voice(Object& at, ClipRef sound, bool onShow) {
    AudioSource& voice = at.Add<AudioSource>();
    voice.clip = std::move(sound);
    // True suits an object created at the moment of its sound, such as the muzzle flash; with
    // false the voice waits for a call to play.
    voice.playOnEnable = onShow;
    voice.spatialBlend = 1;
}

// What beam and turret have in common. Emission is left at zero, so the caller adds bursts or
// emits by hand.
ParticleSystem& Emitter(Object& at, Color core, Color glow) {
    ParticleSystem& system = at.Add<ParticleSystem>();
    system.main.looping = false;
    system.main.playOnAwake = false;
    system.main.startColor = {core, glow};
    system.main.startLifetime = kBoltLifetime;
    // Bolts already in flight keep their course when the boss turns.
    system.main.simulationSpace = ParticleMain::Space::World;
    system.emission.rateOverTime = 0;
    system.rendering.mode = ParticleRendering::Mode::Stretched;
    system.rendering.lengthScale = kBoltLength;
    system.rendering.velocityScale = kBoltStretch;
    system.collision.enabled = true;
    // Leaves out the boss layer, so that bolts starting at the boss's body don't end on its own
    // collider.
    system.collision.layerMask = Layers::kDefaultQueryMask & ~Layers::Bit(BossTargets::kBossLayer);
    system.collision.radius = kHitRadius;
    // Takes the whole lifetime at the first contact, so a bolt can't bounce on and hit again.
    system.collision.lifetimeLoss = 1;
    // Without these messages ParticleCol would hear of no hit.
    system.collision.sendCollisionMessages = true;
    at.Add<ParticleCol>();
    return system;
}

/// Bits that fly off where something lands or launches.
ParticleSystem& Sparks(Object& at, int count, float speed, Color a, Color b) {
    return OneShotBurst{.count = count,
                        .lifetime = {0.2f, 0.5f},
                        .speed = {speed * 0.4f, speed},
                        .size = {0.08f, 0.2f},
                        .color = {a, b},
                        .gravity = 0.6f,
                        .shape = ParticleShape::Type::Hemisphere,
                        .radius = 0.1f}
        .AddTo(at);
}

}  // namespace

ParticleSystem& EyeBeam(Object& at, Color core, Color glow) {
    ParticleSystem& beam = Emitter(at, core, glow);
    static const ClipRef zap = ZapSound();
    Voice(at, zap, false);
    beam.main.duration = kBeamSeconds;
    beam.main.startSpeed = kBeamSpeed;
    beam.main.startSize = kBeamSize;
    // One bolt per cycle, two cycles, 0.1 s apart.
    beam.emission.bursts = {{.time = 0, .count = 1, .cycles = kBeamBolts, .interval = kBeamGap}};
    beam.shape.type = ParticleShape::Type::Cone;
    beam.shape.angle = 1;
    beam.shape.radius = 0.02f;
    return beam;
}

ParticleSystem& TurretStream(Object& at, Color core, Color glow) {
    ParticleSystem& turret = Emitter(at, core, glow);
    static const ClipRef crack = TracerSound();
    Voice(at, crack, false);
    // Sets neither a rate nor a burst: tracers have to be emitted by the code that fires the
    // turret.
    turret.main.startSpeed = kTracerSpeed;
    turret.main.startSize = kTracerSize;
    // With no shape there is no spread, so the aim is the direction of the object itself.
    turret.shape.enabled = false;
    // The flash plays with the turret at each shot; the sparks wait for the tracer to land.
    Object& flash = at.OwnerScene().CreateObject("Muzzle Flash", &at);
    Sparks(flash, 10, 4, core, glow).main.playOnAwake = false;
    Object& landing = at.OwnerScene().CreateObject("Tracer Sparks", &at);
    // The count is 0 because these sparks have no burst of their own; the sub-emitter below asks
    // for 12 at each landing.
    ParticleSystem& sparks = Sparks(landing, 0, 5, core, glow);
    sparks.main.playOnAwake = false;
    // Holds a plain pointer to the sparks, which live on a child of the same object; removing that
    // child alone would leave it dangling.
    turret.subEmitters = {{.system = &sparks, .trigger = ParticleSubEmitter::Trigger::Collision, .count = 12}};
    return turret;
}

Template EyeShotTemplate() {
    const Color core = Color::Hex(0xE8FFB0), glow = Color::Hex(0x5CFF2E);
    Template flight{"Eye Shot Flight", [core, glow](Object& root) {
                        ParticleSystem& ball = root.Add<ParticleSystem>();
                        ball.main.startLifetime = 0.25f;
                        // The bits don't fly: 40 a second living 0.25 s keep about ten overlapping
                        // at once, which reads as one glowing ball.
                        ball.main.startSpeed = 0;
                        ball.main.startSize = {0.55f, 0.75f};
                        ball.main.startColor = {core, glow};
                        ball.emission.rateOverTime = 40;
                        ball.shape.type = ParticleShape::Type::Sphere;
                        ball.shape.radius = 0.08f;
                        ball.sizeOverLifetime.enabled = true;
                        Object& trail = root.OwnerScene().CreateObject("Glow Trail", &root);
                        ParticleSystem& wake = trail.Add<ParticleSystem>();
                        wake.main.startLifetime = {0.5f, 0.9f};
                        wake.main.startSpeed = {0, 0.4f};
                        wake.main.startSize = {0.2f, 0.35f};
                        wake.main.startColor = {glow, glow.WithAlpha(0.5f)};
                        wake.main.simulationSpace = ParticleMain::Space::World;
                        wake.emission.rateOverTime = 0;
                        // Emits by distance, ten bits a metre, so the trail is equally dense at
                        // any speed and stops growing when the shot stands still.
                        wake.emission.rateOverDistance = 10;
                        wake.shape.type = ParticleShape::Type::Sphere;
                        wake.shape.radius = 0.12f;
                        wake.sizeOverLifetime.enabled = true;
                        wake.colorOverLifetime.enabled = true;
                    }};
    Template impact{"Eye Shot Splash", [core, glow](Object& root) { Sparks(root, 40, 7, core, glow); }};
    Template muzzle{"Eye Shot Flash", [core, glow](Object& root) {
                        Sparks(root, 16, 3, core, glow);
                        static const ClipRef spit = SpitSound();
                        Voice(root, spit, true);
                    }};
    // The three templates are captured by value, since the builder runs after this function has
    // returned.
    return {"Skull Eye Shot", [flight, impact, muzzle](Object& root) {
                Rigidbody& body = root.Add<Rigidbody>();
                body.mass = kShotMass;
                // Without gravity the shot flies straight along its launch.
                body.useGravity = false;
                root.layer = Layers::kIgnoreRaycast;
                // A trigger reports what it touches without pushing it or being deflected.
                root.Add<SphereCollider>(kShotRadius).SetTrigger(true);
                auto& shot = root.Add<GlimmoProjectileScript>();
                shot.projectileParticle = flight;
                shot.impactParticle = impact;
                shot.muzzleParticle = muzzle;
                shot.lifetime = kShotLifetime;
            }};
}

}  // namespace Wavebreak::ShooterBossEffects

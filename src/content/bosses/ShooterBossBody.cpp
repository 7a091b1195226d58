// Stand-in for the shared boss body until it can be reused.
#include "content/bosses/ShooterBossRig.h"
#include "content/theme/Widget.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Math.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "services/effects/Billboard.h"
#include "world/enemies/EnemyGait.h"
#include "world/player/BossTargets.h"

namespace Wavebreak {

using namespace Engine;

namespace {

constexpr float kCapsuleShare = 0.2f;
// Metres from the top of the head to the health bar; the reward text floats at twice that. A boss
// 2 m tall has its bar at 2.45 m and the text at 2.9 m.
constexpr float kBarAbove = 0.45f;

// The half turn sits on a child, so that turning the billboard itself doesn't overwrite it.
Object& FacingCanvas(Object& billboard) {
    Object& canvas = billboard.OwnerScene().CreateObject("Canvas", &billboard);
    canvas.transform.SetLocalRotation(Euler(0, 180, 0));
    return canvas;
}

// A single puff that waits to be played: no steady emission, just `count` bits at time 0. Speed
// and size range from half the given value to the whole, so a speed of 5 gives 2.5 to 5. World
// space leaves flying bits behind when the boss moves on.
ParticleSystem& Burst(Object& owner, Vec3 at, int count, float speed, float size, Color a, Color b) {
    owner.transform.SetLocalPosition(at);
    ParticleSystem& burst = owner.Add<ParticleSystem>();
    burst.main.looping = false;
    burst.main.playOnAwake = false;
    burst.main.duration = 0.2f;
    burst.main.startLifetime = {0.35f, 0.8f};
    burst.main.startSpeed = {speed * 0.5f, speed};
    burst.main.startSize = {size * 0.5f, size};
    burst.main.startColor = {a, b};
    burst.main.gravityModifier = 1;
    burst.main.simulationSpace = ParticleMain::Space::World;
    burst.emission.rateOverTime = 0;
    burst.emission.bursts = {{.time = 0, .count = static_cast<float>(count)}};
    burst.shape.type = ParticleShape::Type::Sphere;
    burst.shape.radius = 0.3f;
    burst.sizeOverLifetime.enabled = true;
    return burst;
}

}  // namespace

void BuildShooterBossBody(Object& root, ShooterBoss boss) {
    const EnemyLook& look = ShooterBossLookOf(boss);
    const ShooterBossRig& made = ShooterBossRigOf(boss);
    const float height = look.body.height;
    root.tag = "Enemy";
    root.layer = BossTargets::kBossLayer;
    Scene& scene = root.OwnerScene();
    Burst(scene.CreateObject("Hit Effect", &root), {0, height * 0.7f, 0.3f}, 26, 5, 0.3f, Color::Hex(0xFFF4C2),
          Color::Hex(0xFF8A3D));
    // The look's colours are indexed by Paint without a range check, so the list must reach both
    // Skin and Top.
    Burst(scene.CreateObject("Death Effect", &root), {0, height * 0.5f, 0}, 90, 7, 0.4f,
          look.colors[static_cast<size_t>(Paint::Skin)], look.colors[static_cast<size_t>(Paint::Top)]);
    Object& reward = scene.CreateObject("Reward Text", &root);
    reward.transform.SetLocalPosition({0, height + kBarAbove * 2, 0});
    reward.Add<Billboard>();
    Widget::InWorld(FacingCanvas(reward), {420, 110}, 2.4f).Text("Amount", "", 72).Tint(Palette::kGold);
    // Hidden last, once its canvas and text are in place; whoever shows the reward has to activate
    // it.
    reward.SetActive(false);

    // Creates the bone objects under the root before the animator and the skinned renderer that
    // work on them are added.
    made.rig.skeleton->BuildObjects(root);
    // One material serves every shooter boss, so a change to it would show on all of them.
    static const std::shared_ptr<Material> material = std::make_shared<Material>();
    MeshRenderer& renderer = root.Add<MeshRenderer>(made.mesh, material);
    Animator& animator = root.Add<Animator>(made.rig.graph, made.rig.skeleton);
    // The clips must not move the root; its position is left to the boss's steering.
    animator.applyRootMotion = false;
    // Ties the renderer's bones to the animator, so that the mesh follows the pose.
    animator.AddSkin<&MeshRenderer::bones>(renderer);

    Object& bar = scene.CreateObject("Health Bar", &root);
    bar.transform.SetLocalPosition({0, height + kBarAbove, 0});
    bar.Add<Billboard>();
    Widget::InWorld(FacingCanvas(bar), {200, 24}, 2.4f).Progress("Health", Palette::kRed).Stretch();

    // Centred at half the height, so the capsule stands on the root's origin: a 2 m boss gets a
    // radius of 0.4 m and a centre at 1 m.
    root.Add<CapsuleCollider>(height * kCapsuleShare, height, Axis::Y, Vec3{0, height / 2, 0});
    Rigidbody& body = root.Add<Rigidbody>();
    // Kinematic and without gravity, so that forces and falling don't compete with the code that
    // moves the boss.
    body.isKinematic = true;
    body.useGravity = false;
    AudioSource& voice = root.Add<AudioSource>();
    // Silent until a sound is played on it, and fully positional.
    voice.playOnEnable = false;
    voice.spatialBlend = 1;
    EnemyGait& gait = root.Add<EnemyGait>();
    gait.walkSpeed = kEnemyWalkSpeed;
    gait.runSpeed = kEnemyRunSpeed;
}

}  // namespace Wavebreak

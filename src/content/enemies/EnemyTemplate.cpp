#include "content/enemies/EnemyLooks.h"
#include "content/enemies/EnemyRig.h"
#include "content/theme/Widget.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Math.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/effects/OneShotBurst.h"
#include "services/effects/Billboard.h"
#include "world/enemies/Enemy.h"
#include "world/enemies/EnemyGait.h"

namespace Wavebreak {

using namespace Engine;

namespace {

constexpr float kBodyMass = 70;
// Close enough that a swing seems to land on the hero, who stands a body's width away.
constexpr int kReach = 2;
constexpr float kCapsuleShare = 0.22f;  // the capsule's radius as a share of the body's height
constexpr float kBarAbove = 0.35f;      // metres between the crown and the health bar
constexpr Vec2 kBarSize{200, 24};
constexpr float kBarWidth = 0.9f;
constexpr Vec2 kRewardSize{420, 110};
constexpr float kRewardWidth = 1.8f;
constexpr float kRewardFont = 72;

/// A canvas under a billboard, turned to be read from the camera the billboard points at.
Object& FacingCanvas(Object& billboard) {
    Object& canvas = billboard.OwnerScene().CreateObject("Canvas", &billboard);
    canvas.transform.SetLocalRotation(Euler(0, 180, 0));
    return canvas;
}

/// A burst of `count` bits in the colours given, thrown out from `at` and falling, played by the enemy when hit or
/// killed.
void Burst(Object& owner, Vec3 at, int count, float speed, float size, Color a, Color b) {
    owner.transform.SetLocalPosition(at);
    OneShotBurst{.count = count,
                 .lifetime = {0.35f, 0.8f},
                 .speed = {speed * 0.5f, speed},
                 .size = {size * 0.5f, size},
                 .color = {a, b},
                 .gravity = 1,
                 .radius = 0.15f,
                 .playOnAwake = false}
        .AddTo(owner);
}

}  // namespace

void AddEnemyEffects(Object& root, const EnemyLook& look) {
    const float chest = look.body.height * 0.7f;
    const Color skin = look.colors[static_cast<size_t>(Paint::Skin)];
    const Color top = look.colors[static_cast<size_t>(Paint::Top)];
    Scene& scene = root.OwnerScene();
    Burst(scene.CreateObject("Hit Effect", &root), {0, chest, 0.15f}, 22, 4, 0.2f, Color::Hex(0xFFF4C2),
          Color::Hex(0xFF8A3D));
    Burst(scene.CreateObject("Death Effect", &root), {0, chest * 0.7f, 0}, 48, 5, 0.22f, skin, top);
    Object& reward = scene.CreateObject("Reward Text", &root);
    reward.transform.SetLocalPosition({0, look.body.height + kBarAbove * 2, 0});
    reward.Add<Billboard>();
    Widget::InWorld(FacingCanvas(reward), kRewardSize, kRewardWidth)
        .Text("Amount", "", kRewardFont)
        .Tint(Palette::kGold);
    reward.SetActive(false);
}

void AddEnemyHealthBar(Object& root, const EnemyLook& look, float width) {
    Object& bar = root.OwnerScene().CreateObject("Health Bar", &root);
    bar.transform.SetLocalPosition({0, look.body.height + kBarAbove, 0});
    bar.Add<Billboard>();
    Widget::InWorld(FacingCanvas(bar), kBarSize, width).Progress("Health", Palette::kRed).Stretch();
}

Rigidbody& AddEnemyBody(Object& root, const EnemyLook& look, float capsuleShare) {
    const float height = look.body.height;
    root.Add<CapsuleCollider>(height * capsuleShare, height, Axis::Y, Vec3{0, height / 2, 0});
    AudioSource& voice = root.Add<AudioSource>();
    voice.playOnEnable = false;
    voice.spatialBlend = 1;
    return root.Add<Rigidbody>();
}

void BuildEnemy(Object& root, eEnemyType type) {
    const EnemyLook& look = EnemyLookOf(type);
    root.tag = "Enemy";
    AddEnemyEffects(root, look);
    DressEnemyModel(root, type);
    AddEnemyHealthBar(root, look, kBarWidth);
    Rigidbody& body = AddEnemyBody(root, look, kCapsuleShare);
    body.mass = kBodyMass;
    body.constraints = Constraints::FreezeRotation;
    Enemy& enemy = root.Add<Enemy>();
    enemy.type = type;
    enemy.attackDistance = kReach;
    EnemyGait& gait = root.Add<EnemyGait>();
    gait.walkSpeed = kEnemyWalkSpeed;
    gait.runSpeed = kEnemyRunSpeed;
}

}  // namespace Wavebreak

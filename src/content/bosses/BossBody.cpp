#include "content/bosses/BossRig.h"
#include "engine/physics/Rigidbody.h"
#include "world/enemies/EnemyGait.h"
#include "world/player/BossTargets.h"

namespace Wavebreak {

using namespace Engine;

namespace {

constexpr float kCapsuleShare = 0.2f;  // the capsule's radius as a share of the body's height
constexpr float kBarWidth = 2.4f;

void AddBody(Object& root, const EnemyLook& look) {
    // Moved by its own steering; kinematic so that the move carries the collider and pushes the hero aside.
    Rigidbody& body = AddEnemyBody(root, look, kCapsuleShare);
    body.isKinematic = true;
    body.useGravity = false;
}

}  // namespace

void BuildBossBody(Object& root, BossKind kind) {
    const BossRig& made = BossRigOf(kind);
    BuildBossBody(root, BossLookOf(kind), made.rig, made.mesh);
}

void BuildBossBody(Object& root, const EnemyLook& look, const EnemyRig& rig, const std::shared_ptr<Mesh>& mesh) {
    root.tag = "Enemy";
    root.layer = BossTargets::kBossLayer;
    AddEnemyEffects(root, look);
    DressModel(root, rig, mesh);
    AddEnemyHealthBar(root, look, kBarWidth);
    AddBody(root, look);
    EnemyGait& gait = root.Add<EnemyGait>();
    gait.walkSpeed = kEnemyWalkSpeed;
    gait.runSpeed = kEnemyRunSpeed;
}

}  // namespace Wavebreak

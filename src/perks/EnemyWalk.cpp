/*
 * Reaches enemies for the perks, either all those under one container or the one behind a
 * collider. The kill helper builds on the collider lookup.
 */
#include "perks/EnemyWalk.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneManager.h"
#include "world/enemies/Enemy.h"

namespace Wavebreak {

namespace {

constexpr const char* kContainer = "Enemy Container";

}  // namespace

void ForEveryEnemy(const std::function<void(Enemy&)>& effect) {
    Object* container = Scenes::Active().Find(kContainer);
    if (!container) return;
    for (size_t i = 0; i < container->ChildCount(); ++i)
        if (Enemy* enemy = container->Child(i).Get<Enemy>()) effect(*enemy);
}

Enemy* EnemyOf(const Collider& other) {
    // The collider's own object is tried before its rigidbody's, so a hit on a body part without
    // an `Enemy` still finds one on the body's object.
    if (Enemy* own = other.Owner().Get<Enemy>()) return own;
    const Rigidbody* body = other.AttachedRigidbody();
    return body ? body->Owner().Get<Enemy>() : nullptr;
}

void KillEnemyOf(const Collider& other) {
    if (Enemy* enemy = EnemyOf(other)) enemy->GetDamage(enemy->Health());
}

}  // namespace Wavebreak

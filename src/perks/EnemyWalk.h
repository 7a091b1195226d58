#pragma once

#include <functional>

namespace Engine {
class Collider;
}

namespace Wavebreak {

class Enemy;

/// Applies `effect` to the `Enemy` of every child of the scene object "Enemy Container", by index while the index
/// is below the container's current number of children: the wave enemies there at that moment. Bosses and
/// parasites live elsewhere and are left alone.
void ForEveryEnemy(const std::function<void(Enemy&)>& effect);

/// The enemy that a contact or trigger collider belongs to, or null.
Enemy* EnemyOf(const Engine::Collider& other);

/// Kills the enemy that `other` belongs to with a paying death, if any: a blow of all its health.
void KillEnemyOf(const Engine::Collider& other);

}  // namespace Wavebreak

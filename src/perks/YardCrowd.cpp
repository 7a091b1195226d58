/*
 * Waits, frame by frame, until the spawner has a player and at least one template, then places a
 * ring of enemies once and enters them in the spawner's own list.
 */
#include "perks/YardCrowd.h"

#include <cmath>
#include <numbers>

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "world/enemies/Enemy.h"
#include "world/enemies/EnemySpawner.h"

namespace Wavebreak {

void YardCrowd::OnUpdate() {
    if (gathered) return;
    EnemySpawner* waves = Get<EnemySpawner>();
    if (!waves || !waves->player || waves->_enemyTemplates.empty()) return;
    // Set before Gather, so there is a single attempt, even when TargetObject yields no hero.
    gathered = true;
    Gather();
}

void YardCrowd::Gather() {
    EnemySpawner& waves = *Get<EnemySpawner>();
    const Object* hero = TargetObject(waves.player.Get());
    if (!hero) return;
    const Vec3 centre = hero->transform.Position();
    const float ring = radius * hero->transform.LocalScale().x;
    for (int i = 0; i < count; ++i) {
        // With a count of 4 the angles are 0, 90, 180 and 270 degrees.
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(count);
        const Vec3 at = centre + Vec3{std::cos(angle) * ring, 0, std::sin(angle) * ring};
        // Templates are dealt in turn: with three of them, the fourth enemy takes the first again.
        const Template& source = waves._enemyTemplates[static_cast<size_t>(i) % waves._enemyTemplates.size()];
        Object& made = Owner().OwnerScene().Instantiate(source, at, kIdentity);
        if (waves.container) made.SetParent(waves.container.Get(), true);
        if (Enemy* enemy = made.Get<Enemy>()) {
            waves.allEnemies.push_back(enemy);
            enemy->SetData(waves.player.Get(), waves);
            // Written after SetData, so that the crowd's own damage has the last word.
            enemy->_damage = damage;
        }
    }
}

}  // namespace Wavebreak

/*
 * Runs two endless routines: one waits and spawns batches near the hero, the other removes distant
 * enemies out of view. `SetPlayer` starts them, and the enable and disable calls restart and stop
 * them as a pair. Each spawned enemy is listed in `allEnemies` and gets this spawner through
 * `SetData`, which raises the live count; its `Death` lowers the count and calls `RemoveEnemy`. So
 * the list can change during any loop that kills.
 */
#include "world/enemies/EnemySpawner.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "services/profile/PlayerUpdate.h"
#include "world/Finish.h"
#include "world/enemies/Enemy.h"
#include "world/enemies/EnemyWaves.h"

namespace Wavebreak {

namespace {

constexpr float kFarClearTick = 0.2f;
constexpr const char* kContainerName = "Enemy Container";

/// The first skinned mesh on the enemy or below it.
const MeshRenderer* SkinnedMeshOf(const Object& enemy) {
    // Enemies carry their model on their own object; only others need the search, which allocates.
    if (const auto* own = enemy.Get<MeshRenderer>(); own && !own->bones.empty()) return own;
    for (const MeshRenderer* renderer : enemy.GetAllInChildren<MeshRenderer>(true))
        if (!renderer->bones.empty()) return renderer;
    // Null tells `ClearOneFarEnemy` that there is no mesh to look for, so distance alone decides.
    return nullptr;
}

}  // namespace

void EnemySpawner::OnStart() {
    container = &Owner().OwnerScene().CreateObject(kContainerName);
    selectedSkin = PlayerUpdate::SelectedSkin();
    // Other skins keep the cap that the scene has set.
    if (WaveTitan()) _maxEnemyCount = EnemyWaves::TitanCap(SceneName());
}

std::string_view EnemySpawner::SceneName() const {
    return Owner().OwnerScene().Name();
}

bool EnemySpawner::WaveTitan() const {
    return EnemyWaves::IsWaveTitan(selectedSkin);
}

void EnemySpawner::SetPlayer(IEnemyTarget* hero) {
    player = hero;
    // The routines choose their timing by `selectedSkin`, which `OnStart` fills in, so the skin's
    // own rules apply only when `OnStart` has run before this.
    StartRoutines();
}

void EnemySpawner::StartRoutines() {
    spawn = StartRoutine(SpawnEnemies());
    if (!EnemyWaves::ClearsFarEnemies(SceneName(), WaveTitan())) return;
    destroyFarEnemies = StartRoutine(DestroyFarEnemies());
    farClearStarted = true;
}

void EnemySpawner::DisableSpawnEnemy() {
    StopRoutine(spawn);
    // The handle is stopped only if the clean-up has ever been started; in scenes without it the
    // flag stays false.
    if (farClearStarted) StopRoutine(destroyFarEnemies);
}

void EnemySpawner::EnableSpawnEnemy() {
    if (Finish::IsBossActived()) return;
    // A routine still running would lose its handle and go on past any later stop, into the boss fight.
    DisableSpawnEnemy();
    StartRoutines();
}

Routine EnemySpawner::SpawnEnemies() {
    // Read once when the routine starts, so a new game level changes the wait only after a
    // restart. The batch size is read afresh for each batch.
    const float wait = static_cast<float>(EnemyWaves::WaitSeconds(SceneName(), WaveTitan(), PlayerUpdate::GameLvl));
    while (true) {
        // The wait comes first, so no enemies appear at the moment the hero is set.
        co_await WaitForSeconds{wait};
        if (currentEnemyCount < _maxEnemyCount) SpawnBatch();
    }
}

void EnemySpawner::SpawnBatch() {
    // One point serves the whole batch, so its enemies all start in the same place.
    const Vec3 point = FindNearestPoint();
    const int bound = EnemyWaves::BatchBound(SceneName(), WaveTitan(), PlayerUpdate::GameLvl);
    // The upper bound is left out: a bound of 5 draws 1 to 4. With a cap of 20 and 18 alive, the
    // batch is cut to at most 2.
    const int count = std::min(Random::Range(1, bound), _maxEnemyCount - currentEnemyCount);
    for (int i = 0; i < count; ++i) SpawnOne(point);
}

void EnemySpawner::SpawnOne(Vec3 point) {
    if (_enemyTemplates.empty()) return;
    const Template& source =
        _enemyTemplates[static_cast<size_t>(Random::Range(0, static_cast<int>(_enemyTemplates.size())))];
    Object& made = Owner().OwnerScene().Instantiate(source, point, kIdentity);
    // The second argument keeps the world place, so the enemy stays at the spawn point under its
    // new parent.
    if (container) made.SetParent(container.Get(), true);
    Enemy* enemy = made.Get<Enemy>();
    if (!enemy) return;
    // Listed before `SetData` counts it, so the enemy is in both books by the time the call
    // returns.
    allEnemies.push_back(enemy);
    enemy->SetData(player.Get(), *this);
}

Vec3 EnemySpawner::FindNearestPoint() const {
    const Object* hero = TargetObject(player.Get());
    if (!hero || waypoints.empty()) {
        Log::Error("Player or targets are not set or the target list is empty.");
        return Vec3{0};
    }
    const Vec3 from = hero->transform.Position();
    const EnemyWaves::Window window = EnemyWaves::SpawnWindow(SceneName(), EnemyWaves::IsSpawnTitan(selectedSkin));
    // In scenes that ask for it, only points with a greater z than the hero's are considered.
    const bool ahead = EnemyWaves::NeedsPointAhead(SceneName());
    const Object* best = nullptr;
    float bestDistance = kInfinity;
    for (const Ref<Object>& each : waypoints) {
        const Object* point = each.Get();
        if (!point) continue;
        const Vec3 at = point->transform.Position();
        const float d = Distance(at, from);
        // Both window limits are included. With a window of 20 to 50 and points at 15, 30 and 40
        // m, the one at 30 wins; of two equally near points the earlier one stays.
        if (d < window.min || d > window.max || (ahead && at.z <= from.z) || d >= bestDistance) continue;
        best = point;
        bestDistance = d;
    }
    if (!best) {
        Log::Warning("No valid target found within the specified distance range.");
        return Vec3{0};
    }
    return best->transform.Position();
}

void EnemySpawner::RemoveEnemy(Enemy* enemy) {
    // `Death` calls this before destroying the object, so the reference still leads to the enemy
    // and the comparison finds it.
    std::erase_if(allEnemies, [enemy](const Ref<Enemy>& each) { return each.Get() == enemy; });
}

void EnemySpawner::DestroyAllEnemies() {
    // Each `Death` erases its enemy from `allEnemies`, which would upset a loop over that list, so
    // the loop runs over a copy.
    const std::vector<Ref<Enemy>> copy = allEnemies;
    for (const Ref<Enemy>& each : copy)
        if (Enemy* enemy = each.Get()) enemy->Death(false);
}

Routine EnemySpawner::DestroyFarEnemies() {
    while (true) {
        co_await WaitForSeconds{kFarClearTick};
        // One enemy per 0.2 s tick means at most about five removals a second, spreading the work
        // over many frames.
        ClearOneFarEnemy();
    }
}

void EnemySpawner::ClearOneFarEnemy() {
    const Object* hero = TargetObject(player.Get());
    if (!hero) return;
    const float limit = EnemyWaves::ClearDistance(SceneName(), WaveTitan());
    for (const Ref<Enemy>& each : allEnemies) {
        Enemy* enemy = each.Get();
        if (!enemy) continue;
        const MeshRenderer* mesh = SkinnedMeshOf(enemy->Owner());
        // An enemy in any camera's view stays, however far away it is.
        if (mesh && Camera::SeenByAny(mesh->WorldBounds())) continue;
        if (Distance(enemy->GetTransform().Position(), hero->transform.Position()) <= limit) continue;
        enemy->Death(false);
        // `Death` has just changed the list being walked, so the loop must end here; the next far
        // enemy waits for the next tick.
        return;
    }
}

}  // namespace Wavebreak

// The finish zone's set-up, its boss, and the touches that start the fight and win.
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "kit/controller/Controller.h"
#include "world/Finish.h"
#include "world/enemies/EnemySpawner.h"
#include "world/finish/IBoss.h"
#include "world/pages/WinPageManager.h"
#include "world/player/Player.h"
#include "world/player/PlayerController.h"

namespace Wavebreak {
namespace {

/// The zone while the boss fights, and after.
constexpr Vec3 kFightZoneSize{6, 3, 6};

// Dropping the height keeps the boss upright; with both points on one vertical line there is no
// direction to face, so the identity is returned.
Quat FacingOnGround(Vec3 from, Vec3 to) {
    Vec3 direction = to - from;
    direction.y = 0;
    return direction == Vec3{0} ? kIdentity : LookRotation(direction);
}

}  // namespace

void Finish::OnCreate() {
    boxCollider = Get<BoxCollider>();
    player = Scenes::FindAnyOf<Player>();
    playerController = Scenes::FindAnyOf<PlayerController>();
    if (Camera* camera = Scenes::FindAnyOf<Camera>()) cameraTransform = &camera->Owner();
    enemySpawner = Scenes::FindAnyOf<EnemySpawner>();
    winPageManager = Scenes::FindAnyOf<WinPageManager>(true);
    // Unscaled time, to match the clock that LogAnalytics subtracts this from.
    startTime = Time::UnscaledNow();
}

void Finish::OnStart() {
    PlaceBoss();
    ResetRunTotals();
}

// Creates one randomly drawn boss beside the zone, along z, and turns it to the hero. With no
// templates, or a template without a boss component, `boss` stays null and StartBossFight opens
// the zone at once.
void Finish::PlaceBoss() {
    if (_bossTemplates.empty()) return;
    const float side = Random::Range(0, 2) == 0 ? kBossOffset : -kBossOffset;
    const Template& source =
        _bossTemplates[static_cast<size_t>(Random::Range(0, static_cast<int>(_bossTemplates.size())))];
    Object& made = Instantiate(source, GetTransform().Position() + Vec3{0, 0, side});
    // IBoss is not itself a Component, so each component is cross-cast to it; if several match,
    // the last one is kept.
    for (Component* each : made.GetAll<Component>())
        if (auto* found = dynamic_cast<IBoss*>(each)) boss = found;
    if (!boss) {
        Log::Warning("the boss template {} has no boss; the zone opens without a fight", source.name);
        return;
    }
    boss->SetFinish(*this);
    if (Player* hero = player.Get())
        made.transform.SetRotation(FacingOnGround(made.transform.Position(), hero->GetTransform().Position()));
}

// The first touch starts the fight and a later one, once the zone is open, wins; touches during
// BossFight or after Won do nothing. The frame check ignores contacts in the frame of a stage
// change, so one arrival cannot both start the fight and win.
void Finish::OnTriggerEnter(Collider& other) {
    Player* hero = other.Owner().Get<Player>();
    if (!hero || hero->IsDead() || Time::FrameCount() == stageFrame) return;
    if (stage == Stage::Waiting)
        StartBossFight();
    else if (stage == Stage::Open)
        Win(*hero);
}

// Moves the zone out of Waiting before anything else, then removes the wave enemies and stops new
// ones so that the boss is met alone.
void Finish::StartBossFight() {
    stage = Stage::BossFight;
    stageFrame = Time::FrameCount();
    if (EnemySpawner* spawner = enemySpawner.Get()) {
        spawner->DestroyAllEnemies();
        spawner->DisableSpawnEnemy();
    }
    SetIsBossActived(true);
    if (BoxCollider* zone = boxCollider.Get()) zone->SetSize(kFightZoneSize);
    IBoss* fighter = boss.Get();
    Player* hero = player.Get();
    if (!fighter || !hero) {
        // No boss to fight: the zone stays on, and the hero wins by touching it again.
        Open();
        return;
    }
    // Off for the length of the fight; BossDeath turns it back on. The branch above returns
    // earlier because its zone must stay touchable.
    if (BoxCollider* zone = boxCollider.Get()) zone->SetEnabled(false);
    fighter->StartDemo(playerController.Get(), *hero);
}

// The stage changes before the collider returns, so no touch can meet the zone while the stage
// still reads BossFight.
void Finish::BossDeath() {
    isBossDead = true;
    Open();
    if (BoxCollider* zone = boxCollider.Get()) zone->SetEnabled(true);
}

void Finish::Open() {
    // Won is final: a boss death reported after the win must not reopen the zone for a second one.
    if (stage == Stage::Won) return;
    stage = Stage::Open;
    stageFrame = Time::FrameCount();
}

}  // namespace Wavebreak

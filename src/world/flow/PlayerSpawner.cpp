/*
 * Places the selected skin's hero and the finish in the level, then connects the hero to the HUD
 * and the enemy waves. Spawn serves the city map, where the hero's point decides the finish's
 * corner, and DesertSpawn serves maps with one fixed point for each. Both pass the new object to
 * TakeHero, which fills `player`. The camera settings reach the camera through that hero, so they
 * do nothing before a spawn has succeeded.
 */
#include "world/flow/PlayerSpawner.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/effects/ContrastBrightness.h"
#include "engine/scene/Object.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Slider.h"
#include "kit/controller/CharacterPeers.h"
#include "kit/controller/Controller.h"
#include "services/profile/PlayerUpdate.h"
#include "services/profile/Skin.h"
#include "world/enemies/EnemySpawner.h"
#include "world/player/Player.h"

namespace Wavebreak {

namespace {

constexpr int kCornerGroup = 0, kTitanGroup = 1;
constexpr int kCornerCount = 4;
constexpr int kTitanFinishFirst = 1, kTitanFinishEnd = 3;
constexpr int kLowBandTop = 5, kMiddleBandTop = 9;
constexpr int kHeroPoint = 0, kFinishPoint = 1;

}  // namespace

Button* PlayerSpawner::PerkButton1() const {
    return perkButton1.Get();
}

Button* PlayerSpawner::PerkButton2() const {
    return perkButton2.Get();
}

Button* PlayerSpawner::PerkButton3() const {
    return perkButton3.Get();
}

Player* PlayerSpawner::Player() const {
    return player.Get();
}

// The partner is 1, 2 or 3 and never 0, so the finish cannot share the hero's corner and the
// result stays within 0 to 3. From corner 2, level 4 gives 3, level 7 gives 0 and level 12 gives
// 1.
int PlayerSpawner::FinishCorner(int heroPoint, int gameLevel) {
    if (heroPoint < 0 || heroPoint >= kCornerCount) return -1;
    const int partner = gameLevel <= kLowBandTop ? 1 : gameLevel <= kMiddleBandTop ? 2 : 3;
    return heroPoint ^ partner;
}

// Gives null for a negative index or one past the last child, so a map without that point can be
// handled by the caller.
Object* PlayerSpawner::Child(int index) const {
    const Object& own = Owner();
    return index >= 0 && static_cast<size_t>(index) < own.ChildCount() ? &own.Child(static_cast<size_t>(index))
                                                                       : nullptr;
}

const Template* PlayerSpawner::HeroTemplate() const {
    const int skin = PlayerUpdate::SelectedSkin();
    // An index outside the list and an empty slot are treated alike: both spawns then stop before
    // creating anything.
    if (skin < 0 || static_cast<size_t>(skin) >= _playerTemplate.size() || !_playerTemplate[skin]) {
        Log::Warning("No hero template for skin {}", skin);
        return nullptr;
    }
    return &_playerTemplate[static_cast<size_t>(skin)];
}

std::pair<Object*, int> PlayerSpawner::SpawnOnRandomPoint(const Template& source, int min, int max) {
    const int index = Random::Range(min, max);
    const Object* group = spawnPointsParent.Get();
    if (!group || index < 0 || static_cast<size_t>(index) >= group->ChildCount()) return {nullptr, -1};
    const Vec3 at = group->Child(static_cast<size_t>(index)).transform.Position();
    // The index goes back with the object because Spawn needs the hero's point to work out the
    // finish's corner.
    return {&Owner().OwnerScene().Instantiate(source, at), index};
}

void PlayerSpawner::Spawn() {
    const bool titan = IsTitan(PlayerUpdate::SelectedSkin());
    spawnPointsParent = Child(titan ? kTitanGroup : kCornerGroup);
    const Template* hero = HeroTemplate();
    if (!hero || !spawnPointsParent) return;
    // For a titan both bounds are 0, which pins the draw to point 0; an ordinary hero may get any
    // child of the corner group.
    const int end = titan ? 0 : static_cast<int>(spawnPointsParent->ChildCount());
    const auto [created, point] = SpawnOnRandomPoint(*hero, 0, end);
    if (!created) return;
    TakeHero(*created);
    if (!_finishTemplate) return;
    if (titan) {
        // The end is exclusive, so this picks point 1 or 2 and leaves the titan's own point 0 out.
        SpawnOnRandomPoint(_finishTemplate, kTitanFinishFirst, kTitanFinishEnd);
        return;
    }
    const int corner = FinishCorner(point, PlayerUpdate::GameLvl);
    // Equal bounds turn the random draw into a fixed choice of this corner. If the group has no
    // such child, no finish is created.
    if (corner >= 0) SpawnOnRandomPoint(_finishTemplate, corner, corner);
}

// The hero's point and template are required, while a missing finish point or template only leaves
// the level without a finish.
void PlayerSpawner::DesertSpawn() {
    const Object* start = Child(kHeroPoint);
    const Object* finish = Child(kFinishPoint);
    const Template* hero = HeroTemplate();
    if (!hero || !start) return;
    TakeHero(Owner().OwnerScene().Instantiate(*hero, start->transform.Position()));
    if (_finishTemplate && finish)
        Owner().OwnerScene().Instantiate(_finishTemplate, finish->transform.Position(), finish->transform.Rotation());
}

void PlayerSpawner::TakeHero(Object& hero) {
    player = hero.Get<Wavebreak::Player>();
    // Without the component there is nothing to connect: the object stays in the scene, but the
    // HUD and the waves are not told of it.
    if (!player) {
        Log::Warning("The hero template '{}' carries no Player", hero.name);
        return;
    }
    player->SetData(_playerHealthSlider.Get(), _gunButton.Get(), _weaponUiData);
    // The waves get their target only after the hero has its HUD data; a scene without a spawner
    // is accepted.
    if (auto* waves = Owner().OwnerScene().FindAnyOf<EnemySpawner>()) waves->SetPlayer(player.Get());
}

// Does nothing unless the hero, its controller and the camera rig all exist.
void PlayerSpawner::ApplyCameraPreset(const CameraPreset& preset) {
    if (!player || !player->Controller) return;
    auto* rig = player->Controller->CameraController.Get();
    if (!rig) return;
    Object& camera = rig->Owner();
    auto* grade = camera.Get<ContrastBrightness>();
    // Added only when absent, so applying another preset overwrites the values instead of stacking
    // a second effect.
    if (!grade) grade = &camera.Add<ContrastBrightness>();
    grade->contrast = preset.contrast;
    grade->brightness = preset.brightness;
    if (auto* lens = camera.Get<Camera>()) lens->farClip = preset.farClip;
}

void PlayerSpawner::CameraDesertSettings() {
    ApplyCameraPreset(kDesertLook);
}

void PlayerSpawner::CameraDesertTitanSettings() {
    ApplyCameraPreset(kDesertTitanLook);
}

}  // namespace Wavebreak

/*
 * Assembles the playable part of a level: the HUD comes first because the minimap, the pause page
 * and the hero spawner all take pieces of it. Enemy waves and loot then go on the starter object,
 * and the hero and finish templates on the spawner object. HUD pieces are found by path, so
 * renaming one in the HUD breaks the link here without a compile error.
 */
#include "content/levels/LevelFlow.h"

#include <utility>

#include <string_view>

#include "content/bosses/Bosses.h"
#include "content/enemies/EnemyRig.h"
#include "content/heroes/PlayableHero.h"
#include "content/hud/Hud.h"
#include "content/levels/FollowCamera.h"
#include "content/levels/LevelPages.h"
#include "content/levels/WeaponPanel.h"
#include "content/loot/FinishGroup.h"
#include "content/loot/LootTemplates.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Slider.h"
#include "services/profile/Skin.h"
#include "world/enemies/EnemySpawner.h"
#include "world/flow/PlayerSpawner.h"
#include "world/loot/LootSpawner.h"
#include "world/player/Player.h"

namespace Wavebreak::LevelBuild {

using namespace Engine;

namespace {

constexpr std::string_view kHealthBarPath = "CharacterUI/HealthPlate/HealthBar";

// Gives null both when the path finds nothing and when the object found has no button.
Button* HudButton(const Object& hud, std::string_view path) {
    const Object* found = hud.Find(path);
    return found ? found->Get<Button>() : nullptr;
}

/// The playable hero of a skin with the game's hero beside the kit character.
Template HeroTemplate(int skin) {
    // The skin is captured by value, since the builder runs later, when the loop that made it is
    // over.
    return {"Hero", [skin](Object& root) {
                BuildPlayableHero(root, skin);
                root.Add<Player>();
            }};
}

void AddPlayerSpawner(Object& spawnerObject, Object& hud) {
    auto& spawner = spawnerObject.Add<PlayerSpawner>();
    // Templates are pushed in skin order, so a template's index is its skin number.
    for (int skin = 0; skin < kSkinCount; ++skin) spawner._playerTemplate.push_back(HeroTemplate(skin));
    const Object* healthBar = hud.Find(kHealthBarPath);
    spawner._playerHealthSlider = healthBar ? healthBar->Get<Slider>() : nullptr;
    spawner._weaponUiData = AddWeaponPanel(hud);
    spawner._gunButton = HudButton(hud, "GameButtons/GunBtn");
    spawner.perkButton1 = HudButton(hud, "GameButtons/PerkBtn1");
    spawner.perkButton2 = HudButton(hud, "GameButtons/PerkBtn2");
    spawner.perkButton3 = HudButton(hud, "GameButtons/PerkBtn3");
}

}  // namespace

void AddLevelFlow(Scene& scene, Object& starter, Object& spawnerObject, int enemyCap, std::vector<Template> bosses) {
    Object& hud = AddLevelHud(scene);
    AddLevelMinimap(hud);
    AddLevelPages(scene, HudButton(hud, "GameButtons/PauseBtn"));
    AddFollowCamera(scene);
    auto& waves = starter.Add<EnemySpawner>();
    waves._enemyTemplates = RegisterEnemyTemplates();
    waves._maxEnemyCount = enemyCap;
    AddPlayerSpawner(spawnerObject, hud);
    auto& loot = starter.Add<LootSpawner>();
    loot.loot = LootTemplates::LootList();
    loot._healthParticle = LootTemplates::HealEffect();
    loot._caseParticle = LootTemplates::CaseEffect();
    // The spawner is used without a null check, so this must come after AddPlayerSpawner, which
    // adds it. The boss list is moved out here and is empty or unspecified afterwards.
    spawnerObject.Get<PlayerSpawner>()->_finishTemplate = FinishGroupTemplate(std::move(bosses));
}

}  // namespace Wavebreak::LevelBuild

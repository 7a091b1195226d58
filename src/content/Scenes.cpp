/*
 * Keeps one table of the game's scenes and feeds it to the engine's scene registry. Registration
 * sets up the input asset, the HUD, the enemy templates and the props first, then walks the table
 * and hands over each row. The name check walks the same table and touches no engine state, so it
 * gives the same answer before and after registration.
 */
#include "content/Scenes.h"

#include <array>

#include "content/camera/CameraYard.h"
#include "content/city/GameScene.h"
#include "content/desert/DesertScenes.h"
#include "content/enemies/EnemyRig.h"
#include "content/enemies/EnemyStage.h"
#include "content/hud/Hud.h"
#include "content/kit/InputAsset.h"
#include "content/props/Props.h"
#include "content/scenes/BossArena.h"
#include "content/scenes/HeroStage.h"
#include "content/scenes/KitYard.h"
#include "content/scenes/Menu.h"
#include "content/scenes/Outpost.h"
#include "content/scenes/PerkYard.h"
#include "content/scenes/Range.h"
#include "content/scenes/TwinRange.h"
#include "engine/scene/SceneManager.h"

namespace Wavebreak {
namespace {

struct SceneEntry {
    int buildIndex;
    std::string_view name;
    void (*build)(Engine::Scene&);
};

// A row here is enough to make a scene both loadable and known to SceneExists. Nothing in these
// loops relies on the rows being in index order.
constexpr std::array kScenes{
    SceneEntry{0, "Menu", BuildMenu},
    SceneEntry{1, "Game", BuildGameScene},
    SceneEntry{2, "DesertScene", BuildDesertScene},
    SceneEntry{3, "DesertTitan", BuildDesertTitan},
    SceneEntry{50, "HeroStage", BuildHeroStage},
    SceneEntry{51, "EnemyStage", BuildEnemyStage},
    SceneEntry{52, "CameraYard", BuildCameraYard},
    SceneEntry{53, "Range", BuildRange},
    SceneEntry{54, "TwinRange", BuildTwinRange},
    SceneEntry{55, "BossArena", BuildBossArena},
    SceneEntry{56, "PerkYard", BuildPerkYard},
    SceneEntry{70, "KitYard", BuildKitYard},
    SceneEntry{60, "Outpost", BuildOutpost},
    SceneEntry{61, "EndlessFloor", BuildEndlessFloor},
};

}  // namespace

void RegisterScenes() {
    RegisterInputAsset();
    RegisterHud();
    RegisterEnemyTemplates();
    RegisterProps();
    for (const SceneEntry& entry : kScenes)
        Engine::Scenes::Register(entry.buildIndex, std::string(entry.name), entry.build);
}

// The match is exact and case-sensitive: "Game" is found, "game" is not.
bool SceneExists(std::string_view name) {
    for (const SceneEntry& entry : kScenes)
        if (entry.name == name) return true;
    return false;
}

}  // namespace Wavebreak

#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"

#include "kit/ai/AIHelper.h"
#include "world/enemies/EnemyStats.h"

namespace Engine {
class Object;
class Scene;
}  // namespace Engine

namespace Halvorn::Brask::Scripts {
class AIController;
}

namespace Wavebreak {

/// One kit AI enemy design: its look, its attack and how it keeps watch.
struct AIEnemyDesign {
    std::string_view name;
    eEnemyType look;
    Halvorn::Brask::Scripts::AIHelper::AttackTypes attack;
    Halvorn::Brask::Scripts::AIHelper::ShootingMethod shooting =
        Halvorn::Brask::Scripts::AIHelper::ShootingMethod::Raycast;
    float attackDistancePercent = 50;
    float rateOfAttack = 0.5f;
    int damage = 5;
    float health = 100;
    bool observer = false;
    bool human = true;
    bool useCovers = false;
    /// The senses it keeps watch with.
    Halvorn::Brask::Scripts::AIHelper::OpponentsDetectionType senses =
        Halvorn::Brask::Scripts::AIHelper::OpponentsDetectionType::All;
};

/// The designs: a rifleman, a gunner firing bullet objects, a rocketeer, a flame-thrower, a brawler, a sentry that
/// stands watch and a hound built on a rig without the humanoid map, which goes by its nose: it notices whoever
/// comes close, from any side, and looks about only once it fights.
std::span<const AIEnemyDesign> AIEnemyDesigns();
const AIEnemyDesign* FindAIEnemyDesign(std::string_view name);

/// Hit-zone colliders with kinematic bodies on the eleven bones the kit's hit zones use, in its order (hips and
/// spine, head, legs, arms), for a humanoid of that height; `parts` gets the bones.
void AddBodyZones(Engine::Object& root, std::vector<Engine::Ref<Engine::Object>>& parts, float height);

/// Builds a kit AI enemy of that design on `root`, a root object of the scene: the model with its two-layer
/// animator, hit zones on its bones, its eyes, its weapon with muzzles or hit boxes, and its attack. Build it
/// before its first frame, inactive when it is to serve as a spawn template.
Halvorn::Brask::Scripts::AIController& BuildAIEnemy(Engine::Object& root, const AIEnemyDesign& design);

}  // namespace Wavebreak

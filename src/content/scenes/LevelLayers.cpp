#include "content/scenes/LevelLayers.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Layers.h"

namespace Wavebreak {
namespace {

// The noise sphere's layer is fixed by the kit; the rest only need to be distinct.
constexpr int kCharacter = 9, kEnemy = 10, kGrass = 11, kNoiseCollider = 12, kHead = 13, kSmoke = 14,
              kMultiplayerCharacter = 15;

}  // namespace

void SetUpLevelLayers(Engine::PhysicsWorld& world) {
    using Engine::Layers::Define;
    Define(kCharacter, "Character");
    Define(kEnemy, "Enemy");
    Define(kGrass, "Grass");
    Define(kNoiseCollider, "Noise Collider");
    Define(kHead, "Head");
    Define(kSmoke, "Smoke");
    Define(kMultiplayerCharacter, "MultiplayerCharacter");
    world.IgnoreLayerCollision(kCharacter, kCharacter);
}

}  // namespace Wavebreak

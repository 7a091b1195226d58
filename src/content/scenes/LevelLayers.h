#pragma once

namespace Engine {
class PhysicsWorld;
}

namespace Wavebreak {

/// The layers the kit's characters, enemies and effects rely on: their names, and the pairs that never collide.
/// Every level runs it when it is built. A character's capsule passes through its own bone colliders, which lie on
/// the same layer.
void SetUpLevelLayers(Engine::PhysicsWorld& world);

}  // namespace Wavebreak

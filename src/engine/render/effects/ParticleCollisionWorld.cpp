#include "engine/render/effects/ParticleCollisionWorld.h"

namespace Engine {

namespace {

const ParticleCollisionWorld* overridden = nullptr;

}  // namespace

const ParticleCollisionWorld* ParticleCollisionWorld::Current() {
    return overridden;
}

void ParticleCollisionWorld::Override(const ParticleCollisionWorld* world) {
    overridden = world;
}

}  // namespace Engine

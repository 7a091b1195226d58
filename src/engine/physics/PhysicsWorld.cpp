/*
 * Publishes the simulation to the rest of the program: the frame loop's physics phase runs one
 * fixed step, and settings go into the shared state, where flags tell later work what to refresh.
 * Construction sets a file-wide pointer, registers with the runtime, then joins components that
 * are already live. Destruction reverses the first two.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/Convert.h"
#include "engine/physics/internal/WorldState.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneManager.h"

namespace Engine {
namespace {

PhysicsWorld* current = nullptr;

bool ValidLayer(int layer) {
    return layer >= 0 && layer < 32;
}

}  // namespace

PhysicsWorld::PhysicsWorld() : state(std::make_unique<Detail::WorldState>()) {
    if (current) Log::Warning("A second physics world replaces the first");
    current = this;
    Runtime::Current().AddSystem(FramePhase::Physics, *this);
    AdoptLiveComponents();
}

void PhysicsWorld::AdoptLiveComponents() {
    // Colliders and bodies that went live before the world existed join it now, in scene order.
    for (Scene* scene : {&Scenes::Active(), &Scenes::Kept()})
        for (Object* root : scene->Roots()) {
            for (Rigidbody* body : root->GetAllInChildren<Rigidbody>())
                if (body->IsLive()) state->Join(*body);
            for (Collider* collider : root->GetAllInChildren<Collider>())
                if (collider->IsLive()) state->Join(*collider);
        }
}

PhysicsWorld::~PhysicsWorld() {
    if (Runtime::Exists()) Runtime::Current().RemoveSystem(*this);
    // A world that has been replaced must leave the newer one's pointer alone.
    if (current == this) current = nullptr;
}

PhysicsWorld* PhysicsWorld::Current() {
    return current;
}

void PhysicsWorld::RunPhase(FramePhase phase, float) {
    if (phase == FramePhase::Physics) Step(Time::kFixedDeltaTime);
}

void PhysicsWorld::Step(float seconds) {
    if (seconds > 0) state->Simulate(seconds);
}

Vec3 PhysicsWorld::Gravity() const {
    return Detail::FromBt(state->world.getGravity());
}

void PhysicsWorld::SetGravity(Vec3 value) {
    state->world.setGravity(Detail::ToBt(value));
    // Bodies hold their own copy of gravity. Marking them makes ApplySettings copy the new value
    // and wake them, so sleeping bodies respond too.
    for (auto& body : state->bodies) body->settingsDirty = true;
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (!ValidLayer(a) || !ValidLayer(b)) {
        Log::Error("IgnoreLayerCollision: layers {} and {} must lie in 0 to 31", a, b);
        return;
    }
    // Both directions are written so that the matrix stays symmetric, which lets
    // GetIgnoreLayerCollision read one side only. Ignoring 3 and 5 clears bit 5 of mask 3 and bit
    // 3 of mask 5; equal layers write the same bit twice.
    for (auto [from, to] : {std::pair{a, b}, std::pair{b, a}}) {
        uint32_t& mask = state->layerMasks[size_t(from)];
        mask = ignore ? mask & ~Layers::Bit(to) : mask | Layers::Bit(to);
    }
    state->refilterAll = true;
    state->pendingChanges = true;
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
    // A layer out of range reads as not ignored.
    return ValidLayer(a) && ValidLayer(b) && !(state->layerMasks[size_t(a)] & Layers::Bit(b));
}

uint32_t PhysicsWorld::CollisionMask(int layer) const {
    return ValidLayer(layer) ? state->layerMasks[size_t(layer)] : 0;
}

void PhysicsWorld::SyncTransforms() {
    state->Sync();
}

}  // namespace Engine

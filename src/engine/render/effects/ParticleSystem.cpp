/*
 * Runs a particle effect as a component: each late update steps the simulation at the owner's pose
 * and then passes on what the step reported. Contacts become collision messages, recorded particle
 * ends feed the sub-emitters, and a finished run carries out its stop action, in that order. The
 * play controls act on this system alone or also on those below its owner, while emitting by hand
 * reaches this one only. Drawing is separate: it turns the current particles into a mesh when a
 * view collects its items.
 */
#include "engine/render/effects/ParticleSystem.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/effects/EffectMaterials.h"
#include "engine/render/effects/ParticleGeometry.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace Engine {

// The simulation, generator, scratch lists and meshes are absent from this list, so a copy gets
// default ones. A new setting declared in this class must be added here, or copies silently take
// its default.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Copyable<ParticleSystem, Renderable>(other),
      ParticleModules(other),
      randomSeed(other.randomSeed),
      subEmitters(other.subEmitters) {}

void ParticleSystem::OnCreate() {
    Reseed();
}

// With `randomSeed` at 0 the seed is drawn from the shared source, which moves that source on; a
// non-zero value restarts the same sequence on each call.
void ParticleSystem::Reseed() {
    random.Seed(randomSeed != 0 ? randomSeed : Random::Source().Next());
}

void ParticleSystem::OnEnable() {
    if (main.playOnAwake) simulation.Play(*this, random);
}

void ParticleSystem::OnDisable() {
    simulation.Stop(true);
}

void ParticleSystem::OnLateUpdate() {
    Simulate(Time::DeltaTime());
}

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) const {
    if (!withChildren) return {const_cast<ParticleSystem*>(this)};
    std::vector<ParticleSystem*> family = Owner().GetAllInChildren<ParticleSystem>();
    if (family.empty() || family.front() != this) family.insert(family.begin(), const_cast<ParticleSystem*>(this));
    return family;
}

EmitterPose ParticleSystem::Pose() const {
    const Transform& transform = GetTransform();
    return {transform.Position(), transform.Rotation()};
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) system->simulation.Play(*system, system->random);
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    for (ParticleSystem* system : Family(withChildren)) system->simulation.Stop(clear);
}

void ParticleSystem::Pause(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) system->simulation.Pause();
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) system->simulation.Clear();
}

void ParticleSystem::Emit(int count) {
    simulation.Emit(*this, count, Pose(), random);
}

void ParticleSystem::EmitAt(Vec3 position, int count) {
    simulation.EmitFrom(*this, count, Pose(), random, position);
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    for (const ParticleSystem* system : Family(withChildren))
        if (system->simulation.IsAlive()) return true;
    return false;
}

void ParticleSystem::Simulate(float deltaTime) {
    // The world's gravity overwrites the module's before each step, so a value set by hand lasts
    // only while there is no current physics world.
    if (const PhysicsWorld* physics = PhysicsWorld::Current()) main.gravity = physics->Gravity();
    contacts.clear();
    // Ends are requested only when there are sub-emitters to read them after the step.
    simulation.RecordEnds(!subEmitters.empty());
    const ParticleCollisionWorld* world = collision.enabled ? ParticleCollisionWorld::Current() : nullptr;
    bool finished = simulation.Step(*this, deltaTime, Pose(), random, world, contacts);
    if (!contacts.empty()) SendCollisions();
    if (!simulation.Ends().empty()) FeedSubEmitters();
    // Kept last because the stop action can deactivate or destroy the owner, and the messages and
    // sub-emitters above still need it.
    if (finished) Finish();
}

void ParticleSystem::FeedSubEmitters() {
    for (const ParticleSubEmitter& sub : subEmitters) {
        ParticleSystem* target = sub.system.Get();
        // A system that names itself is skipped, so the loop below does not emit into the
        // simulation whose ends it is reading.
        if (!target || target == this) continue;
        bool onHits = sub.trigger == ParticleSubEmitter::Trigger::Collision;
        // A particle that ended by collision fires only Collision entries, the others only Death
        // entries. With three ends, two of them collisions, a Collision entry with count 5 makes
        // two calls of 5 particles each.
        for (const ParticleEnd& end : simulation.Ends())
            if (end.collided == onHits) target->EmitAt(end.position, sub.count);
    }
}

void ParticleSystem::Finish() {
    switch (main.stopAction) {
        case ParticleMain::StopAction::None: break;
        case ParticleMain::StopAction::Disable: Owner().SetActive(false); break;
        case ParticleMain::StopAction::Destroy: Destroy(Owner()); break;
    }
}

void ParticleSystem::SendCollisions() {
    // One message per hit object, in the order of the first hits; later hits on it only add to the count.
    groups.clear();
    // Contacts on A, B, A give two groups: A with its first contact and count 2, then B with count
    // 1.
    for (const ParticleContact& contact : contacts) {
        auto same = [&](const CollisionGroup& group) { return group.object.Get() == contact.object; };
        if (auto found = std::find_if(groups.begin(), groups.end(), same); found != groups.end())
            ++found->count;
        else
            groups.push_back({Ref<Object>(contact.object), contact, 1});
    }
    // The owner and the hit objects are held through Refs and tested again in the loop, since a
    // handler called for one group may destroy an object that a later group needs.
    Ref<Object> self(Owner());
    for (const CollisionGroup& group : groups) {
        Object* hit = group.object.Get();
        if (!hit || !self) continue;
        Deliver(*hit, {*this, Owner(), group.first.point, group.first.normal, group.first.velocity, group.count});
        // When the particles hit the system's own object, the call above has already reached its
        // handlers, so a second one would report the same hit twice.
        if (hit != &Owner() && self)
            Deliver(Owner(), {*this, *hit, group.first.point, group.first.normal, group.first.velocity, group.count});
    }
}

void ParticleSystem::Deliver(Object& target, const ParticleCollision& collision) {
    // Handlers may add, remove or destroy components while this runs; the list is taken first and rechecked.
    handlers.clear();
    for (const auto& component : target.Components())
        if (dynamic_cast<ParticleCollisionHandler*>(component.get())) handlers.emplace_back(component.get());
    // Each entry is looked up just before its call, so a component destroyed or switched off by an
    // earlier handler is passed over. The handler interface is not a Component, hence the second
    // cast.
    for (size_t i = 0; i < handlers.size(); ++i) {
        Component* component = handlers[i].Get();
        if (!component || !component->IsLive()) continue;
        if (auto* handler = dynamic_cast<ParticleCollisionHandler*>(component)) handler->OnParticleCollision(collision);
    }
}

void ParticleSystem::CollectDrawItems(const ViewInfo& view, std::vector<DrawItem>& items) {
    // Returning before a mesh is taken keeps an empty system from building geometry.
    if (simulation.Particles().empty()) return;
    const Material* material = rendering.material.get();
    if (!material) {
        if (!fallbackMaterial) fallbackMaterial = EffectMaterials::Particle();
        material = fallbackMaterial.get();
    }
    Mesh& mesh = meshes.Next();
    // Blended quads must be drawn farthest first to mix correctly; for other blend modes the order
    // is not requested.
    bool backToFront = material->blend == Material::Blend::Transparent;
    BuildParticleGeometry(*this, simulation.Particles(), Pose(), {view.position, view.forward}, backToFront,
                          mesh.Edit());
    mesh.RecomputeBounds();
    // The matrix is the identity because the pose already went into the vertices. The item holds
    // plain pointers to the mesh and material, which this system must keep alive until the item is
    // drawn.
    items.push_back({&mesh, material, Mat4{1}, mesh.LocalBounds(), nullptr});
}

}  // namespace Engine

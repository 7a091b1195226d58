/*
 * Gives the physics tests a live runtime and world, builders for common objects, and a component
 * that records contact callbacks as text. A test builds its scene, calls Frames to advance the
 * simulation by fixed steps, then reads poses or the log. Builders return references to components
 * owned by scene objects, so these references must not be used once the object is destroyed.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"

namespace Engine::Testing {

/// Notes every contact and trigger callback its object receives, as "enter:Other" and the like.
class ContactLog : public Component {
public:
    std::vector<std::string> events;
    // Written on enter only, so it keeps the data of the latest first touch while stay and exit
    // callbacks follow.
    Collision lastCollision;

    // Matches the whole string, so the event kind and the object's name must both be exact, as in
    // "trigger-enter:Ball". Objects that share a name are counted together.
    int Count(const std::string& event) const { return int(std::count(events.begin(), events.end(), event)); }

protected:
    void OnTriggerEnter(Collider& other) override { events.push_back("trigger-enter:" + other.Owner().name); }
    void OnTriggerStay(Collider& other) override { events.push_back("trigger-stay:" + other.Owner().name); }
    void OnTriggerExit(Collider& other) override { events.push_back("trigger-exit:" + other.Owner().name); }
    void OnCollisionEnter(const Collision& c) override {
        events.push_back("collision-enter:" + c.object->name);
        lastCollision = c;
    }
    void OnCollisionStay(const Collision& c) override { events.push_back("collision-stay:" + c.object->name); }
    void OnCollisionExit(const Collision& c) override { events.push_back("collision-exit:" + c.object->name); }
};

/// A runtime with a physics world, and small scenes built on it.
class PhysicsFixture : public ::testing::Test {
protected:
    // Declared before the world, so it is built first and destroyed last; swapping the two would
    // reverse both orders.
    Runtime runtime;
    PhysicsWorld world;

    Scene& CurrentScene() { return Scenes::Active(); }

    // Position and layer are set before the caller adds components, so a collider or body starts
    // at the right place and on the right layer.
    Object& Make(const std::string& name, Vec3 position, int layer = Layers::kDefault) {
        Object& object = CurrentScene().CreateObject(name);
        object.transform.SetPosition(position);
        object.layer = layer;
        return object;
    }
    BoxCollider& Box(const std::string& name, Vec3 position, Vec3 size, int layer = Layers::kDefault) {
        return Make(name, position, layer).Add<BoxCollider>(size);
    }
    /// A dynamic ball.
    Rigidbody& Ball(const std::string& name, Vec3 position, float radius = 0.5f, int layer = Layers::kDefault) {
        Object& object = Make(name, position, layer);
        object.Add<SphereCollider>(radius);
        return object.Add<Rigidbody>();
    }
    /// A floor whose top is at y = 0.
    BoxCollider& Floor(int layer = Layers::kDefault) { return Box("Floor", {0, -0.5f, 0}, {40, 1, 40}, layer); }

    // Fixed steps make the results independent of real time. A step is 0.02 s, so 50 frames are
    // one second; a count of zero does nothing.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.Step(Time::kFixedDeltaTime);
    }
};

}  // namespace Engine::Testing

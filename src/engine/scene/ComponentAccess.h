/*
 * Forwards engine events to a component's protected callbacks, which it can reach as a friend of
 * `Component`; virtual dispatch then picks the derived class's override.
 */
#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// How engine systems reach the callbacks that components keep protected. Not for game code.
struct ComponentAccess {
    // These are bare forwards without a test of `IsLive`, so which components should hear an event
    // is settled before the call.
    static void TriggerEnter(Component& c, Collider& other) { c.OnTriggerEnter(other); }
    static void TriggerStay(Component& c, Collider& other) { c.OnTriggerStay(other); }
    static void TriggerExit(Component& c, Collider& other) { c.OnTriggerExit(other); }
    static void CollisionEnter(Component& c, const Collision& collision) { c.OnCollisionEnter(collision); }
    static void CollisionStay(Component& c, const Collision& collision) { c.OnCollisionStay(collision); }
    static void CollisionExit(Component& c, const Collision& collision) { c.OnCollisionExit(collision); }
    static void AnimatorMove(Component& c) { c.OnAnimatorMove(); }
    static void AnimatorIK(Component& c, int layer) { c.OnAnimatorIK(layer); }
};

}  // namespace Engine

#pragma once

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/SceneManager.h"
#include "world/player/Player.h"

namespace Wavebreak {

/// A hero whose body and head colliders both enter a trigger in the same physics step, standing at `at`.
inline Player& TwoColliderHero(Vec3 at) {
    Object& body = Scenes::Active().CreateObject("Hero");
    body.transform.SetPosition(at);
    body.Add<CapsuleCollider>(0.4f, 1.8f, Axis::Y, Vec3{0, 0.9f, 0});
    body.Add<SphereCollider>(0.3f, Vec3{0, 1.5f, 0});
    body.Add<Rigidbody>().isKinematic = true;
    return body.Add<Player>();
}

}  // namespace Wavebreak

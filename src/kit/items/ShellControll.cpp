/*
 * Throws a shell case and clears it away once it has landed. OnStart adds the body, the audio
 * source and the trigger first, because Throw uses _rigidbody without a check, and detaches the
 * object so that it no longer moves with its parent. The first Surface the trigger meets sets
 * landed; from there a drop sound may play, the body is frozen half a second later and the object
 * is destroyed after 10 s.
 */
#include "kit/items/ShellControll.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "kit/weapons/Surface.h"

namespace Halvorn::Brask::Scripts {
namespace {

constexpr float kVolume = 0.5f, kMinDistance = 1, kMaxDistance = 100;
/// The feeler reaches well past the case, so it lands before its own collider could slip into the ground.
constexpr float kFeelerScale = 5;
constexpr float kSlowestThrow = 1, kFastestThrow = 3;
/// Tumble bounds in whole degrees, the upper one excluded.
constexpr int kPitchLow = -30, kPitchHigh = 30, kYawLow = -20, kYawHigh = 20;
constexpr float kSettleTime = 0.5f;
constexpr float kLifeAfterLanding = 10;

/// The box around the object's model, or a unit box when it has none.
Bounds ModelBounds(const Object& shell) {
    auto* renderer = shell.Get<MeshRenderer>();
    if (!renderer || !renderer->mesh) return {Vec3{0}, Vec3{0.5f}};
    return renderer->mesh->LocalBounds();
}

}  // namespace

void ShellControll::OnStart() {
    AddParts();
    Owner().SetParent(nullptr);
    Throw();
}

void ShellControll::AddParts() {
    _rigidbody = &Owner().Add<Rigidbody>();
    auto& audio = Owner().Add<AudioSource>();
    audio.playOnEnable = false;
    audio.spatialBlend = 1;
    audio.volume = kVolume;
    audio.minDistance = kMinDistance;
    audio.maxDistance = kMaxDistance;
    _audio = &audio;
    const Bounds model = ModelBounds(Owner());
    auto& box = Owner().Add<BoxCollider>(model.Size() * kFeelerScale, model.center);
    box.SetTrigger(true);
    feeler = &box;
}

void ShellControll::Throw() {
    const Vec3 forward = ShellPoint ? ShellPoint->transform.Forward() : GetTransform().Forward();
    _rigidbody->SetVelocity(forward * Random::Range(kSlowestThrow, kFastestThrow));
    _rigidbody->useGravity = true;
    _rigidbody->isKinematic = false;
    Transform& transform = GetTransform();
    // Both turns go about the case's own position, so they change only how it faces, and the
    // velocity set above keeps its direction. The second axis is read after the pitch, so it is
    // the tilted up axis.
    const Vec3 at = transform.Position();
    transform.RotateAround(at, transform.Right(), static_cast<float>(Random::Range(kPitchLow, kPitchHigh)));
    transform.RotateAround(at, transform.Up(), static_cast<float>(Random::Range(kYawLow, kYawHigh)));
}

void ShellControll::OnTriggerEnter(Collider& other) {
    auto* surface = other.Get<Surface>();
    if (landed || !surface) return;
    landed = true;
    if (feeler) Destroy(*feeler);
    if (_rigidbody) _rigidbody->isKinematic = false;
    // The enlarged feeler meets the ground early, so the case gets half a second more to fall
    // before it is frozen.
    StartRoutine(RigidbodyTimeout(), "RigidbodyTimeout");
    const auto& sounds = surface->ShellDropSounds;
    if (sounds && !sounds->empty() && _audio) {
        // The upper bound is excluded, so three sounds give a pick from 0 to 2.
        const int pick = Random::Range(0, static_cast<int>(sounds->size()));
        _audio->PlayOneShot((*sounds)[static_cast<size_t>(pick)]);
    }
    Destroy(Owner(), kLifeAfterLanding);
}

Routine ShellControll::RigidbodyTimeout() {
    co_await WaitForSeconds{kSettleTime};
    // Checked after the wait, because the body may be gone by then.
    if (_rigidbody) _rigidbody->isKinematic = true;
}

}  // namespace Halvorn::Brask::Scripts

// Footsteps: the movement animations' step events, sounded by the surface under the character.
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"
#include "kit/Helper.h"
#include "kit/controller/Controller.h"
#include "kit/controller/StepSounds.h"
#include "kit/weapons/Surface.h"

namespace Halvorn::Brask::Scripts {
namespace {

// The ray starts 2 metres above the character's position, clear of the ground it stands on, and so
// reaches 98 metres below it.
constexpr float kStepProbeStart = 2, kStepProbe = 100;

}  // namespace

// Returns true for every step event, even when PlayStepSound stays silent; other messages are left
// unhandled.
bool Controller::OnMessage(const Message& message) {
    if (message.name != "PlayStepSound") return false;
    PlayStepSound(message.number);
    return true;
}

void Controller::PlayStepSound(float volume) {
    // Step events that arrive while the Move flag is off make no sound.
    if (!Flag("Move") || !FeetAudioSource) return;
    RaycastHit hit;
    const Vec3 start = GetTransform().Position() + Vec3{0, kStepProbeStart, 0};
    if (!Physics::Raycast(start, {0, -1, 0}, hit, kStepProbe, uint32_t(Helper::LayerMask()))) return;
    Object* ground = hit.GetObject();
    const Surface* surface = ground ? ground->Get<Surface>() : nullptr;
    // Ground without a Surface component or with no footstep sounds stays silent.
    if (!surface || !surface->CharacterFootstepsSounds || surface->CharacterFootstepsSounds->empty()) return;
    CharacterHelper::PlayStepSound(surface, *FeetAudioSource, characterTag, volume, "character");
}

}  // namespace Halvorn::Brask::Scripts

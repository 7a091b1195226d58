/*
 * Builds what a kill leaves as objects apart from the body, each with its own timed destruction,
 * so they last after the body is gone.
 */
#include "world/enemies/DeathReward.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "services/sound/EnemySoundManager.h"

namespace Wavebreak::DeathReward {

namespace {

Label* RewardLabel(Object& text) {
    // A text without the two nested first children yields null, and `ShowText` then leaves its
    // wording alone.
    if (text.ChildCount() == 0 || text.Child(0).ChildCount() == 0) return nullptr;
    return text.Child(0).Child(0).Get<Label>();
}

}  // namespace

void PlayVoice(Scene& scene, Vec3 position, EnemySoundManager* sounds) {
    Object& voice = scene.CreateObject("Enemy Death Sound");
    voice.transform.SetPosition(position);
    Ref<AudioSource> source = &voice.Add<AudioSource>();
    if (sounds) sounds->PlayDeathSound(source);
    Destroy(voice, kVoiceLifetime);
}

void ShowText(Object& text, int reward) {
    LetGo(text, kTextLifetime);
    text.SetActive(true);
    if (Label* label = RewardLabel(text)) label->SetText("+ " + std::to_string(reward) + " <sprite index=0>");
}

void LetGo(Object& part, float lifetime) {
    // The part leaves the body first, since destroying a parent takes its children along.
    part.SetParent(nullptr, true);
    Destroy(part, lifetime);
}

}  // namespace Wavebreak::DeathReward

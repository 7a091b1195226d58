#pragma once

#include "engine/scene/Runtime.h"

namespace Engine {

class AudioSource;
struct Voice;

/// Runs sound in the frame's `AfterLateUpdate` phase: advances every live source by the unscaled frame time
/// (standing still while `AudioListener` is paused), recycles the voices of finished sounds, and moves each sound's
/// device voice to where its object is relative to the listener. It opens the sound device on construction; without
/// one it keeps the same state silently.
class AudioSystem : public FrameSystem {
public:
    /// Joins the runtime's `AfterLateUpdate` phase when `join` is set.
    explicit AudioSystem(bool join = true);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    void RunPhase(FramePhase phase, float deltaTime) override;
    /// One frame's work, `seconds` of unscaled time, outside a runtime.
    void Update(float seconds);
    bool HasDevice() const { return device; }

private:
    bool device = false;
    Runtime* joined = nullptr;
};

}  // namespace Engine

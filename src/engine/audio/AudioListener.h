#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// The ears of the scene, usually on the camera's object: spatial sources are heard from its transform. The most
/// recently enabled live listener is the one heard; with none, sounds are heard from the world's origin.
/// The global pause and volume belong to no listener and persist across scenes.
class AudioListener : public Copyable<AudioListener> {
public:
    ~AudioListener() override;

    /// The listener heard now, or null.
    static AudioListener* Current();

    /// Pauses every source, one-shots included; their time stands still until unpaused.
    static void SetPaused(bool paused);
    static bool Paused();
    /// The master volume, 0 to 1.
    static void SetVolume(float volume);
    static float Volume();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine

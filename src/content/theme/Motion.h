#pragma once

#include "engine/scene/Component.h"
#include "platform/Namespace.h"

/// Small movements that pages use to feel alive. They run in real time, so they also move in a paused game, and
/// touch only the picture: hit tests and layout never see them.
namespace Wavebreak {

/// Turns its element about its middle for ever; positive is clockwise.
class Spin : public Component {
public:
    float degreesPerSecond = 180;

private:
    void OnUpdate() override;
    float angle = 0;
};

/// Swells and shrinks its element gently.
class Pulse : public Component {
public:
    float amount = 0.05f;
    float cyclesPerSecond = 1.2f;

private:
    void OnEnable() override { seconds = 0; }
    void OnUpdate() override;
    float seconds = 0;
};

/// Grows its element from a little smaller to full size each time it is shown.
class PopIn : public Component {
public:
    static constexpr float kSeconds = 0.16f;
    static constexpr float kStartSwell = 0.86f;

private:
    void OnEnable() override;
    void OnUpdate() override;
    float seconds = kSeconds;
};

/// Fades its element in each time it is shown. It never starts fully transparent, so it takes clicks at once.
class FadeIn : public Component {
public:
    static constexpr float kSeconds = 0.15f;
    static constexpr float kStartOpacity = 0.05f;

private:
    void OnEnable() override;
    void OnUpdate() override;
    float seconds = kSeconds;
};

}  // namespace Wavebreak

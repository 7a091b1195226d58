#pragma once

#include "engine/scene/Runtime.h"

namespace Engine {

/// Runs `Web::Update` in the Input phase of every frame, from construction to destruction, so that the updates and
/// routines of a frame see the reply that arrived in it. Web replies keep arriving at time scale 0. Needs a current
/// Runtime when it is made; the application owns it.
class WebSystem final : public FrameSystem {
public:
    WebSystem();
    ~WebSystem() override;
    WebSystem(const WebSystem&) = delete;
    WebSystem& operator=(const WebSystem&) = delete;

    void RunPhase(FramePhase phase, float deltaTime) override;
};

}  // namespace Engine

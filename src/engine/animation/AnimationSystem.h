#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Runtime.h"

namespace Engine {

/// Runs every live animator once a frame in the `Animation` phase (by the scaled frame time, in the order the
/// animators went live), and refreshes their skin matrices in `AfterLateUpdate`, after late updates have had their
/// say over the bones. Needs a current runtime when it is made; the application owns it.
class AnimationSystem final : public FrameSystem {
public:
    AnimationSystem();
    ~AnimationSystem() override;
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    void RunPhase(FramePhase phase, float deltaTime) override;

private:
    /// Handles taken before the pass, so animators that come or go during it are handled safely.
    std::vector<Handle> batch;
    Runtime* joined = nullptr;
};

}  // namespace Engine

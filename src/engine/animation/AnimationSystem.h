#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Runtime.h"

namespace Engine {

/// Runs every live animator once a frame in the `Animation` phase (by the scaled frame time, in the order the
/// animators went live), and refreshes their skin matrices in `AfterLateUpdate`, after late updates have had their
/// say over the bones. Needs a current runtime when it is made; the application owns it. Only drawing reads skin
/// matrices, so a host that draws now and then has them refreshed just before each drawing instead.
class AnimationSystem final : public FrameSystem {
public:
    AnimationSystem();
    ~AnimationSystem() override;
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    void RunPhase(FramePhase phase, float deltaTime) override;
    /// Whether `AfterLateUpdate` refreshes skins; when off, it only fills new ones, and `UpdateSkins` does the rest.
    void SetSkinsEachFrame(bool value) { skinsEachFrame = value; }
    bool SkinsEachFrame() const { return skinsEachFrame; }
    /// Every animator on an active object brings its skins up to its bones, as `AfterLateUpdate` would.
    void UpdateSkins();

private:
    void TakeBatch();

    /// Handles taken before the pass, so animators that come or go during it are handled safely.
    std::vector<Handle> batch;
    Runtime* joined = nullptr;
    bool skinsEachFrame = true;
};

}  // namespace Engine

#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace Wavebreak {

/// A free camera for looking over a map: keys 1 to 4 jump to its preset views, W A S D and Q E fly, and moving the
/// mouse with the right button held turns it. F3 logs what the last frame cost to draw.
class OverviewCamera : public Engine::Copyable<OverviewCamera> {
public:
    struct View {
        Engine::Vec3 eye, target;
    };
    View views[4]{};
    float speed = 30;  ///< Metres a second; Left Shift triples it.

    void Show(int view);

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    float yaw = 0, pitch = 0;
};

}  // namespace Wavebreak

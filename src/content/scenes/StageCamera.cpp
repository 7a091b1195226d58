/*
 * Keeps a camera at a fixed offset from the hero, choosing between two viewpoints each frame by
 * whether C is held.
 */
#include "content/scenes/StageCamera.h"

#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "engine/scene/Object.h"

namespace Wavebreak {

using namespace Engine;

namespace {

constexpr Vec3 kSideEye{3.6f, 1.3f, 0.4f};
constexpr Vec3 kCloseEye{1.5f, 1.6f, 2.1f};
constexpr float kSideAim = 0.95f;
constexpr float kCloseAim = 1.25f;

class StageCamera : public Component {
public:
    explicit StageCamera(Object& hero) : hero(hero) {}

protected:
    // Runs in the late update so that the hero's movement from the ordinary update is already in
    // its position.
    void OnLateUpdate() override {
        if (!hero) return;
        const Vec3 at = hero->transform.Position();
        const bool close = Input::GetKey("C");
        // The offset is added in world axes, so the camera follows the hero's position but does
        // not swing round when the hero turns.
        const Vec3 eye = at + (close ? kCloseEye : kSideEye);
        const Vec3 look = at + Vec3{0, close ? kCloseAim : kSideAim, 0};
        GetTransform().SetPosition(eye);
        GetTransform().SetRotation(LookRotation(look - eye));
    }

private:
    Ref<Object> hero;
};

}  // namespace

void AddStageCamera(Object& camera, Object& hero) {
    camera.Add<StageCamera>(hero);
}

}  // namespace Wavebreak

/*
 * Turns key and mouse input into the position and rotation of the object's own transform. Yaw and
 * pitch are kept in degrees beside the transform: a jump to a preset sets them from the view's
 * direction, and later mouse turns add to them, so looking around carries on from the preset
 * without a jolt. Flying changes the position alone.
 */
#include "content/city/OverviewCamera.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"

namespace Wavebreak {

using namespace Engine;

namespace {
constexpr float kTurnPerPixel = 0.15f;
constexpr float kSprint = 3;
constexpr float kSteepest = 89;
constexpr const char* kViewKeys[] = {"1", "2", "3", "4"};
}  // namespace

void OverviewCamera::OnStart() {
    Show(0);
}

void OverviewCamera::Show(int view) {
    const View& chosen = views[view];
    const Vec3 look = glm::normalize(chosen.target - chosen.eye);
    // Positive pitch looks down, hence the minus below: an eye at (0, 10, 0) with its target at
    // (0, 0, 10) gives yaw 0 and pitch 45. The eye and target must differ, or there is no
    // direction to normalise.
    yaw = glm::degrees(std::atan2(look.x, look.z));
    pitch = -glm::degrees(std::asin(look.y));
    GetTransform().SetPosition(chosen.eye);
    GetTransform().SetRotation(Euler(pitch, yaw, 0));
}

void OverviewCamera::OnUpdate() {
    for (int view = 0; view < 4; ++view)
        if (Input::GetKeyDown(kViewKeys[view])) Show(view);
    if (Input::GetKeyDown("F3") && Renderer::Current()) {
        const RenderStats& drawn = Renderer::Current()->Stats();
        Log::Info("Last frame: {} draw calls and {} triangles ({} and {} for shadows)", drawn.drawCalls,
                  drawn.triangles, drawn.shadowDrawCalls, drawn.shadowTriangles);
    }
    if (Input::GetKey("MouseRight")) {
        const Vec2 turn = Input::MouseDelta() * kTurnPerPixel;
        yaw += turn.x;
        pitch = std::clamp(pitch - turn.y, -kSteepest, kSteepest);
        GetTransform().SetRotation(Euler(pitch, yaw, 0));
    }
    Vec3 move{0};
    if (Input::GetKey("W")) move.z += 1;
    if (Input::GetKey("S")) move.z -= 1;
    if (Input::GetKey("D")) move.x += 1;
    if (Input::GetKey("A")) move.x -= 1;
    if (Input::GetKey("E")) move.y += 1;
    if (Input::GetKey("Q")) move.y -= 1;
    // Opposite keys cancel to zero as well, and normalising a zero vector would put NaN into the
    // position. Normalising the rest keeps a diagonal flight no faster than a straight one.
    if (move == Vec3{0}) return;
    const float pace = speed * (Input::GetKey("Left Shift") ? kSprint : 1) * Time::UnscaledDeltaTime();
    GetTransform().Translate(glm::normalize(move) * pace);
}

}  // namespace Wavebreak

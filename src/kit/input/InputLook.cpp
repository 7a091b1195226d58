#include <cmath>

#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "kit/Helper.h"
#include "kit/input/InputActions.h"
#include "kit/input/InputHelper.h"
#include "kit/input/ProjectSettings.h"
#include "kit/input/StickGraphic.h"

namespace Halvorn::Brask::Scripts::InputHelper {
namespace {

/// Pixels of finger travel per unit of look.
constexpr float kTouchLookDivisor = 75;
/// Pixels of mouse travel per unit of look.
constexpr float kMouseLookDivisor = 30;
constexpr float kGamepadThreshold = 0.1f;

float HalfWidth() {
    return Helper::WholeHalf(Input::DrawableSize().x);
}

void HideCameraStick(const HudSticks* ui) {
    if (!ui) return;
    if (Object* stick = ui->cameraStick.Get()) StickGraphic::Hide(*stick);
    if (Object* outline = ui->cameraStickOutline.Get()) StickGraphic::Hide(*outline);
}

bool Deflected(Vec2 value) {
    return std::fabs(value.x) > kGamepadThreshold || std::fabs(value.y) > kGamepadThreshold;
}

Vec2 StickValue(const ProjectSettings& settings, int role) {
    const auto& sticks = settings.gamepadStickControls;
    return role < static_cast<int>(sticks.size()) ? sticks[role].ReadValue() : Vec2{0, 0};
}

}  // namespace

void CheckTouchCamera(int& touchId, Vec2& lookDelta, InputCharacter& character, const HudSticks* ui) {
    // Cleared before every read: whatever the camera makes of it, a lost release cannot keep it turning.
    lookDelta = Vec2{0, 0};
    // A page over the level owns the fingers and the pointer while it is shown: a tap on its buttons is no look.
    if (Input::PointerFreed()) {
        touchId = kNoFinger;
        return;
    }
    MouseTouchCameraControl(character, lookDelta, ui);
    const float half = HalfWidth();
    bool fingerSeen = false;
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began && touch.position.x > half && touchId == kNoFinger) touchId = touch.id;
        if (touch.id != touchId) continue;
        fingerSeen = true;
        if (touch.phase == TouchPhase::Ended) {
            touchId = kNoFinger;
            lookDelta = Vec2{0, 0};
        } else {
            lookDelta = touch.position.x > half ? touch.delta / kTouchLookDivisor : Vec2{0, 0};
        }
    }
    if (!fingerSeen) touchId = kNoFinger;
    HideCameraStick(ui);
}

void MouseTouchCameraControl(InputCharacter& character, Vec2& lookDelta, const HudSticks* ui) {
    if (!Input::HasMouse()) return;
    if (Input::GetKey(Key::MouseLeft)) {
        const bool lookSide = Input::MousePosition().x > HalfWidth() && character.touchId != kMouseFinger;
        lookDelta = lookSide ? Input::MouseDelta() / kMouseLookDivisor : Vec2{0, 0};
    }
    if (Input::GetKeyUp(Key::MouseLeft)) lookDelta = Vec2{0, 0};
    HideCameraStick(ui);
}

void CheckGamepad(bool& useGamepad, const ProjectSettings& projectSettings) {
    if (Input::PadPresent() && (Deflected(StickValue(projectSettings, InputActions::kMoveStick)) ||
                                Deflected(StickValue(projectSettings, InputActions::kLookStick)))) {
        useGamepad = true;
    } else if (Input::HasMouse() && Deflected(Input::MouseDelta())) {
        useGamepad = false;
    }
}

}  // namespace Halvorn::Brask::Scripts::InputHelper

/*
 * Turns fingers or the left mouse button into on-screen stick input. In a frame `MobileJoystick`
 * runs the mouse pass first and the touch pass second; both capture on a press inside the area,
 * drag while held and release at the end. `touchId` says who owns the stick and must persist
 * between frames, as must `pointA`, the centre from which the drag is measured. Dragging yields a
 * direction at most 1 long, which also drives sprinting when the settings allow it.
 */
#include <algorithm>

#include "engine/input/Input.h"
#include "kit/AnimatorFlags.h"
#include "kit/Helper.h"
#include "kit/input/InputHelper.h"
#include "kit/input/ProjectSettings.h"
#include "kit/input/StickGraphic.h"

namespace Halvorn::Brask::Scripts::InputHelper {
namespace {

constexpr int kReferenceWidth = 1920;
constexpr float kDeadZone = 0.1f;
/// Sprint by stick ends this long after the stick was last pushed beyond the run range.
constexpr float kSprintStopDelay = 0.5f;
constexpr std::string_view kCameraRole = "camera";
constexpr std::string_view kControllerRole = "controller";

/// The parts of one stick that a frame works on.
struct Stick {
    Object& thumb;
    Object& outline;
    int& touchId;
    const HudSticks& ui;
    Vec2& pointA;
    Vec2& pointB;
    Vec2& direction;
    InputCharacter& character;
    bool cameraRole;
    bool& useJoystick;
};

void SetFlag(InputCharacter& character, std::string_view name, bool value) {
    AnimatorFlags::Set(character.GetAnimator(), name, value);
}

void Capture(Stick& stick, int fingerId, Vec2 point) {
    stick.touchId = fingerId;
    // A fixed stick keeps its outline as the centre, so an off-centre press already deflects it; a
    // floating one is centred on the press and starts at zero.
    stick.pointA = stick.ui.fixedPosition ? StickGraphic::Position(stick.outline) : point;
    StickGraphic::Show(stick.thumb);
    StickGraphic::Show(stick.outline);
    StickGraphic::Place(stick.thumb, stick.ui.fixedPosition ? point : stick.pointA);
    StickGraphic::Place(stick.outline, stick.pointA);
}

void SprintByStick(Stick& stick) {
    InputCharacter& character = stick.character;
    const ProjectSettings* settings = character.projectSettings;
    if (!settings || !settings->runWithJoystick || character.isCrouch) return;
    // Each frame beyond the range restarts the timer, so sprint survives a short dip: it ends once
    // the stick has stayed at or below the range for more than 0.5 s. The timer advances in the
    // character, not here.
    if (Length(stick.direction) > settings->runJoystickRange) {
        character.changeSprintStateTimeout = 0;
        character.isSprint = true;
        SetFlag(character, "Sprint", true);
    } else if (character.changeSprintStateTimeout > kSprintStopDelay) {
        character.changeSprintStateTimeout = 0;
        character.isSprint = false;
        SetFlag(character, "Sprint", false);
    }
}

void Drag(Stick& stick, Vec2 point) {
    stick.pointB = point;
    Vec2 offset = stick.pointB - stick.pointA;
    // The dead zone is judged on the raw offset; it decides the flags only and does not zero the
    // direction.
    const bool outside = OutsideDeadZone(offset);
    if (stick.cameraRole) {
        stick.useJoystick = outside;
    } else if (outside) {
        SetFlag(stick.character, "Move", true);
        SetFlag(stick.character, "MoveButtonHasPressed", true);
        stick.character.hasMoveButtonPressed = true;
    }
    const float range = static_cast<float>(StickRange(stick.ui.moveStickRange, Input::DrawableSize().x));
    // With a range of 100, an offset of (300, 400) has length 500 and is clipped to (60, 80); the
    // direction becomes (0.6, 0.8), length 1, enough to pass a sprint range of 0.7.
    offset = ClipOffset(offset, range);
    StickGraphic::Place(stick.thumb, stick.pointA + offset);
    stick.direction = range > 0 ? offset / range : Vec2{0, 0};
    SprintByStick(stick);
}

void Release(Stick& stick) {
    stick.touchId = kNoFinger;
    stick.direction = Vec2{0, 0};
    if (stick.ui.moveStickAlwaysVisible) {
        // The outline stays where the last capture put it, and the thumb returns to its centre.
        StickGraphic::Place(stick.thumb, StickGraphic::Position(stick.outline));
    } else {
        StickGraphic::Hide(stick.thumb);
        StickGraphic::Hide(stick.outline);
    }
    stick.useJoystick = false;
}

bool MouseHolds(const Stick& stick) {
    return stick.touchId == kMouseFinger && Input::HasMouse() && Input::GetKey(Key::MouseLeft);
}

void HandleTouches(Stick& stick) {
    const std::vector<Touch>& touches = Input::Touches();
    const IVec2 screen = Input::DrawableSize();
    bool fingerSeen = false;
    for (const Touch& touch : touches) {
        // A touch captures only if it begins inside the area, so a finger sliding in is ignored,
        // and the first match in the list wins. Once captured, a finger may leave the area.
        if (stick.touchId == kNoFinger && touch.phase == TouchPhase::Began &&
            InStickArea(touch.position, screen, stick.cameraRole))
            Capture(stick, touch.id, touch.position);
        if (touch.id != stick.touchId) continue;
        fingerSeen = true;
        // Drag comes before release: the other way round it would set the direction again after it
        // was zeroed.
        Drag(stick, touch.position);
        if (touch.phase == TouchPhase::Ended) Release(stick);
    }
    // A finger can vanish without an end, as when the app loses focus; it must not hold the stick for ever.
    if (stick.touchId != kNoFinger && !fingerSeen && !MouseHolds(stick)) Release(stick);
}

}  // namespace

int StickRange(int moveStickRange, int screenWidth) {
    // Integer division: 1280 / 1920 is 0 and is raised to 1, 2560 gives 1, and 3840 gives 2, which
    // doubles the range.
    return moveStickRange * std::max(1, screenWidth / kReferenceWidth);
}

bool InStickArea(Vec2 point, IVec2 screen, bool cameraRole) {
    const float halfWidth = Helper::WholeHalf(screen.x);
    const float halfHeight = Helper::WholeHalf(screen.y);
    const bool side = cameraRole ? point.x > halfWidth : point.x < halfWidth;
    return side && point.y < halfHeight;
}

bool OutsideDeadZone(Vec2 offset) {
    return offset.x > kDeadZone || offset.x < -kDeadZone || offset.y > kDeadZone || offset.y < -kDeadZone;
}

Vec2 ClipOffset(Vec2 offset, float range) {
    const float length = Length(offset);
    // The second test matters for a negative range, where a zero offset would otherwise divide by
    // zero.
    return length > range && length > 0 ? offset * (range / length) : offset;
}

void CheckMobileJoystick(Object* thumb, Object* outline, int& touchId, const HudSticks& ui, Vec2& pointA, Vec2& pointB,
                         Vec2& direction, InputCharacter& character) {
    bool unused = false;
    MobileJoystick(thumb, outline, touchId, ui, pointA, pointB, direction, character, kControllerRole, unused);
}

void CheckMobileJoystick(Object* thumb, Object* outline, int& touchId, const HudSticks& ui, Vec2& pointA, Vec2& pointB,
                         Vec2& direction, bool& useJoystick, InputCharacter& character) {
    MobileJoystick(thumb, outline, touchId, ui, pointA, pointB, direction, character, kCameraRole, useJoystick);
}

void MobileJoystick(Object* thumb, Object* outline, int& touchId, const HudSticks& ui, Vec2& pointA, Vec2& pointB,
                    Vec2& direction, InputCharacter& character, std::string_view role, bool& useJoystick) {
    if (!thumb || !outline) return;
    // Skipped in a pause, since `Show` would turn on the ancestors as well.
    if (ui.moveStickAlwaysVisible && !character.isPause) {
        StickGraphic::Show(*thumb);
        StickGraphic::Show(*outline);
    }
    // The mouse always drives a stick in the movement role, the camera stick included.
    MouseTouchMovementControl(thumb, outline, touchId, ui, pointA, pointB, direction, character, kControllerRole,
                              useJoystick);
    Stick stick{*thumb, *outline, touchId, ui, pointA, pointB, direction, character, role == kCameraRole, useJoystick};
    // Runs with an empty touch list too when a finger still owns the stick; the loop then finds
    // nothing and the stick is released.
    if (!Input::Touches().empty() || (touchId != kNoFinger && !MouseHolds(stick))) HandleTouches(stick);
    if (Input::Touches().empty() && !ui.moveStickAlwaysVisible &&
        !(Input::HasMouse() && Input::GetKey(Key::MouseLeft))) {
        StickGraphic::Hide(*thumb);
        StickGraphic::Hide(*outline);
    }
}

void MouseTouchMovementControl(Object* thumb, Object* outline, int& touchId, const HudSticks& ui, Vec2& pointA,
                               Vec2& pointB, Vec2& direction, InputCharacter& character, std::string_view role,
                               bool& useJoystick) {
    if (!thumb || !outline || !Input::HasMouse()) return;
    Stick stick{*thumb, *outline, touchId, ui, pointA, pointB, direction, character, role == kCameraRole, useJoystick};
    const Vec2 mouse = Input::MousePosition();
    if (Input::GetKeyDown(Key::MouseLeft) && InStickArea(mouse, Input::DrawableSize(), stick.cameraRole))
        Capture(stick, kMouseFinger, mouse);
    // Tests ownership, not position, so the drag goes on outside the capture area.
    if (Input::GetKey(Key::MouseLeft) && touchId == kMouseFinger) Drag(stick, mouse);
    if (Input::GetKeyUp(Key::MouseLeft)) Release(stick);
}

}  // namespace Halvorn::Brask::Scripts::InputHelper

#pragma once

#include <string_view>

#include "engine/math/Vector.h"
#include "kit/Namespace.h"
#include "kit/input/HudSticks.h"
#include "kit/input/InputCharacter.h"
#include "kit/input/InputCodes.h"
#include "kit/input/InputControls.h"

namespace Engine {
class Object;
}

/// How the kit reads every device: the phone HUD's two on-screen sticks (by touch, or by the mouse on a desktop),
/// touch and mouse look, the keyboard movement keys, button queries that first ask whether the device is there,
/// the rule that keeps a gamepad button shared with pick-up from firing other actions, gamepad detection, and the
/// building of the input settings' run-time control lists. Stateless: the callers own and pass all state. Screen
/// positions are pixels from the bottom left.
namespace Halvorn::Brask::Scripts::InputHelper {

inline constexpr int kNoFinger = -1;
/// The finger id under which the mouse holds a stick.
inline constexpr int kMouseFinger = 1;

// Plain pieces of the stick and look rules.
/// The thumb's travel: the HUD's range times the whole number of 1920-pixel widths, and at least the range.
int StickRange(int moveStickRange, int screenWidth);
/// Movement sticks take the left half, camera sticks the right; both only the lower half. The middle column and
/// the middle row belong to neither.
bool InStickArea(Vec2 point, IVec2 screen, bool cameraRole);
/// Any movement beyond a tenth of a pixel on either axis counts.
bool OutsideDeadZone(Vec2 offset);
/// The offset limited to `range` pixels.
Vec2 ClipOffset(Vec2 offset, float range);

/// Runs the movement stick for a frame: capture, drag, range, sprint by stick and release.
void CheckMobileJoystick(Object* thumb, Object* outline, int& touchId, const HudSticks& ui, Vec2& pointA, Vec2& pointB,
                         Vec2& direction, InputCharacter& character);
/// Runs the camera stick for a frame; `useJoystick` is set while the thumb is outside the dead zone.
void CheckMobileJoystick(Object* thumb, Object* outline, int& touchId, const HudSticks& ui, Vec2& pointA, Vec2& pointB,
                         Vec2& direction, bool& useJoystick, InputCharacter& character);
/// The shared body of both roles; `role` is "controller" or "camera".
void MobileJoystick(Object* thumb, Object* outline, int& touchId, const HudSticks& ui, Vec2& pointA, Vec2& pointB,
                    Vec2& direction, InputCharacter& character, std::string_view role, bool& useJoystick);
/// The mouse's stand-in for a finger on a stick, only where there is a mouse.
void MouseTouchMovementControl(Object* thumb, Object* outline, int& touchId, const HudSticks& ui, Vec2& pointA,
                               Vec2& pointB, Vec2& direction, InputCharacter& character, std::string_view role,
                               bool& useJoystick);

/// Touch look after the mouse look. The delta is cleared before it is read, and a look finger whose touch is gone
/// is freed, so a lost release cannot leave the view turning.
void CheckTouchCamera(int& touchId, Vec2& lookDelta, InputCharacter& character, const HudSticks* ui);
/// Look by dragging the mouse on the right half of the screen.
void MouseTouchCameraControl(InputCharacter& character, Vec2& lookDelta, const HudSticks* ui);

/// Set when a look or movement stick moves, cleared when the mouse moves; otherwise kept.
void CheckGamepad(bool& useGamepad, const ProjectSettings& projectSettings);

// Button queries. Keyboard and mouse ones read only when both devices are there; gamepad ones only with a gamepad.
bool WasKeyboardOrMouseButtonPressed(const ButtonControl& button);
bool IsKeyboardOrMouseButtonPressed(const ButtonControl& button);
bool WasKeyboardOrMouseButtonRealised(const ButtonControl& button);
bool WasGamepadButtonPressed(const ButtonControl& button);
bool WasGamepadButtonPressed(const ButtonControl& button, const InputCharacter& character);
bool IsGamepadButtonPressed(const ButtonControl& button, const InputCharacter& character);
bool WasGamepadButtonRealised(const ButtonControl& button);
/// False while the button is the car-interaction button and the car shows its tooltip, or the pick-up button and
/// the pick-up tooltip is shown.
bool ResolveInputConflict(const ButtonControl& button, const InputCharacter& character);

/// One keyboard movement key: "forward", "backward", "left" or "right".
void ProcessMoveButton(InputCharacter& character, std::string_view direction);

/// Rebuilds the 22 keyboard controls; placeholders without both a keyboard and a mouse.
void InitializeKeyboardAndMouseButtons(ProjectSettings& projectSettings);
/// Rebuilds the 4 sticks and 20 gamepad controls; placeholders without a gamepad.
void InitializeGamepadButtons(ProjectSettings& projectSettings);

}  // namespace Halvorn::Brask::Scripts::InputHelper

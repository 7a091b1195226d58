#pragma once

#include <string_view>

#include "engine/ui/PointerHandler.h"

namespace Engine {

class Control;
class Object;
struct UiDrawList;
enum class Key : uint8_t;

/// The interface as a whole. It needs no set-up: showing a canvas starts it, and the runtime then handles its input
/// in the `Ui` slot of each frame.
///
/// While an `Input` exists the interface reads it by itself: its pointer and text events, the left mouse button,
/// the editing keys of a selected text field, the buttons' shortcut keys, whether the mouse is locked, and the
/// drawable size. Nobody needs to forward those.
namespace Ui {

// Feeding input by hand, as a test or a tool does. The input waits in order for the next `Ui` slot of the frame,
// or for `HandleInput`. Positions are screen pixels from the lower left corner; `pointerId` is a finger's id or
// `PointerEvent::kMouse`.
void PointerDown(int pointerId, Vec2 position);
void PointerMove(int pointerId, Vec2 position);
void PointerUp(int pointerId, Vec2 position);
/// Notches of the mouse wheel, positive away from the player, for the scroll view under the mouse.
void Wheel(float notches);
/// UTF-8 text typed, for the selected text field.
void TypeText(std::string_view text);
/// A key for the selected text field: "Backspace", "Delete", "Return", "Left", "Right", "Home" or "End".
void PressKey(std::string_view name);
/// A key that may be a button's shortcut; the topmost shown, uncovered button with that key is clicked.
void PressShortcut(Key key);
/// A locked mouse pointer is over nothing and presses nothing.
void SetMouseLocked(bool locked);
/// Handles the input fed so far now, after applying the layout groups.
void HandleInput();
/// Forgets every pointer, the input not yet handled and the selection, as a fresh runtime needs.
void Reset();

/// The size of the screen in pixels, which canvases scale to; 1920 by 1080 until set.
void SetScreenSize(IVec2 pixels);
IVec2 ScreenSize();

/// Fills `list` with everything shown this frame, in drawing order, at that screen size. Needs no GPU. Glyphs and
/// drawings come from the interface's atlas, whose page textures get their new pixels here.
void BuildDrawList(UiDrawList& list, IVec2 screenSize);
/// Lets go of the atlas and its textures, for a renderer that shuts down before the process ends; the next draw
/// list paints everything afresh.
void ReleaseAtlas();

/// Whether a page, message or overlay that frees a locked pointer is shown (see `FreesPointer`).
bool AnyPointerFreer();

/// The topmost object whose graphic catches a pointer at that screen point, or null.
Object* ElementAt(Vec2 screenPoint);
/// Where a press at that point goes: the nearest object at or above `ElementAt` with a live pointer handler, or null.
Object* PointerTargetAt(Vec2 screenPoint);
/// The control last pressed or selected, or null.
Control* Selected();
void ClearSelection();
/// Applies all layout groups now, for code that measures what it has just changed.
void UpdateLayout();

}  // namespace Ui

}  // namespace Engine

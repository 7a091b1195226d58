#pragma once

#include "engine/ui/PointerHandler.h"

namespace Engine {

class Control;
class Object;

/// Questions about the interface as a whole. It needs no set-up: showing a canvas starts it.
namespace Ui {

/// The topmost object whose graphic catches a pointer at that screen point, or null.
Object* ElementAt(Vec2 screenPoint);
/// Whether that finger, or the unlocked mouse, is over an element that catches pointers.
bool IsPointerOver(int pointerId = PointerEvent::kMouse);
/// The control last pressed or selected, or null.
Control* Selected();
void ClearSelection();
/// Applies all layout groups now, for code that measures what it has just changed.
void UpdateLayout();

}  // namespace Ui

}  // namespace Engine

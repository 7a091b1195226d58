#pragma once

#include "engine/input/Cursor.h"
#include "engine/input/InputState.h"

namespace Engine::InputWindow {

/// Queues the window layer's pending events on `state`; does nothing while video is not running.
void Pump(InputState& state);
/// Applies the pointer mode in force to the window, when video is running and it changed.
void ApplyCursor(CursorMode mode, bool visible);
/// Starts or stops the window's text entry (and a phone's on-screen keyboard), when video is running.
void SetTextEntry(bool on);

}  // namespace Engine::InputWindow

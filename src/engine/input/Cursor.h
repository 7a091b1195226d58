#pragma once

namespace Engine {

/// How the mouse pointer behaves. `Locked` hides it and keeps it in the middle, so only its relative motion counts;
/// `Confined` keeps it inside the window; `Free` lets it leave.
enum class CursorMode { Free, Confined, Locked };

/// Holds on a free pointer. While at least one is held, a pointer the game has locked is shown and free; when the
/// last is released, the mode the game asked for returns. Pages, messages and overlays take one while shown.
namespace Cursor {

void HoldFree();
/// Ignored when nothing is held.
void ReleaseFree();
int FreeHolds();

}  // namespace Cursor
}  // namespace Engine

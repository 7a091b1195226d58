#pragma once

namespace Engine::UiDevices {

/// Listens, once for the process, to the pointer and text events of `Input`, feeding them to the interface.
void Connect();
/// In the interface's slot of the frame, while an `Input` exists: the screen size, whether the mouse is locked,
/// the editing keys for the selected text field, and the buttons' shortcut keys.
void Poll();

}  // namespace Engine::UiDevices

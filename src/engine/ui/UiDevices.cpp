#include "engine/ui/UiDevices.h"

#include <algorithm>
#include <utility>

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRegistry.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/TextField.h"

namespace Engine::UiDevices {
namespace {

/// The keys a text field answers, by the names it knows them by.
constexpr std::pair<Key, const char*> kEditingKeys[] = {
    {Key::Backspace, "Backspace"}, {Key::Delete, "Delete"}, {Key::Return, "Return"}, {Key::Left, "Left"},
    {Key::Right, "Right"},         {Key::Home, "Home"},     {Key::End, "End"},
};

/// Whether anything is shown that input could reach; without it, input is dropped rather than kept for later.
bool Showing() {
    return !UiRegistry::Get().canvases.Empty();
}

void OnPointer(const PointerSignal& signal) {
    if (!Showing()) return;
    // Only the left button presses; the others belong to the game.
    const bool mouse = signal.pointerId == PointerSignal::kMouse;
    const bool pressing = signal.phase == PointerSignal::Phase::Down || signal.phase == PointerSignal::Phase::Up;
    if (mouse && pressing && signal.button != Key::MouseLeft) return;
    switch (signal.phase) {
        case PointerSignal::Phase::Down: Ui::PointerDown(signal.pointerId, signal.position); break;
        case PointerSignal::Phase::Move: Ui::PointerMove(signal.pointerId, signal.position); break;
        case PointerSignal::Phase::Up: Ui::PointerUp(signal.pointerId, signal.position); break;
        case PointerSignal::Phase::Wheel: Ui::Wheel(signal.delta.y); break;
    }
}

bool FieldSelected() {
    const auto* field = dynamic_cast<const TextField*>(Ui::Selected());
    return field && field->IsUsable();
}

void PollShortcuts() {
    Key pressed[8];
    int count = 0;
    for (const Button* button : UiRegistry::Get().buttons.Live()) {
        const Key key = button->shortcut;
        if (key == Key::None || !Input::GetKeyDown(key)) continue;
        if (std::find(pressed, pressed + count, key) != pressed + count) continue;
        Ui::PressShortcut(key);
        if (count < static_cast<int>(std::size(pressed))) pressed[count++] = key;
    }
}

}  // namespace

void Connect() {
    static bool connected = false;
    if (connected) return;
    connected = true;
    Input::Pointer.AddListener(OnPointer);
    Input::Text.AddListener([](std::string_view text) {
        if (Showing()) Ui::TypeText(text);
    });
}

void Poll() {
    if (!Input::Exists()) return;
    const IVec2 drawable = Input::DrawableSize();
    if (drawable.x > 0 && drawable.y > 0) Ui::SetScreenSize(drawable);
    Ui::SetMouseLocked(Input::CursorMode() == CursorMode::Locked);
    // A phone shows its keyboard only while a field has the keys.
    static int textEntry = -1;
    const bool wantsText = FieldSelected();
    if (textEntry != static_cast<int>(wantsText)) Input::SetTextEntry(wantsText);
    textEntry = wantsText;
    if (wantsText)
        for (const auto& [key, name] : kEditingKeys)
            if (Input::GetKeyDown(key)) Ui::PressKey(name);
    PollShortcuts();
}

}  // namespace Engine::UiDevices

/*
 * Collects input and hands it on once a frame. The feeding functions only append records to the
 * queue in `UiRegistry`; `HandleInput` then applies the layout and dispatches the records in the
 * order they came. The selection, the tracked pointers, the mouse lock and the screen size live in
 * the same registry, and `UpdateLayout` arranges the layout groups registered there.
 */
#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/ui/FreesPointer.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiPointers.h"
#include "engine/ui/UiRegistry.h"
#include "engine/ui/widgets/Control.h"
#include "engine/ui/widgets/LayoutGroup.h"

namespace Engine {
namespace {

UiRegistry& Registry() {
    return UiRegistry::Get();
}

void Queue(UiInput input) {
    Registry().queue.push_back(std::move(input));
}

}  // namespace

void Ui::PointerDown(int pointerId, Vec2 position) {
    Queue({UiInput::Kind::Down, pointerId, position});
}

void Ui::PointerMove(int pointerId, Vec2 position) {
    Queue({UiInput::Kind::Move, pointerId, position});
}

void Ui::PointerUp(int pointerId, Vec2 position) {
    Queue({UiInput::Kind::Up, pointerId, position});
}

void Ui::Wheel(float notches) {
    Queue({UiInput::Kind::Wheel, PointerEvent::kMouse, {0, 0}, notches});
}

void Ui::TypeText(std::string_view text) {
    Queue({UiInput::Kind::Text, PointerEvent::kMouse, {0, 0}, 0, std::string(text)});
}

void Ui::PressKey(std::string_view name) {
    Queue({UiInput::Kind::Key, PointerEvent::kMouse, {0, 0}, 0, std::string(name)});
}

void Ui::PressShortcut(Key key) {
    Queue({UiInput::Kind::Shortcut, PointerEvent::kMouse, {0, 0}, 0, {}, static_cast<int>(key)});
}

void Ui::SetMouseLocked(bool locked) {
    // The lock skips the queue and is set at once, so it is already in force when input queued
    // earlier is handled.
    Registry().mouseLocked = locked;
}

void Ui::HandleInput() {
    // Two lists trade places, so that neither allocates once warm. Handlers may feed more input; it waits for the
    // next frame, as does a call from inside a handler.
    static std::vector<UiInput> pending;
    static bool handling = false;
    // A nested call must return here: going on would clear `pending` while the loop below is still
    // reading it.
    if (handling) return;
    handling = true;
    // Layout comes first, so that pointers are tested against where elements now lie.
    UpdateLayout();
    pending.clear();
    // After the swap the registry holds the emptied list, so input fed by a handler is appended
    // there and not to the list being looped over.
    pending.swap(Registry().queue);
    for (const UiInput& input : pending) UiPointers::Dispatch(input);
    handling = false;
}

// The screen size is left as it was.
void Ui::Reset() {
    Registry().queue.clear();
    Registry().pointers.clear();
    Registry().selected = nullptr;
    Registry().mouseLocked = false;
}

Control* Ui::Selected() {
    return Registry().selected.Get();
}

void Ui::ClearSelection() {
    Registry().selected = nullptr;
}

void Ui::SetScreenSize(IVec2 pixels) {
    // At least one pixel along each axis, so a size of 0 by 720 is kept as 1 by 720 and scales
    // never come from zero.
    Registry().screenSize = glm::max(pixels, IVec2{1, 1});
}

IVec2 Ui::ScreenSize() {
    return Registry().screenSize;
}

bool Ui::AnyPointerFreer() {
    return !Registry().pointerFreers.Empty();
}

void Ui::UpdateLayout() {
    static std::vector<LayoutGroup*> groups;
    groups = Registry().layoutGroups.Live();
    // Inner groups first, so that a group that fits its children sees their final sizes.
    auto depth = [](const LayoutGroup* group) {
        // The owner counts too, so a group on a topmost object has depth 1 and one on its
        // grandchild depth 3; the deeper is arranged first.
        int levels = 0;
        for (const Object* at = &group->Owner(); at; at = at->Parent()) ++levels;
        return levels;
    };
    // The sort is stable, so groups of equal depth keep the order of the registry.
    StableSortInPlace(groups, [&](const LayoutGroup* a, const LayoutGroup* b) { return depth(a) > depth(b); });
    for (LayoutGroup* group : groups) group->Arrange();
}

}  // namespace Engine

/*
 * Turns queued input into calls on the handlers of interface elements. Dispatch looks up the state
 * of the pointer concerned, and Down, Move and Up update that state and send enter, exit, press,
 * drag and click events from it. The states live in the registry, where a finger has an entry from
 * its press to its release while the mouse keeps its own. Wheel input goes to whatever can be
 * dragged under the mouse, text and keys to the selected field, and shortcuts straight to a
 * button.
 */
#include "engine/ui/UiPointers.h"

#include <algorithm>
#include <array>

#include "engine/scene/Object.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiInspector.h"
#include "engine/ui/UiRegistry.h"
#include "engine/ui/UiTree.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/TextField.h"

namespace Engine {
namespace {

/// A press that moves this far becomes a drag of whatever holds the pressed element, such as a list.
constexpr float kDragThresholdPixels = 12;

UiRegistry& Registry() {
    return UiRegistry::Get();
}

/// The live components of that kind on the object, held by reference: a handler may destroy what it is called on.
/// A few fit without allocating, as pointers move every frame.
template <class Handler>
class HandlersOf {
public:
    // Gathers the handlers before any is called, so a handler that adds or removes components does
    // not disturb the loop. With `liveOnly` false, being enabled is enough. A null object yields
    // no handlers.
    HandlersOf(Object* object, bool liveOnly) {
        if (!object) return;
        for (const auto& component : object->Components()) {
            if (!dynamic_cast<Handler*>(component.get())) continue;
            if (liveOnly ? !component->IsLive() : !component->Enabled()) continue;
            if (count < kInline)
                inlined[count++] = component.get();
            else
                overflow.emplace_back(component.get());
        }
    }
    template <class Call>
    void ForEach(Call& call) const {
        for (size_t i = 0; i < count; ++i) Reach(inlined[i], call);
        for (const Ref<Component>& component : overflow) Reach(component, call);
    }

private:
    static constexpr size_t kInline = 8;
    template <class Call>
    static void Reach(const Ref<Component>& component, Call& call) {
        // A component destroyed by an earlier handler reads as null here, and the cast of null
        // skips it.
        if (auto* handler = dynamic_cast<Handler*>(component.Get())) call(*handler);
    }

    std::array<Ref<Component>, kInline> inlined;
    size_t count = 0;
    std::vector<Ref<Component>> overflow;
};

// Events that end something (exit, up, end of drag) pass false for `liveOnly`, so that an element
// no longer live still hears that its hover, press or drag is over.
template <class Handler, class Call>
void Send(Object* object, Call call, bool liveOnly = true) {
    HandlersOf<Handler>(object, liveOnly).ForEach(call);
}

PointerEvent EventOf(const PointerState& pointer, Vec2 delta = {0, 0}) {
    return {pointer.id, pointer.position, delta, pointer.pressPosition};
}

// Adds an entry for an unknown id. The reference holds only until the list of pointers grows or
// shrinks.
PointerState& PointerOf(int id) {
    auto& pointers = Registry().pointers;
    for (PointerState& pointer : pointers)
        if (pointer.id == id) return pointer;
    pointers.push_back({});
    pointers.back().id = id;
    return pointers.back();
}

// A locked mouse hits nothing; fingers are not affected.
bool Blind(const PointerState& pointer) {
    return pointer.id == PointerEvent::kMouse && Registry().mouseLocked;
}

void UpdateHover(PointerState& pointer, Object* target) {
    if (pointer.hovered == target) return;
    Object* previous = pointer.hovered.Get();
    // Stored before the events go out, so that handlers already find the new state. The old
    // element hears its exit before the new one hears its enter.
    pointer.hovered = target;
    const PointerEvent event = EventOf(pointer);
    Send<PointerHandler>(
        previous, [&](PointerHandler& h) { h.OnPointerExit(event); }, false);
    Send<PointerHandler>(target, [&](PointerHandler& h) { h.OnPointerEnter(event); });
}

Object* TargetUnder(const PointerState& pointer) {
    return Blind(pointer) ? nullptr : Ui::PointerTargetAt(pointer.position);
}

void Down(PointerState& pointer, Vec2 position) {
    pointer.down = true;
    pointer.position = pointer.pressPosition = position;
    pointer.dragging = false;
    // One hit serves both lookups, as the element that takes the press and the one that takes the
    // drag may differ: a button inside a list, for example.
    Object* hit = Blind(pointer) ? nullptr : Ui::ElementAt(position);
    Object* target = UiHits::HandlerAbove(hit);
    UpdateHover(pointer, target);
    pointer.pressed = target;
    pointer.dragTarget = UiHits::DragTargetAbove(hit);
    // Pressing anything but a control, empty space included, drops the selection.
    if (!target || !target->Get<Control>()) Ui::ClearSelection();
    const PointerEvent event = EventOf(pointer);
    Send<PointerHandler>(target, [&](PointerHandler& h) { h.OnPointerDown(event); });
}

/// Ends the press without a click, as when a drag of a list takes it over.
void ReleasePress(PointerState& pointer) {
    Object* pressed = pointer.pressed.Get();
    // With no pressed element left, the later Up sends neither a second release nor a click.
    pointer.pressed = nullptr;
    const PointerEvent event = EventOf(pointer);
    Send<PointerHandler>(
        pressed, [&](PointerHandler& h) { h.OnPointerUp(event); }, false);
}

void Move(PointerState& pointer, Vec2 position) {
    const Vec2 delta = position - pointer.position;
    pointer.position = position;
    if (pointer.down && pointer.dragTarget && !pointer.dragging) {
        // An element that is its own drag target starts dragging at the first move. Otherwise the
        // pointer must get further than the threshold from where it was pressed: 12 pixels away is
        // still a press, 13 is a drag, and the pressed element is released.
        const bool ownDrag = pointer.dragTarget == pointer.pressed.Get();
        if (ownDrag || Distance(position, pointer.pressPosition) > kDragThresholdPixels) {
            pointer.dragging = true;
            if (!ownDrag) ReleasePress(pointer);
        }
    }
    if (pointer.dragging) {
        // `delta` covers this move alone, so the first drag event leaves out the distance covered
        // before the threshold was passed.
        const PointerEvent event = EventOf(pointer, delta);
        Send<DragHandler>(pointer.dragTarget.Get(), [&](DragHandler& h) { h.OnDrag(event); });
    }
    UpdateHover(pointer, TargetUnder(pointer));
}

bool Known(int id) {
    for (const PointerState& pointer : Registry().pointers)
        if (pointer.id == id) return true;
    return false;
}

void Up(PointerState& pointer, Vec2 position) {
    // Without a press there is nothing to release, so no events are sent.
    if (!pointer.down) return;
    pointer.position = position;
    pointer.down = false;
    // Copied now, as the handlers and the erasing below work while the pointer's state changes.
    // The order sent is end of drag, up, then click.
    const PointerEvent event = EventOf(pointer);
    if (pointer.dragging) {
        Send<DragHandler>(
            pointer.dragTarget.Get(), [&](DragHandler& h) { h.OnEndDrag(event); }, false);
        pointer.dragging = false;
    }
    pointer.dragTarget = nullptr;
    Object* pressed = pointer.pressed.Get();
    pointer.pressed = nullptr;
    Send<PointerHandler>(
        pressed, [&](PointerHandler& h) { h.OnPointerUp(event); }, false);
    // The target is looked up again after the release handlers have run, so a click needs the
    // pointer to be still over the pressed element. A drag of the element's own keeps `pressed`
    // and can therefore end in a click.
    if (pressed && TargetUnder(pointer) == pressed)
        Send<PointerHandler>(pressed, [&](PointerHandler& h) { h.OnPointerClick(event); });
    if (pointer.id == PointerEvent::kMouse) {
        UpdateHover(pointer, TargetUnder(pointer));
    } else {
        UpdateHover(pointer, nullptr);
        // A lifted finger is forgotten, which ends the life of `pointer`. The id comes from the
        // event's copy because erasing moves entries about within the list that `pointer` refers
        // into.
        std::erase_if(Registry().pointers, [&](const PointerState& p) { return p.id == event.pointerId; });
    }
}

void WheelAtMouse(float notches) {
    const PointerState& mouse = PointerOf(PointerEvent::kMouse);
    if (Blind(mouse)) return;
    Object* target = UiHits::DragTargetAbove(Ui::ElementAt(mouse.position));
    Send<DragHandler>(target, [&](DragHandler& h) { h.OnWheel(notches); });
}

TextField* SelectedField() {
    Control* selected = Ui::Selected();
    auto* field = dynamic_cast<TextField*>(selected);
    return field && field->IsUsable() ? field : nullptr;
}

// Clicks one button at most: it has to be usable, and a click at its place has to reach it. A key
// without such a button does nothing.
void ClickShortcut(int key) {
    std::vector<Button*> candidates;
    for (Button* button : Registry().buttons.Live())
        if (static_cast<int>(button->shortcut) == key && button->IsUsable() &&
            UiInspector::FindClickTarget(button->Owner()))
            candidates.push_back(button);
    if (candidates.empty()) return;
    // The topmost is the last drawn.
    Button* topmost = candidates.front();
    // Later visits overwrite earlier ones. Of two screen canvases with sort orders 0 and 10, the
    // button on the second wins.
    for (Canvas* canvas : Registry().DrawingOrder())
        UiTree::WalkCanvas(*canvas, [&](const UiNode& node) {
            for (Button* candidate : candidates)
                if (&candidate->Owner() == node.object) topmost = candidate;
            return true;
        });
    // Called directly, so no pointer's hover or press changes.
    topmost->Click();
}

}  // namespace

void UiPointers::Dispatch(const UiInput& input) {
    switch (input.kind) {
        case UiInput::Kind::Down:
            // A pointer pressed again without its release first lets go of what it held.
            if (Known(input.pointerId) && PointerOf(input.pointerId).down)
                Up(PointerOf(input.pointerId), PointerOf(input.pointerId).position);
            // Looked up afresh, since the Up above removes a finger's entry.
            Down(PointerOf(input.pointerId), input.position);
            break;
        case UiInput::Kind::Move:
            // A finger is known from its press on; the mouse is always there.
            if (input.pointerId == PointerEvent::kMouse || Known(input.pointerId))
                Move(PointerOf(input.pointerId), input.position);
            break;
        case UiInput::Kind::Up:
            // The check comes first because PointerOf would add an entry for an unknown id.
            if (Known(input.pointerId)) Up(PointerOf(input.pointerId), input.position);
            break;
        case UiInput::Kind::Wheel: WheelAtMouse(input.notches); break;
        case UiInput::Kind::Text:
            // Typed text is dropped when no usable field is selected.
            if (TextField* field = SelectedField()) field->Type(input.text);
            break;
        case UiInput::Kind::Key:
            if (TextField* field = SelectedField()) field->PressKey(input.text);
            break;
        case UiInput::Kind::Shortcut: ClickShortcut(input.key); break;
    }
}

}  // namespace Engine

#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/PointerHandler.h"

namespace Engine {

class Button;
class Canvas;
class Control;
class FreesPointer;
class LayoutGroup;
class Object;

/// Components of one kind that are live now, in the order they were shown. Entries whose component was destroyed
/// without being hidden read as empty and are dropped.
template <class T>
class LiveList {
public:
    void Add(T* item) {
        Remove(item);
        items.push_back(item);
    }
    void Remove(T* item) {
        std::erase_if(items, [&](const Ref<T>& entry) { return !entry || entry.Get() == item; });
    }
    /// Drops dead entries and returns the rest, valid until the next change.
    const std::vector<T*>& Live() {
        std::erase_if(items, [](const Ref<T>& entry) { return !entry; });
        snapshot.clear();
        for (const Ref<T>& entry : items) snapshot.push_back(entry.Get());
        return snapshot;
    }
    bool Empty() { return Live().empty(); }

private:
    std::vector<Ref<T>> items;
    std::vector<T*> snapshot;
};

/// Sorts in place, keeping equal items in their order, without the scratch memory of `std::stable_sort`: the
/// lists are short and sorted every frame.
template <class T, class Less>
void StableSortInPlace(std::vector<T>& items, Less less) {
    for (size_t i = 1; i < items.size(); ++i)
        for (size_t j = i; j > 0 && less(items[j], items[j - 1]); --j) std::swap(items[j], items[j - 1]);
}

/// Input waiting for the interface's slot in the frame.
struct UiInput {
    enum class Kind { Down, Move, Up, Wheel, Text, Key, Shortcut };
    Kind kind = Kind::Move;
    int pointerId = PointerEvent::kMouse;
    Vec2 position{0, 0};
    float notches = 0;
    std::string text;
    int key = 0;
};

/// What one finger or the mouse is doing.
struct PointerState {
    int id = PointerEvent::kMouse;
    bool down = false;
    Vec2 position{0, 0};
    Vec2 pressPosition{0, 0};
    Ref<Object> hovered;
    Ref<Object> pressed;
    Ref<Object> dragTarget;
    bool dragging = false;
};

/// The interface's state for the whole process: what is shown, the pointers, and the input not yet handled.
class UiRegistry : public FrameSystem {
public:
    static UiRegistry& Get();

    /// Makes sure the current runtime calls the interface in its slot; called whenever a canvas is shown.
    void Attach();
    void RunPhase(FramePhase phase, float deltaTime) override;

    LiveList<Canvas> canvases;
    LiveList<LayoutGroup> layoutGroups;
    LiveList<Button> buttons;
    LiveList<FreesPointer> pointerFreers;
    IVec2 screenSize{1920, 1080};
    bool mouseLocked = false;
    std::vector<UiInput> queue;
    std::vector<PointerState> pointers;
    Ref<Control> selected;

    /// Canvases in drawing order: those in the world first, then by rising sort order.
    const std::vector<Canvas*>& DrawingOrder();

private:
    std::vector<Canvas*> ordered;
    bool running = false;
};

/// Where pointer events go from the object a pointer hit: the nearest object at or above it with live handlers.
namespace UiHits {
Object* HandlerAbove(Object* hit);
Object* DragTargetAbove(Object* hit);
}  // namespace UiHits

}  // namespace Engine

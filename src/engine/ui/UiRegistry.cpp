#include "engine/ui/UiRegistry.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiDevices.h"

namespace Engine {

UiRegistry& UiRegistry::Get() {
    static UiRegistry registry;
    return registry;
}

void UiRegistry::Attach() {
    UiDevices::Connect();
    // Inside our own slot we are registered already, and the runtime is walking its list.
    if (running || !Runtime::Exists()) return;
    // The first canvas after none may belong to a new runtime; registering again is harmless for the old one.
    if (canvases.Live().size() != 1) return;
    Runtime& runtime = Runtime::Current();
    runtime.RemoveSystem(*this);
    runtime.AddSystem(FramePhase::Ui, *this);
}

void UiRegistry::RunPhase(FramePhase phase, float) {
    if (phase != FramePhase::Ui) return;
    running = true;
    UiDevices::Poll();
    Ui::HandleInput();
    running = false;
}

const std::vector<Canvas*>& UiRegistry::DrawingOrder() {
    ordered = canvases.Live();
    StableSortInPlace(ordered, [](const Canvas* a, const Canvas* b) {
        if (a->inWorld != b->inWorld) return a->inWorld;
        return a->sortOrder < b->sortOrder;
    });
    return ordered;
}

}  // namespace Engine

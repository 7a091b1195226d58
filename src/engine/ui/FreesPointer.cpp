#include "engine/ui/FreesPointer.h"

#include "engine/ui/UiRegistry.h"

namespace Engine {

void FreesPointer::OnEnable() {
    UiRegistry::Get().pointerFreers.Add(this);
}

void FreesPointer::OnDisable() {
    UiRegistry::Get().pointerFreers.Remove(this);
}

}  // namespace Engine

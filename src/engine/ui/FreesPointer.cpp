/*
 * Registers the component and holds the cursor free while enabled; each hold taken in OnEnable is
 * given back in OnDisable.
 */
#include "engine/ui/FreesPointer.h"

#include "engine/input/Cursor.h"
#include "engine/ui/UiRegistry.h"

namespace Engine {

void FreesPointer::OnEnable() {
    UiRegistry::Get().pointerFreers.Add(this);
    Cursor::HoldFree();
}

void FreesPointer::OnDisable() {
    UiRegistry::Get().pointerFreers.Remove(this);
    Cursor::ReleaseFree();
}

}  // namespace Engine

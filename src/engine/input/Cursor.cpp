/*
 * Keeps one program-wide count of free-pointer holds, which `Input::PointerFreed` reads.
 */
#include "engine/input/Cursor.h"

namespace Engine::Cursor {
namespace {
int holds = 0;
}

void HoldFree() {
    ++holds;
}

void ReleaseFree() {
    if (holds > 0) --holds;
}

int FreeHolds() {
    return holds;
}

}  // namespace Engine::Cursor

/*
 * Runs a frame countdown as a coroutine, suspending once per pass.
 */
#include "kit/WaitFor.h"

namespace Halvorn::Brask::Scripts::WaitFor {

Routine Frames(int frameCount) {
    for (int frame = 0; frame < frameCount; ++frame) co_await NextFrame{};
}

}  // namespace Halvorn::Brask::Scripts::WaitFor

/*
 * Answers clock queries from the current runtime's state, or from one shared idle clock when no
 * runtime exists, so callers need no check of their own.
 */
#include "engine/core/Time.h"

#include "engine/scene/RuntimeState.h"

namespace Engine::Time {

namespace {
/// Without a runtime the clock stands still at its start.
Clock& CurrentClock() {
    if (Runtime::Exists()) return Runtime::Current().GetState().clock;
    static Clock detached;
    return detached;
}
}  // namespace

float DeltaTime() {
    const Clock& clock = CurrentClock();
    // Inside a physics step this gives 0.02 whatever the frame took.
    return clock.inFixedStep ? kFixedDeltaTime : clock.deltaTime;
}
float UnscaledDeltaTime() {
    return CurrentClock().unscaledDeltaTime;
}
double Now() {
    return CurrentClock().now;
}
double UnscaledNow() {
    return CurrentClock().unscaledNow;
}
float TimeScale() {
    return CurrentClock().timeScale;
}
void SetTimeScale(float scale) {
    // Negative and NaN scales fail the comparison and become 0.
    CurrentClock().timeScale = scale > 0 ? scale : 0;
}
uint64_t FrameCount() {
    return CurrentClock().frameCount;
}
bool InFixedStep() {
    return CurrentClock().inFixedStep;
}

}  // namespace Engine::Time

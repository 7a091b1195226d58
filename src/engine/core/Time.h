#pragma once

#include <cstdint>

namespace Engine {

/// The frame's clock, in seconds. The runtime advances it; nothing reads the system clock behind its back.
/// At time scale 0 the scaled frame time is 0 and no physics step runs.
namespace Time {

inline constexpr float kFixedDeltaTime = 0.02f;

/// Scaled seconds this frame; inside a physics step, the fixed step.
float DeltaTime();
float UnscaledDeltaTime();
/// Scaled seconds since the runtime started.
double Now();
double UnscaledNow();
float TimeScale();
void SetTimeScale(float scale);
/// Frames begun since the runtime started.
uint64_t FrameCount();
/// Whether the code runs inside a physics step.
bool InFixedStep();

}  // namespace Time
}  // namespace Engine

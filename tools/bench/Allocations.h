#pragma once

#include <cstdint>

/// Heap allocations counted by the benchmark's own global `operator new`, which replaces the standard one in this
/// program only. Every form of `new` counts once; frees are not counted.
namespace Wavebreak::Bench {

/// Allocations since the program started.
std::uint64_t AllocationCount();

}  // namespace Wavebreak::Bench

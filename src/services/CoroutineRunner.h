#pragma once

#include "services/PersistentService.h"

namespace Wavebreak {

/// Hosts the routines that must outlive a scene change: the backend requests. Every scene carries a copy; the first
/// one is kept for the whole process.
class CoroutineRunner : public PersistentService<CoroutineRunner> {};

}  // namespace Wavebreak

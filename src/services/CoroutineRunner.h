#pragma once

#include "services/PersistentService.h"

namespace Wavebreak {

/// Hosts the routines that must outlive a scene change: the backend requests.
class CoroutineRunner : public PersistentService<CoroutineRunner> {};

}  // namespace Wavebreak

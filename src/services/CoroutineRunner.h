#pragma once

#include "services/PersistentService.h"

namespace Wavebreak {

/// Hosts the routines that must outlive a scene change, the backend requests, and moves the web traffic along once
/// a frame, whatever the time scale. Every scene carries a copy; the first one is kept.
class CoroutineRunner : public PersistentService<CoroutineRunner> {
private:
    void OnUpdate() override;
};

}  // namespace Wavebreak

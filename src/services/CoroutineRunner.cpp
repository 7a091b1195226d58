/*
 * Drives the web layer by calling Web::Update on each component update.
 */
#include "services/CoroutineRunner.h"

#include "engine/net/WebRequest.h"

namespace Wavebreak {

void CoroutineRunner::OnUpdate() {
    Web::Update();
}

}  // namespace Wavebreak

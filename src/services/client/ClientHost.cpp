/*
 * Keeps one process-wide pointer to the host in use, without owning it. Current throws while none
 * is installed, which IsInstalled tells beforehand.
 */
#include "services/client/ClientHost.h"

#include <stdexcept>

namespace Wavebreak {
namespace {

ClientHost* installed = nullptr;

}  // namespace

ClientHost& ClientHost::Current() {
    if (!installed) throw std::logic_error("the backend client is used before the game installed its host");
    return *installed;
}

bool ClientHost::IsInstalled() {
    return installed != nullptr;
}

void ClientHost::Install(ClientHost* host) {
    installed = host;
}

}  // namespace Wavebreak

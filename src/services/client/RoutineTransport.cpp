/*
 * Runs each web request as an engine routine and keeps a map from transfer id to the carrier and
 * routine behind it. An entry is made in Send and leaves the map in one of three ways: Carry
 * erases it when the reply is in, Stop erases it and stops the routine, and Prune drops it once
 * its routine no longer runs. Ids only count up, so a late Stop with an old id finds nothing and
 * does nothing.
 */
#include "services/client/RoutineTransport.h"

#include <memory>

#include "services/CoroutineRunner.h"
#include "services/client/Requests.h"

namespace Wavebreak {
namespace {

Component* CarrierFor(TransferOwner owner) {
    if (owner == TransferOwner::Menu) return Requests::menuCarrier.Get();
    return CoroutineRunner::Instance.Get();
}

}  // namespace

TransferId RoutineTransport::Send(WebQuery query, ReplyHandler onReply, TransferOwner owner, float delaySeconds) {
    // A transfer that dies with its carrier does not reach the erase in Carry, so each new send
    // clears such leftovers first.
    Prune();
    const TransferId id = ++lastId;
    Component* carrier = CarrierFor(owner);
    if (!carrier || !carrier->IsLive()) {
        Log::Error("Error: no host for a backend request");
        // This id has no entry: Stop ignores it, and the reply handler is not called.
        return id;
    }
    // The entry must exist before the routine starts. A routine that finishes inside StartRoutine
    // erases its own id, and an entry added afterwards would stay behind for a finished transfer.
    carried[id] = {carrier, {}};
    const RoutineHandle routine =
        carrier->StartRoutine(Carry(std::move(query), std::move(onReply), delaySeconds, this, id));
    // A routine that ended before its first wait has already been forgotten.
    if (const auto entry = carried.find(id); entry != carried.end()) entry->second.routine = routine;
    return id;
}

void RoutineTransport::Stop(TransferId transfer) {
    const auto entry = carried.find(transfer);
    if (entry == carried.end()) return;
    // Copied out because the erase destroys the entry while its carrier and handle are still
    // needed.
    Carried stopped = entry->second;
    carried.erase(entry);
    if (Component* carrier = stopped.carrier.Get()) carrier->StopRoutine(stopped.routine);
}

void RoutineTransport::Prune() {
    std::erase_if(carried, [](const auto& entry) {
        const Carried& transfer = entry.second;
        // An entry without a handle is still inside StartRoutine and has to be kept.
        return transfer.routine && !(transfer.carrier && transfer.carrier->IsRunning(transfer.routine));
    });
}

std::size_t RoutineTransport::Running() const {
    std::size_t running = 0;
    for (const auto& [id, entry] : carried) {
        if (entry.carrier && entry.carrier->IsRunning(entry.routine)) ++running;
    }
    return running;
}

Routine RoutineTransport::Carry(WebQuery query, ReplyHandler onReply, float delaySeconds, RoutineTransport* transport,
                                TransferId id) {
    if (delaySeconds > 0) co_await WaitForSecondsRealtime{delaySeconds};
    // Destroying the request with this routine's frame aborts the exchange.
    const auto request = std::make_shared<WebRequest>(std::move(query));
    // Named, not a temporary: this compiler destroys a temporary inside a co_await expression twice.
    const WaitUntil arrived{[request] { return request->IsDone(); }};
    co_await arrived;
    const WebReply reply = request->Reply();
    // Erased before the handler runs, so that Running no longer counts this transfer and a Stop
    // from within the handler does not stop the routine that is executing it.
    transport->carried.erase(id);
    onReply(reply);
}

}  // namespace Wavebreak

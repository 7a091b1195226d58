#pragma once

#include <functional>
#include <map>

#include "engine/scene/Component.h"
#include "platform/Namespace.h"
#include "services/client/ClientHost.h"

namespace Wavebreak {

/// Carries the backend's transfers as routines: persistent ones on the kept CoroutineRunner, the menu's on the menu
/// object's Requests. A transfer ends unanswered when its carrier is hidden or destroyed, or when it is stopped.
class RoutineTransport {
public:
    using ReplyHandler = std::function<void(const WebReply&)>;

    TransferId Send(WebQuery query, ReplyHandler onReply, TransferOwner owner, float delaySeconds);
    void Stop(TransferId transfer);

    /// Transfers that have neither ended nor been stopped.
    std::size_t Running() const;

private:
    struct Carried {
        Ref<Component> carrier;
        RoutineHandle routine;
    };

    /// Forgets transfers whose carrier went with them.
    void Prune();
    static Routine Carry(WebQuery query, ReplyHandler onReply, float delaySeconds, RoutineTransport* transport,
                         TransferId id);

    std::map<TransferId, Carried> carried;
    TransferId lastId = 0;
};

}  // namespace Wavebreak

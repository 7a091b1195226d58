#pragma once

#include "engine/scene/SceneManager.h"
#include "platform/Namespace.h"

namespace Wavebreak {

/// Base of the services that exist once for the whole process. Every scene carries a copy; the first one created
/// becomes `Instance` and survives scene loads, and each later one destroys its own object.
template <class Service>
class PersistentService : public Component {
public:
    static inline Ref<Service> Instance;

protected:
    /// Called on the copy that became `Instance`.
    virtual void OnKept() {}

    /// Called on a later copy.
    virtual void OnDiscarded() {}

private:
    void OnCreate() final {
        if (Instance) {
            OnDiscarded();
            Destroy(Owner());
            return;
        }
        Instance = static_cast<Service*>(this);
        Scenes::KeepAcrossLoads(Owner().Root());
        OnKept();
    }
};

}  // namespace Wavebreak

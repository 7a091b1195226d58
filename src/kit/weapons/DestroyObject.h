#pragma once

#include "engine/scene/Component.h"
#include "kit/Namespace.h"

namespace Halvorn::Brask::Scripts {

/// Removes its object `destroyTime` seconds after its first frame, fading the object's line renderer (or else its
/// trail renderer) toward transparent meanwhile. The creator sets `destroyTime` right after adding it.
class DestroyObject : public Copyable<DestroyObject> {
public:
    float destroyTime = 0;
    bool reduceColor = false;  ///< Not read.

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    Routine RemoveLater(float delay);
    float currentTime = 0;
};

}  // namespace Halvorn::Brask::Scripts

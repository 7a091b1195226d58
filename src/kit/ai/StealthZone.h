#pragma once

#include "engine/scene/Component.h"
#include "kit/Namespace.h"

namespace Halvorn::Brask::Scripts {

class AIArea;
class Controller;

/// A box, typically grass, that hides the characters its AI zone lists from the AI enemies. The box is the zone's
/// position and local scale in x and z, open at its edges; height and rotation play no part. A character another
/// stealth zone hides is left alone when it leaves this one.
class StealthZone : public Copyable<StealthZone> {
public:
    Ref<AIArea> aiArea;
    bool hideOnlyWhenSquatting = false;

    /// Whether a position lies inside the box.
    bool Contains(Vec3 position) const;
    /// Marks or clears one character.
    void Mark(Controller& character) const;

protected:
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace Halvorn::Brask::Scripts

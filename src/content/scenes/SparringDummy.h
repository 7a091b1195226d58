#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "platform/Namespace.h"

namespace Engine {
class Collider;
class Object;
}  // namespace Engine

namespace Wavebreak {

/// A padded post that blades and fists land on. Each melee volume that enters it is one blow, however long it stays;
/// the blow deals what the attacker's hands or weapon deal by contact. The post rocks back from the blow and glows
/// while it is fresh, and keeps the count and the sum for whoever reads the range.
class SparringDummy : public Component {
public:
    /// The part that rocks and glows; its first material is the dummy's own.
    Ref<Object> body;

    int Hits() const { return hits; }
    float DamageTaken() const { return damageTaken; }

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnUpdate() override;

    std::vector<Ref<Object>> swingsInside;
    int hits = 0;
    float damageTaken = 0;
    float sinceBlow = -1;
};

}  // namespace Wavebreak

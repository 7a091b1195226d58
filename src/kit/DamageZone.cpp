#include "kit/DamageZone.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "kit/controller/Controller.h"

namespace Halvorn::Brask::Scripts {

void DamageZone::OnStart() {
    if (auto* collider = Owner().Get<Collider>()) collider->SetTrigger(true);
}

void DamageZone::OnTriggerStay(Collider& other) {
    if (!other.Owner().CompareTag("Player")) return;
    if (auto* character = other.Owner().Get<Controller>())
        character->Damage(float(DamagePerSecond) * Time::DeltaTime(), "fire", {});
}

}  // namespace Halvorn::Brask::Scripts

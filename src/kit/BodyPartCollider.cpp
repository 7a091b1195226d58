/*
 * Routes a hit zone's trigger contacts to its owner. When an AI controller is set, it gets enter,
 * stay and exit alike and the character path is skipped; otherwise melee enters and fire stays
 * damage the character. The zones of one character share its attacker list: any zone adds a record
 * on enter, and the zone with checkColliders set prunes it each update. While a record stands,
 * that attacker's further enters cause no damage.
 */
#include "kit/BodyPartCollider.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "kit/ai/AIController.h"
#include "kit/controller/Controller.h"

namespace Halvorn::Brask::Scripts {
namespace {

constexpr std::string_view kMeleeTag = "Melee Collider", kFireTag = "Fire";

bool Gone(const Helper::Attacker& record) {
    if (!record.attackerGO || !record.collider) return true;
    const auto* volume = record.collider->Get<Collider>();
    return !volume || !volume->IsLive();
}

}  // namespace

void BodyPartCollider::OnUpdate() {
    if (!checkColliders || !controller) return;
    auto& attackers = controller->colliderAttackers;
    attackers.erase(std::remove_if(attackers.begin(), attackers.end(), Gone), attackers.end());
}

void BodyPartCollider::OnTriggerEnter(Collider& other) {
    if (AIController* enemy = aiController.Get()) return enemy->ZoneContact(other, checkColliders, Contact::Enter);
    Controller* owner = controller.Get();
    if (!owner || !other.Owner().CompareTag(kMeleeTag)) return;
    Object& attacker = other.GetTransform().Root().Owner();
    // A weapon parented under the character has the character as its root, so this keeps its own
    // swings from hurting it.
    if (&attacker == &owner->Owner()) return;
    auto& attackers = owner->colliderAttackers;
    const auto known = std::find_if(attackers.begin(), attackers.end(),
                                    [&](const Helper::Attacker& record) { return record.attackerGO == &attacker; });
    if (known != attackers.end()) {
        auto& zones = known->collidersThatTakingDamage;
        // A further zone is only noted, once: a swing entering Head and then Body leaves both in
        // the record but makes one damage call.
        if (std::find(zones.begin(), zones.end(), Ref<BodyPartCollider>(this)) == zones.end()) zones.emplace_back(this);
        return;
    }
    attackers.push_back({&attacker, &other.Owner(), {this}});
    owner->TakingDamageFromColliders(attacker, "melee");
}

void BodyPartCollider::OnTriggerStay(Collider& other) {
    if (AIController* enemy = aiController.Get()) return enemy->ZoneContact(other, checkColliders, Contact::Stay);
    Controller* owner = controller.Get();
    // Without the checkColliders test, flames touching three zones would burn the owner three
    // times per step.
    if (!owner || !checkColliders || !other.Owner().CompareTag(kFireTag)) return;
    owner->TakingDamageFromColliders(other.GetTransform().Root().Owner(), "fire");
}

void BodyPartCollider::OnTriggerExit(Collider& other) {
    if (AIController* enemy = aiController.Get()) enemy->ZoneContact(other, checkColliders, Contact::Exit);
}

}  // namespace Halvorn::Brask::Scripts

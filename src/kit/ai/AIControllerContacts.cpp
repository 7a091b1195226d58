// What touches the enemy's hit zones: melee swings, flames, a player's noise and smoke.
#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"
#include "kit/Helper.h"
#include "kit/ai/AIController.h"
#include "kit/controller/Controller.h"

namespace Halvorn::Brask::Scripts {
namespace {

// Turns collider contacts into damage, smoke effects and hearing. Any zone can take a melee swing,
// but flames, smoke and noise count only on the main zone, so that they are not multiplied by the
// number of zones touched. The attackers list remembers swings between enter and exit.
constexpr std::string_view kMeleeTag = "Melee Collider", kFireTag = "Fire";

bool OnLayer(const Collider& other, const char* layer) {
    return other.Owner().layer == Layers::FromName(layer);
}

}  // namespace

void AIController::ZoneContact(Collider& other, bool mainZone, BodyPartCollider::Contact contact) {
    using Contact = BodyPartCollider::Contact;
    Object& root = other.GetTransform().Root().Owner();
    // The enemy's own colliders do not affect it.
    if (&root == &Owner()) return;
    const bool melee = other.Owner().CompareTag(kMeleeTag);
    auto swing = std::find_if(attackers.begin(), attackers.end(),
                              [&other](const Helper::Attacker& a) { return a.collider.Get() == &other.Owner(); });
    if (melee && contact == Contact::Enter && swing == attackers.end()) {
        // One swing hurts once, however many zones it crosses.
        attackers.push_back({&root, &other.Owner(), {}});
        TakingDamageFromBodyColliders(root, "melee");
        return;
    }
    // Forgetting the collider on exit lets its next swing hurt again.
    if (melee && contact == Contact::Exit && swing != attackers.end()) attackers.erase(swing);
    if (!mainZone) return;
    if (contact == Contact::Stay && other.Owner().CompareTag(kFireTag)) TakingDamageFromBodyColliders(root, "fire");
    if (OnLayer(other, Helper::kSmokeLayer)) {
        grenadeEffect = true;
        // Each further contact with smoke restarts the timeout.
        grenadeEffectTimeout = 0;
    }
    if (!OnLayer(other, Helper::kNoiseLayer)) return;
    Controller* player = root.Get<Controller>();
    if (!player) return;
    // Entering and staying both refresh the hearing; leaving ends it.
    if (contact == Contact::Exit)
        StopHearing();
    else
        HearPlayer(*player);
}

}  // namespace Halvorn::Brask::Scripts

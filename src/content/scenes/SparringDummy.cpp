#include "content/scenes/SparringDummy.h"

#include <algorithm>

#include "content/guns/KitArsenalTemplates.h"
#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "kit/controller/CharacterPeers.h"
#include "kit/controller/Controller.h"

namespace Wavebreak {
namespace {

namespace Kit = Halvorn::Brask::Scripts;

/// How long a blow shows, how far back it rocks the post at first and how brightly it glows.
constexpr float kBlowSeconds = 0.4f, kRockDegrees = 14;
constexpr Color kBlowGlow{0.9f, 0.35f, 0.1f, 1};

}  // namespace

void SparringDummy::OnTriggerEnter(Collider& other) {
    if (!other.Owner().CompareTag(ArsenalEffects::kMeleeTag)) return;
    const Ref<Object> swing(&other.Owner());
    if (std::find(swingsInside.begin(), swingsInside.end(), swing) != swingsInside.end()) return;
    swingsInside.push_back(swing);
    const auto* attacker = other.GetTransform().Root().Owner().Get<Kit::Controller>();
    bool perSecond = false;
    const Kit::CharacterInventory* hands = attacker ? attacker->inventoryManager.Get() : nullptr;
    damageTaken += hands ? hands->ContactDamage(perSecond) : 0;
    ++hits;
    sinceBlow = 0;
}

void SparringDummy::OnTriggerExit(Collider& other) {
    std::erase(swingsInside, Ref<Object>(&other.Owner()));
}

void SparringDummy::OnUpdate() {
    // A swing whose volume was switched off or destroyed has left, so the next swing counts again.
    std::erase_if(swingsInside, [](const Ref<Object>& swing) {
        const Collider* volume = swing ? swing->Get<Collider>() : nullptr;
        return !volume || !volume->IsLive();
    });
    if (sinceBlow < 0) return;
    sinceBlow += Time::DeltaTime();
    const float fresh = std::max(0.0f, 1 - sinceBlow / kBlowSeconds);
    if (fresh == 0) sinceBlow = -1;
    Object* post = body.Get();
    if (!post) return;
    post->transform.SetLocalEulerAngles({-kRockDegrees * fresh, 0, 0});
    auto* look = post->Get<MeshRenderer>();
    if (look && !look->materials.empty()) look->materials.front()->emission = kBlowGlow * fresh;
}

}  // namespace Wavebreak

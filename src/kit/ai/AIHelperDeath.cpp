// What becomes of an enemy's body, weapon and loot when it dies.
#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneManager.h"
#include "kit/Helper.h"
#include "kit/ai/AIController.h"
#include "kit/ai/AIHelper.h"
#include "kit/hud/UIManager.h"
#include "kit/minimap/Blip.h"
#include "kit/weapons/DestroyObject.h"

namespace Halvorn::Brask::Scripts::AIHelper {
namespace {

constexpr int kHandsLayer = 1;
constexpr float kDeathFade = 0.1f;
constexpr Vec3 kDropLift{0, 5, 0};

// A weapon that is kept must be detached, because the enemy's object may be destroyed later in the
// same death and would take its children along.
void DropWeapon(AIController& enemy) {
    if (!enemy.weapon) return;
    if (enemy.deleteWeaponAfterDeath) {
        Destroy(*enemy.weapon);
        return;
    }
    enemy.weapon->SetParent(nullptr);
    enemy.weapon->Require<Rigidbody>();
}

/// Shows or creates the one item picked for this death.
void DropLoot(AIController& enemy) {
    auto& items = enemy.itemsAppearingAfterDeath;
    if (items.empty()) return;
    // The size is the exclusive upper bound, so the index stays in range. An empty slot can be
    // picked and means no loot: one empty slot among four gives nothing in about a quarter of
    // deaths.
    const Ref<Object>& picked = items[Random::Range(0, static_cast<int>(items.size()))];
    if (!picked) return;
    const Vec3 at = enemy.GetTransform().Position();
    // Only a root object of the active scene is moved and shown itself; anything else is copied,
    // which leaves the original untouched.
    if (!picked->Parent() && &picked->OwnerScene() == &Scenes::Active()) {
        // An item placed in the scene is shown where the enemy fell.
        picked->transform.SetPosition(at);
        picked->SetActive(true);
        return;
    }
    Object& copy = Instantiate(*picked, at, kIdentity);
    copy.name = Helper::CorrectName(copy.name);
    copy.SetActive(true);
    if (auto* body = copy.Get<Rigidbody>()) body->SetVelocity(kDropLift);
}

}  // namespace

// Weapon and loot come first, while the enemy's object and position are still there. After that
// the body ends in one of three ways: a death animation, a separate ragdoll that replaces a
// non-human, or a human's own body handed to physics.
void DisableAllComponentsAfterDeath(AIController& enemy) {
    Animator* anim = enemy.anim.Get();
    // The hands layer has index 1, so it exists only when the animator has at least two layers.
    if (anim && anim->LayerCount() > kHandsLayer) anim->SetLayerWeight(kHandsLayer, 0);
    DropWeapon(enemy);
    DropLoot(enemy);
    if (enemy.statsCanvas) enemy.statsCanvas->SetActive(false);
    enemy.SetEnabled(false);
    if (enemy.agent) enemy.agent->SetEnabled(false);
    if (enemy.DeathAnimation && anim) {
        // This path returns before the animator is switched off below, since the animation needs
        // it running.
        anim->CrossFade("Death Animation", kDeathFade, 0);
        AddRagdollScripts(enemy);
        return;
    }
    // A running animator would keep writing the bone poses and fight the physics that moves the
    // body from here on.
    if (anim) anim->SetEnabled(false);
    if (!enemy.isHuman) {
        // The copy takes the enemy's pose before the enemy is destroyed. A non-human without a
        // ragdoll simply disappears.
        if (enemy.ragdoll) {
            Object& copy =
                Instantiate(*enemy.ragdoll, enemy.GetTransform().Position(), enemy.GetTransform().Rotation());
            copy.SetActive(true);
            AddRagdollScripts(copy, enemy);
        }
        Destroy(enemy.Owner());
        return;
    }
    for (const auto& part : enemy.BodyParts)
        if (part)
            if (auto* body = part->Get<Rigidbody>()) body->isKinematic = false;
    AddRagdollScripts(enemy);
}

void AddRagdollScripts(AIController& enemy) {
    AddRagdollScripts(enemy.Owner(), enemy);
}

// The removal time is set before the early return, so a body is cleaned up even when there is no
// UI manager or blip image to fill in.
void AddRagdollScripts(Object& ragdoll, AIController& enemy) {
    ragdoll.Add<DestroyObject>().destroyTime = enemy.destroyRagdollTime;
    // The corpse keeps the enemy's blip on the map, where it lies.
    auto& blip = ragdoll.Add<Blip>();
    if (!enemy.currentUIManager || !enemy.blipRawImage) return;
    blip.blipImage.image = enemy.blipRawImage;
    blip.uiManager = enemy.currentUIManager;
    blip.rotateWithObject = enemy.rotateBlipWithEnemy;
}

}  // namespace Halvorn::Brask::Scripts::AIHelper

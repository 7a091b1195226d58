// Damage from the player's side, the damage reaction and sound, and death.
#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "kit/ai/AIArea.h"
#include "kit/ai/AIAttack.h"
#include "kit/ai/AIController.h"
#include "kit/controller/CharacterPeers.h"
#include "kit/controller/Controller.h"

namespace Halvorn::Brask::Scripts {
namespace {

// Takes hits from two sources and brings them together in TakingDamage: direct calls through
// Damage, and body contacts through TakingDamageFromBodyColliders. Health drops first, then
// ControlHealth decides on death, and last the attacker is matched to a player in the zone so that
// the hit can raise attention. Death undoes the claims the enemy holds on its zone and cover
// before its components are disabled.
constexpr float kOneShotMargin = 50;
constexpr const char* kInstanceId = "instanceID";

}  // namespace

void AIController::Damage(float damage, std::string_view attackType, const Helper::ActorID& attacker) {
    TakingDamage(damage, attackType, false, attacker);
}

void AIController::TakingDamage(float damage, std::string_view attackType, bool /*sync*/,
                                const Helper::ActorID& attacker) {
    // Further hits on a dead enemy are ignored, so Death does not run again from here.
    if (health <= 0) return;
    // The margin makes the hit exceed any remaining fraction: health 80.7 gives damage 130.
    if (oneShotOneKill) damage = std::trunc(health) + kOneShotMargin;
    // Flames arrive frame by frame and add elapsed time, while other hits add a whole 1. Counting
    // from zero with a delay of 3, the sound plays on the third hit or after 3 seconds of burning.
    currentDamageSoundsDelay += attackType == "fire" ? Time::DeltaTime() : 1;
    if (audioSource && !damageSounds.empty() && currentDamageSoundsDelay >= static_cast<float>(playDamageSoundsDelay)) {
        currentDamageSoundsDelay = 0;
        const auto& sound = damageSounds[Random::Range(0, static_cast<int>(damageSounds.size()))];
        if (sound) audioSource->PlayOneShot(sound);
    }
    // Bots list each attacker once, matched by both type and ID. Contact hits from a character
    // carry the instance ID type and are left out.
    if (multiplayerBot && attacker.type != kInstanceId) {
        const bool listed = std::any_of(opponentsWhoAttackedThisAI.begin(), opponentsWhoAttackedThisAI.end(),
                                        [&attacker](const Helper::ActorID& id) {
                                            return id.type == attacker.type && id.actorID == attacker.actorID;
                                        });
        if (!listed) opponentsWhoAttackedThisAI.push_back(attacker);
    }
    health -= damage;
    ControlHealth(attackType, attacker);
    // Attention concerns zone enemies only, and an attacker without a type cannot be matched to a
    // player.
    if (multiplayerBot || attacker.type.empty() || !aiArea) return;
    for (const auto& record : aiArea->allPlayersInScene)
        if (record && record->player && record->controller && record->player->InstanceId() == attacker.actorID) {
            CalculateAttentionValueBasedOnDamageTaken(*record->controller);
            return;
        }
}

void AIController::TakingDamageFromBodyColliders(Object& attacker, std::string_view attackType) {
    if (&attacker.Root() == &Owner().Root()) return;
    if (Controller* character = attacker.Get<Controller>()) {
        bool perSecond = false;
        float damage = character->inventoryManager ? character->inventoryManager->ContactDamage(perSecond) : 0;
        // ContactDamage reports through perSecond whether its figure is a rate. A rate of 20 with
        // a frame of 0.05 seconds costs 1 health.
        if (perSecond) damage *= Time::DeltaTime();
        TakingDamage(damage, attackType, false, {character->Owner().InstanceId(), kInstanceId});
        if (!multiplayerBot) PlayDamageAnimation();
        return;
    }
    const AIController* other = attacker.Get<AIController>();
    // Contact between two AIs hurts only when both are multiplayer bots.
    if (!other || other == this || !(other->multiplayerBot && multiplayerBot)) return;
    float damage = static_cast<float>(other->A().Damage);
    if (other->A().AttackType == AIHelper::AttackTypes::Fire) damage *= Time::DeltaTime();
    TakingDamage(damage, "melee", false, {});
}

void AIController::PlayDamageAnimation() {
    // Reactions are spaced by a timeout, so continuous damage does not restart the animation on
    // every hit.
    if (currentDamageAnimationTime <= damageAnimationTimeout) return;
    currentDamageAnimationTime = 0;
    if (DamageAnimations.empty() || !anim) return;
    currentDamageAnimationIndex = Random::Range(0, static_cast<int>(DamageAnimations.size()));
    if (const auto& clip = DamageAnimations[currentDamageAnimationIndex]) {
        // The clip goes into its slot before the trigger fires, so the reaction plays the chosen
        // one. An empty entry leaves the slot as it was.
        ClipOverrides.Set("_EnemyDamage", clip);
        ClipOverrides.ApplyTo(*anim);
    }
    anim->SetTrigger("Taking Damage");
}

void AIController::ControlHealth(std::string_view attackType, const Helper::ActorID& attacker) {
    if (health > 0) return;
    Death(attackType, attacker);
    ShowDeathBlip();
}

// In a multiplayer match the enemy only stops and stays in the zone's list. Otherwise it is
// removed from that list, and SomeoneSeeCorps starts if the zone's AIs communicate.
void AIController::Death(std::string_view /*attackType*/, const Helper::ActorID& /*killer*/) {
    if (aiArea) {
        if (aiArea->multiplayerMatch) {
            StopMovement();
        } else {
            if (aiArea->communicationBetweenAIs == AIHelper::CommunicationBetweenAIs::CommunicateWithEachOther)
                StartRoutine(SomeoneSeeCorps(), "SomeoneSeeCorps");
            std::erase_if(aiArea->allEnemiesInZone, [this](const Ref<AIController>& e) { return e.Get() == this; });
        }
        // The dead give up their check points, so the living do not wait on them in Warning.
        for (const auto& point : pointsToCheckForThisEnemy) {
            if (!point) continue;
            // Both zone lists drop the point before it is destroyed, so neither keeps a reference
            // to a dead object.
            std::erase_if(aiArea->pointsToCheck, [&point](const Ref<Object>& p) { return p == point; });
            std::erase_if(aiArea->assignedPointsToCheck, [&point](const Ref<Object>& p) { return p == point; });
            Destroy(*point);
        }
        pointsToCheckForThisEnemy.clear();
    }
    if (currentCoverPoint) {
        // The cover point's link back must be cleared first, while this enemy can still reach it.
        currentCoverPoint->aIController = nullptr;
        currentCoverPoint = nullptr;
    }
    // Flames and swings stop with the body.
    if (aiAttack) aiAttack->DisableFireColliders();
    AIHelper::DisableAllComponentsAfterDeath(*this);
}

}  // namespace Halvorn::Brask::Scripts

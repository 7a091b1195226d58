// Health: damage from the kit's sources, the HUD's health display, and death as a ragdoll.
#include "engine/animation/Animator.h"
#include "engine/animation/Ragdoll.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"
#include "kit/ai/AIArea.h"
#include "kit/ai/AIController.h"
#include "kit/controller/Controller.h"

namespace Halvorn::Brask::Scripts {

void Controller::Damage(float damage, std::string_view attackType, const Helper::ActorID& attacker) {
    TakingDamage(damage, attackType, false, attacker);
}

void Controller::Damage(float damage) {
    TakingDamage(damage, "enemy", false, {});
}

// Turns a touch by another object into damage. An AI enemy is handled first and returns; otherwise
// the object must be another Controller that the multiplayer rules allow to hurt this one.
// Anything else does nothing.
void Controller::TakingDamageFromColliders(Object& attacker, std::string_view type) {
    // A kit AI enemy's swing or flame hurts by its first attack's damage, per second for a fire attack.
    if (const auto* enemy = attacker.Get<AIController>()) {
        if (enemy->Attacks.empty()) return;
        const AIHelper::EnemyAttack& attack = enemy->A();
        const float hit = static_cast<float>(attack.Damage);
        const bool perSecond = attack.AttackType == AIHelper::AttackTypes::Fire;
        // Fire is applied on every call, so its damage is scaled by the frame time: 20 per second
        // at 0.02 s takes 0.4.
        TakingDamage(perSecond ? hit * Time::DeltaTime() : hit, type, false, {});
        return;
    }
    auto* other = attacker.Get<Controller>();
    // A character's own colliders can touch it, so contact with itself is ignored.
    if (!other || other == this) return;
    if (!MultiplayerHelper::CanDamageInMultiplayer(*other, *this)) return;
    bool perSecond = false;
    // ContactDamage also reports through perSecond whether its result is a rate, so the flag must
    // be read after this call.
    float damage = other->inventoryManager ? other->inventoryManager->ContactDamage(perSecond) : 0;
    if (perSecond) damage *= Time::DeltaTime();
    TakingDamage(damage, type, false, {});
}

// Every kind of damage ends up here. The check on health keeps a dead character from being hurt
// again, so Death is not repeated by later hits.
void Controller::TakingDamage(float damage, std::string_view attackType, bool, const Helper::ActorID& attacker) {
    if (health <= 0) return;
    if (oneShotOneKill) damage = ControllerRules::OneShotDamage(health);
    // The gap between damage sounds counts hits, and seconds of fire.
    currentDamageSoundsDelay += attackType == "fire" ? Time::DeltaTime() : 1;
    // With playDamageSoundsDelay at 3, the third ordinary hit plays a sound, or about three
    // seconds of fire. The counter restarts before the clip is checked, so an empty slot in
    // damageSounds passes silently and still costs a full gap.
    if (audioSource && !damageSounds.empty() && currentDamageSoundsDelay >= float(playDamageSoundsDelay)) {
        currentDamageSoundsDelay = 0;
        const auto& clip = damageSounds[size_t(Random::Range(0, int(damageSounds.size())))];
        if (clip) audioSource->PlayOneShot(clip);
    }
    health -= damage;
    ControlHealth(attackType, attacker);
}

// Shows the current health on the HUD, then starts Death at zero or below. The display comes first
// because Death switches the character's UI off.
void Controller::ControlHealth(std::string_view attackType, const Helper::ActorID& attacker) {
    if (UIManager) {
        UIManager->SetHealthText(ControllerRules::HealthText(health));
        UIManager->SetBlood(ControllerRules::BloodAlpha(health));
        // Health 25 with healthPercent 100 fills a quarter of the bar. The check avoids dividing
        // by zero.
        const float fill = healthPercent > 0 ? health / healthPercent : 0;
        UIManager->SetHealthBar(fill, ControllerRules::HealthColor(health));
    }
    if (health <= 0) Death(attackType, attacker);
}

// Hands the body over to physics and shuts down what drove it. The components are disabled, not
// destroyed, and each optional part is checked, so a character without HUD, inventory or camera
// can die too.
void Controller::Death(std::string_view, const Helper::ActorID&) {
    ReleaseCursor();
    // Kinematic bodies ignore forces, so the bones must be released for the body to fall.
    for (const Ref<Object>& bone : BodyParts)
        if (bone)
            if (auto* body = bone->Get<Rigidbody>()) body->isKinematic = false;
    if (auto* ragdoll = Owner().Get<Ragdoll>()) ragdoll->SetActive(true);
    if (UIManager && blipRawImage && blipDeathTexture) UIManager->SetBlipPicture(*blipRawImage, blipDeathTexture);
    if (UIManager) {
        if (inventoryManager) inventoryManager->ResetWeaponButtons();
        UIManager->DisableCharacterUI();
        if (IsMobile()) UIManager->ShowMobileButtons(false);
    }
    // The animator must stop, or it would go on posing the bones the ragdoll now moves.
    if (anim) anim->SetEnabled(false);
    if (inventoryManager) {
        inventoryManager->SetEnabled(false);
        inventoryManager->StopAllRoutines();
    }
    SetEnabled(false);
    if (CameraController) CameraController->SetEnabled(false);
    AIArea::ForgetCharacter(*this);
}

}  // namespace Halvorn::Brask::Scripts

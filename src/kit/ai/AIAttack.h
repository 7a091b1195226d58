#pragma once

#include "engine/scene/Component.h"
#include "kit/Namespace.h"
#include "kit/ai/AIHelper.h"

namespace Engine {
class AudioSource;
}

namespace Halvorn::Brask::Scripts {

class AIController;

/// Carries out a kit enemy's attack: volleys of rays or bullet objects, rockets, flame with its hit boxes, and
/// melee hit boxes that stay on for a second. It also ends a reload's animation flag and a flash grenade's
/// blindness. Its owner adds it at creation and decides when to attack.
class AIAttack : public Copyable<AIAttack> {
public:
    static constexpr float kMeleeBoxTime = 1;
    static constexpr float kReloadFlagTime = 0.5f;
    static constexpr float kFlashTime = 7;

    bool attackAudioPlay = false;
    Ref<AIController> aiController;
    Ref<AudioSource> _audio;
    bool disableColliders = false;
    float disableCollidersTimeout = 0;
    RoutineHandle flashGrenadeEffectTimeout;

    void Attack(AIHelper::EnemyAttack& attack);
    void BulletsAttack(AIHelper::EnemyAttack& attack);
    void RocketsAttack(AIHelper::EnemyAttack& attack);
    void FireAttack(AIHelper::EnemyAttack& attack);
    void DisableFireColliders();
    void MeleeAttack(bool visualiseOnly);
    void MeleeColliders(std::string_view status);
    /// Switches every hit box of the attack off.
    void DisableAllColliders();
    Routine ReloadTimeout();
    Routine FlashGrenadeEffectDuration();
    /// Starts the flash wait unless one runs.
    void StartFlash();
    bool FlashRunning() const;
    /// The melee clips' "MeleeColliders" events.
    bool OnMessage(const Message& message) override;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    AIHelper::EnemyAttack* Record() const;
    Vec3 AimPoint(float sx, float sy) const;
    bool HasTarget() const;
    void RayShot(Vec3 from, Vec3 aim);
};

}  // namespace Halvorn::Brask::Scripts

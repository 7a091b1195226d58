#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "world/enemies/IDamagable.h"
#include "world/finish/IBoss.h"

namespace Engine {
class Animator;
class AudioSource;
class ParticleSystem;
class Slider;
}  // namespace Engine

namespace Wavebreak {

class EnemySoundManager;
class VirtualCamera;

/// What every boss does the same way: its stats scaled by the game level at creation, its health bar, the 2-s camera
/// intro that takes the hero's controls and HUD away, the seven-ray chase toward the hero, the turn toward the hero
/// while attacking, and the single paying death that reopens the finish. A boss is one component deriving from this,
/// with its own `eState`, vulnerability and fight; it is placed as `Copyable<TheBoss, Boss>`.
///
/// Template layout, as a wave enemy's: an animator with the integer "State", an audio source and a capsule collider
/// on the boss (layer 7), a slider below it (the health bar), and three children: the hit particles, the death
/// particles and the reward text, whose first child's first child carries its label. The work lies in topic files:
/// creation, health and death; the intro; the movement.
class Boss : public Component, public IBoss, public IDamagable {
public:
    static constexpr std::string_view PARAMETER = "State";
    /// No state: `Movement` with this leaves the animator as it is.
    static constexpr int kNoState = -1;
    /// The chase rays start this high above the boss's feet, unless a boss raises them further.
    static constexpr float kRayRise = 0.5f;
    static constexpr float kIntroSeconds = 2;
    static constexpr float kIntroFov = 20;
    static constexpr float kZoomSeconds = 0.5f;
    /// The hero's virtual camera's lens after the intro, whatever the zoom reached.
    static constexpr float kFightFov = 40;

    /// The health and damage that the game level scales; the template's values for some bosses, fixed for others.
    struct Bases {
        int health = 0;
        int damage = 0;
    };

    int _damage = 0;
    int _maxHealth = 0;
    float movementSpeed = 0;
    int attackDistance = 0;
    Ref<Animator> animator;
    /// The last state written through `UpdateState`, as the boss's own `eState` value.
    int currentState = 0;
    Ref<Player> player;
    Ref<Finish> finish;
    int activeRays = 0;
    Ref<Slider> healthSlider;
    Ref<ParticleSystem> hitEffect;
    Ref<ParticleSystem> deathEffect;
    Ref<AudioSource> audioSource;
    Ref<EnemySoundManager> soundManager;
    Ref<Object> moneyTextUI;

    // IBoss, then IDamagable.
    bool isActive() const override { return active; }
    void SetIsActive(bool value) override { active = value; }
    void SetFinish(Finish& target) override;
    /// Stores the hero and starts the intro; the controller is not used.
    void StartDemo(PlayerController* playerController, Player& hero) override;
    /// While the boss takes damage: the hit sound, the health lowered, the hit particles.
    void GetDamage(int damage) override;

    int Health() const { return currentHealth; }
    /// Shows the value on the health bar; at 0 or below the boss dies, whatever the hero's state.
    void SetHealth(int value);
    /// Writes a changed state to `currentState` and the animator's "State".
    void UpdateState(int state);
    /// The first call pays the reward without the +1 of wave enemies, adds the maximum health to the run's damage,
    /// lets the voice, the reward text and the death particles go, removes the boss and reopens the finish. Later
    /// calls do nothing.
    void Death();
    bool IsDead() const { return dead; }
    /// The reward a boss with these stats pays: damage times health over 100, truncated.
    static int Reward(int damage, int maxHealth);

    /// The intro: HUD hidden, aim off, the hero's controls stopped, the hero's virtual camera cut in on the boss and
    /// zooming for 2 s; then the view, controls and HUD come back and `BeginFight` runs.
    Routine Demo();
    /// Moves the lens toward `endFOV` as the finish's zoom does, raising the camera up to 1 m over the same time.
    Routine ChangeFOV(Ref<VirtualCamera> cam, float endFOV, float duration);
    /// One frame of the seven-ray chase toward the hero and one step forward; `movementState` first, unless
    /// `kNoState`.
    void Movement(int movementState, float rayRise = kRayRise);
    /// One frame's turn toward the hero on the ground, as an enemy turns in reach.
    void TurnToHero();
    /// Faces the hero at once, on the ground.
    void FaceHero();
    Object* HeroObject() const;

protected:
    /// Scales the bases, fills the health bar, fetches the parts and starts the idle voice. A boss that adds
    /// creation steps overrides this and calls it.
    void OnCreate() override;

    /// The bases the game level scales at creation.
    virtual Bases StatBases() const = 0;
    /// Whether a hit counts now.
    virtual bool TakesDamage() const = 0;
    /// The boss's `eState` value of its intro pose.
    virtual int DemoState() const = 0;
    /// The start of the fight, once the hero has the controls back.
    virtual void BeginFight() = 0;
    /// Right after the intro has turned the aim off, and right after it has put the camera back.
    virtual void OnIntroStart() {}
    virtual void OnIntroEnd() {}

private:
    void FetchParts();
    void PayReward(int reward);
    void HideHeroControls();
    void ReturnHeroControls();
    void CutInCamera();
    void CutOutCamera();

    int currentHealth = 0;
    bool active = false;
    bool dead = false;
    Ref<Object> uiManager;
};

}  // namespace Wavebreak

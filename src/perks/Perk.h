#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"
#include "services/RewardedVideo.h"
#include "services/sound/Effects.h"

namespace Engine {
class Button;
class SphereCollider;
}  // namespace Engine

namespace Wavebreak {

class EnemySpawner;
class Player;

/// The HUD perk button a perk claims from the level's `PlayerSpawner`.
enum class PerkButton { First, Second, Third };

/// A timed ability of a hero skin, on a direct child of the hero's root. When its object is created it claims its
/// HUD button, puts its icon on the button and on the button's radial fill (child 0), takes the advert badge (child
/// 1) and wires the press. A press starts the effect routine; when the effect ends the perk cools down for
/// `reloadTime` game seconds while the fill grows; a press during the cooldown stops the game and offers a rewarded
/// video, whose full view fires the perk again at once. Everything waits in game time; only the offer's cancel
/// button counts real time, since the perk has stopped the game.
class Perk : public Component {
public:
    /// What the two flags say, for the HUD and for those who watch the game.
    enum class Phase { Available, Running, Cooling };

    Engine::Sprite spriteForBtn;
    /// Played on the hero's audio source when the perk fires, by the perks that have one.
    SoundClip sound;
    Ref<Button> perkBtn;
    Ref<Object> adSprite;
    float reloadTime;
    float timeAfterActivation = 0;
    bool isAvailable = true;
    bool isReloading = false;

    Phase CurrentPhase() const;
    /// The radial fill on the button, 0 to 1.
    float Fill() const;
    PerkButton Claims() const { return button; }
    /// The class's name, as the game's log and its watchers show it.
    virtual std::string_view Name() const = 0;

protected:
    Perk(float cooldown, PerkButton claims);

    /// The effect routine: it calls `BeginEffect` first (unless it refuses) and `EndEffect` last.
    virtual Routine StartPerk() = 0;
    /// Takes the perk's own children while it claims its button.
    virtual void TakeParts() {}

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    /// Running: both flags off, the cooldown clock at 0 and an empty fill.
    void BeginEffect();
    /// Cooling from the next frame on.
    void EndEffect() { isReloading = true; }

    Object& HeroObject() const;
    Player* Hero() const;
    /// `clip` once on the hero's audio source at the effect volume.
    void PlayOnHero(const SoundClip& clip) const;
    static void PlayPowerUpSound();
    /// Shows or hides a child of the perk's object; nothing when it lacks one.
    void ShowChild(size_t index, bool shown) const;
    void SwitchCollider(bool on) const;

    /// Fades the light on child 0 and the first image below the perk in (true) or out (false), one unit of
    /// intensity a step.
    Routine SmoothSwitchLight(bool status);

    /// The sphere on the perk's own object, for the perks that reach enemies by contact.
    Ref<Engine::SphereCollider> collider;
    /// The scene's wave spawner, found on the first frame.
    Ref<EnemySpawner> enemySpawner;

private:
    void ClaimButton();
    void OnPress();
    void Reload();
    void ShowAd();
    void SetFill(float amount) const;

    PerkButton button;
    RewardedVideo video;
};

/// Gives a perk class its name and copies.
template <class Derived, class Base = Perk>
class PerkOf : public Base {
public:
    std::string_view Name() const override { return Derived::kName; }
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }

protected:
    using Base::Base;
};

}  // namespace Wavebreak

// Health, the once-a-run revive offer and the final death.
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "engine/ui/widgets/Slider.h"
#include "kit/controller/Controller.h"
#include "kit/controller/ControllerRules.h"
#include "kit/weapons/WeaponController.h"
#include "kit/weapons/WeaponPeers.h"
#include "services/sound/PlayerSoundManager.h"
#include "world/Finish.h"
#include "world/guns/Weapon.h"
#include "world/pages/LosePageManager.h"
#include "world/pages/PageActions.h"
#include "world/pages/RebornPageManager.h"
#include "world/player/HeroRules.h"
#include "world/player/Player.h"

namespace Wavebreak {
namespace {

constexpr float kRebornPageDelay = 0.5f;
// Counted in game time, while the revive delay above it is waited out in real time.
constexpr float kLosePageDelay = 2;
constexpr const char* kPlayerHud = "Player Hud";
constexpr const char* kUiManager = "UI MANAGER";
constexpr const char* kCharacterLayer = "Character";

void Hide(Object* object) {
    if (object) object->SetActive(false);
}

}  // namespace

// Start-up, damage, healing and the Delete key all change health through here, so the bar, the
// figure and the death check stay in step. The value is stored unclamped: 10 health less 25 damage
// leaves -15, which goes on to DeathRule.
void Player::SetHealth(int value) {
    currentHealth = value;
    if (Slider* slider = healthSlider.Get()) slider->SetValue(static_cast<float>(value));
    // The kit's own figure on the bar would otherwise stay at the kit character's untouched health.
    if (Controller && Controller->UIManager)
        Controller->UIManager->SetHealthText(
            Halvorn::Brask::Scripts::ControllerRules::HealthText(static_cast<float>(value)));
    if (value <= 0) DeathRule();
}

// With godMod on, as an endless weapon sets it, the hit ends here: no sound, no loss, no marker.
void Player::GetDamage(int damage, Object& enemy) {
    if (godMod) return;
    if (soundManager) soundManager->PlayHitSound(audioSource);
    SetHealth(currentHealth - damage);
    if (Controller)
        if (auto* indicator = dynamic_cast<Halvorn::Brask::Scripts::WeaponHud*>(Controller->UIManager.Get()))
            indicator->CreateHitMarker(enemy.transform.Position());
}

void Player::Heal() {
    if (soundManager) soundManager->PlayHealSound(audioSource);
    SetHealth(HeroRules::Healed(currentHealth, MaxHealth));
}

// Offers the revive only while isReborned is unset and no boss is active; otherwise the death is
// final. Hits on a hero already down stop at the first check, so they open no second page.
void Player::DeathRule() {
    if (isDead) return;
    if (isReborned || Finish::IsBossActived())
        Death();
    else
        Reborn();
}

void Player::Reborn() {
    if (Weapon* weapon = WeaponInHands.Get())
        if (auto* kit = weapon->Controller()) kit->isAimEnabled = false;
    if (isTitan) TitanAimDisable();
    if (Controller) Controller->Death({}, {});
    // Set before the page's wait begins, so a hit during that half second cannot start another
    // death.
    isDead = true;
    KeepRagdollOffOwnLayer();
    StartRoutine(OpenRebornPage(), "OpenRebornPage");
}

// The kill zone calls this directly, at every physics step inside it, so the check in DeathRule
// alone would not be enough.
void Player::Death() {
    // A hero already down is not killed twice, and a run already paid out (won, or left) has no death to come.
    if (isDead || Finish::IsRunSettled()) return;
    isDead = true;
    if (Controller) Controller->Death({}, {});
    TitanAimDisable();
    KeepRagdollOffOwnLayer();
    PageActions::SettleRunMoney();
    StartRoutine(OpenLosePage(), "OpenLosePage");
}

// Only a titan's body parts are changed: their rigid bodies stop colliding with the "Character"
// layer. Empty parts and parts without a body are skipped.
void Player::KeepRagdollOffOwnLayer() {
    if (!isTitan || !Controller) return;
    const uint32_t own = Layers::Mask({kCharacterLayer});
    for (const Ref<Object>& part : Controller->BodyParts)
        if (part)
            if (auto* body = part->Get<Rigidbody>()) body->excludeLayers = own;
}

Routine Player::OpenRebornPage() {
    const Scene& scene = Owner().OwnerScene();
    Ref<Object> hud = scene.Find(kPlayerHud, true);
    Ref<Object> ui = scene.Find(kUiManager, true);
    co_await WaitForSecondsRealtime{kRebornPageDelay};
    if (RebornPageManager* page = rebornPageManager.Get())
        page->Enable(Owner(), hud.Get(), ui.Get(), Finish::MoneyCount);
    // Marked once the offer is due, whether or not it is accepted, so the next death is final.
    isReborned = true;
    Hide(hud.Get());
    Hide(ui.Get());
}

Routine Player::OpenLosePage() {
    co_await WaitForSeconds{kLosePageDelay};
    if (LosePageManager* page = losePageManager.Get()) page->Enable(Finish::MoneyCount);
    // Cleared only after the page has been given the count; the other order would show it zero.
    Finish::MoneyCount = 0;
    const Scene& scene = Owner().OwnerScene();
    Hide(scene.Find(kPlayerHud, true));
    Hide(scene.Find(kUiManager, true));
}

void Player::OnUpdate() {
    HandleAim();
    if (DeletePressed()) SetHealth(HeroRules::Halved(currentHealth));
}

}  // namespace Wavebreak

// The weapon on the ground in reach, the HUD weapon panel, and the hand layer and footsteps the clips call.
#include <cmath>

#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Slider.h"
#include "kit/controller/Controller.h"
#include "kit/items/PickupItem.h"
#include "kit/weapons/WeaponController.h"
#include "services/effects/SmoothHide.h"
#include "services/sound/PlayerSoundManager.h"
#include "services/sound/WeaponSoundManager.h"
#include "services/text/Translation.h"
#include "world/guns/Weapon.h"
#include "world/guns/WeaponNames.h"
#include "world/guns/WeaponStats.h"
#include "world/loot/Medkit.h"
#include "world/player/Player.h"
#include "world/player/VirtualCamera.h"

namespace Wavebreak {
namespace {

constexpr int kHandLayer = 1;
/// The reload hand clip's length, seconds; it is stretched to the weapon's reload time.
constexpr double kHandClipSeconds = 3.667;
constexpr float kHandLayerRecheck = 0.1f;
constexpr float kFootstepThreshold = 0.3f;

/// The kit weapon object's pick-up item, made when the template has none.
Halvorn::Brask::Scripts::PickupItem& KitPickUp(Object& kitWeapon) {
    using Halvorn::Brask::Scripts::PickupItem;
    if (auto* item = kitWeapon.Get<PickupItem>()) return *item;
    auto& item = kitWeapon.Add<PickupItem>();
    item.type = PickupItem::TypeOfPickUp::Weapon;
    return item;
}
constexpr Color kEndlessColour{0, 1, 0, 1};
constexpr Color kLabelColour{1, 1, 1, 1};
constexpr Color kHealthFill{1, 0.4292453f, 0.4292453f, 1};
/// The health bar's fill is the first child of the slider's second child.
constexpr size_t kFillTrack = 1;
/// A titan's weapons lie on the ground at twice their size.
constexpr float kTitanWeaponScale = 2;

void Write(const Ref<Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

void Paint(const Ref<Label>& label, Color color) {
    if (label) label->color = color;
}

Image* HealthFill(const Slider* slider) {
    if (!slider || slider->Owner().ChildCount() <= kFillTrack) return nullptr;
    const Object& track = slider->Owner().Child(kFillTrack);
    return track.ChildCount() > 0 ? track.Child(0).Get<Image>() : nullptr;
}

}  // namespace

void Player::ShowWeaponPick(Weapon& weapon, WeaponType weaponType, int magazineSize) {
    weaponOnGround = &weapon;
    if (weapon.FirstPick()) {
        Ammo(weaponType) += 2 * magazineSize;
        if (WeaponInHands) WeaponInHands->UpdateBulletsUI();
    }
    // The first weapon is taken by walking onto it; later ones are offered on the gun button.
    if (!WeaponInHands) {
        TakeGun();
        return;
    }
    if (Button* button = gunButton.Get()) {
        // Shown anew: a fade still running from the gun just left would otherwise hide the button as it is offered.
        if (button->Owner().Get<SmoothHide>()) button->Owner().SetActive(false);
        button->Owner().SetActive(true);
        button->interactable = true;
    }
}

void Player::HideWeaponPick() {
    if (Button* button = gunButton.Get()) {
        // A button already out of sight has nothing to fade; it only stops taking presses.
        auto* fade = button->Owner().Get<SmoothHide>();
        if (fade && button->Owner().ActiveInHierarchy())
            fade->Hide(button);
        else
            button->interactable = false;
    }
    weaponOnGround = nullptr;
    medkit = nullptr;
}

bool Player::KitWouldDrop() const {
    // The kit keeps a gun it will not drop (paused, just after a drop, mid-take); swapping then would leave the
    // game's gun and the kit's apart, so the swap is refused as during a reload.
    const auto* inventory = WeaponInHands && Controller ? Controller->inventoryManager.Get() : nullptr;
    return !inventory || inventory->CanDropWeapon(false);
}

void Player::TakeGun() {
    if (Medkit* kit = medkit.Get()) {
        kit->Use(*this);
        medkit = nullptr;
        HideWeaponPick();
        return;
    }
    if ((WeaponInHands && WeaponInHands->IsReloading()) || godMod || !KitWouldDrop()) return;
    DropWeaponFromHands();
    if (Weapon* offered = weaponOnGround.Get()) {
        offered->Take(*this);
        WeaponInHands = offered;
        HideWeaponPick();
    }
    Weapon* weapon = WeaponInHands.Get();
    if (!weapon) return;
    auto* kit = weapon->Controller();
    // The kit's pick-up puts the kit weapon object into the right hand and the inventory, which is what lets the
    // weapon aim and so find targets.
    if (kit) KitPickUp(kit->Owner()).PickUpObject(Owner());
    if (animator) animator->SetInteger("State", weapon->MoveAnimIndex());
    if (WeaponSoundManager* sounds = weapon->SoundManager()) sounds->PlayPickupSound();
    if (!kit) return;
    kit->isAimEnabled = false;
    Object& model = weapon->Owner();
    const Transform& holder = kit->GetTransform();
    model.SetParent(kit->Owner().Parent(), false);
    model.transform.SetPositionAndRotation(holder.Position(), holder.Rotation());
    kit->settingsSlotIndex = selectedSkinId;
}

void Player::DropWeaponFromHands() {
    Weapon* weapon = WeaponInHands.Get();
    if (!weapon) return;
    weapon->TurnOffReload();
    auto* kit = weapon->Controller();
    if (kit) kit->isAimEnabled = false;
    const Vec3 at = weaponOnGround ? weaponOnGround->Owner().transform.Position() : GetTransform().Position();
    weapon->Drop(at);
    if (VirtualCamera) VirtualCamera->Owner().SetActive(false);
    if (Controller && Controller->inventoryManager) Controller->inventoryManager->DropWeapon(false);
    if (Object* kitObject = weapon->Owner().Parent())
        kitObject->transform.SetLocalScale(Vec3{isTitan ? kTitanWeaponScale : 1.0f});
    WeaponInHands = nullptr;
}

void Player::UpdateWeaponInfo(WeaponType weaponType, float fireRate, float reloadTime, float damage, int currentAmmo,
                              int magazineSize) {
    const WeaponUiData& ui = weaponUiData;
    if (ui.gunInfoObject) ui.gunInfoObject->SetActive(true);
    Write(ui.gunName, Translate(WeaponNames::Key(weaponType)));
    const auto picture = static_cast<size_t>(weaponType);
    if (ui.gunImage && picture < ui.gunSprites.size()) ui.gunImage->sprite = ui.gunSprites[picture];
    Write(ui.fireRate, fmt::format("{}", WeaponStats::ShotsLabel(fireRate)));
    Write(ui.reloadTime, fmt::format("{}", reloadTime));
    Write(ui.damage, fmt::format("{}", damage));
    const bool endless = currentAmmo == kEndlessMarker && magazineSize == kEndlessMarker;
    if (endless)
        Write(ui.bullets, "∞<size=35> / ∞</size>");
    else
        UpdateWeaponBulletsUi(currentAmmo, weaponType);
    const Color labels = endless ? kEndlessColour : kLabelColour;
    Paint(ui.bullets, labels);
    Paint(ui.fireRate, labels);
    PaintHealthFill(endless);
    godMod = endless;
}

void Player::PaintHealthFill(bool endless) {
    if (Image* fill = HealthFill(healthSlider.Get())) fill->color = endless ? kEndlessColour : kHealthFill;
}

void Player::UpdateWeaponBulletsUi(int currentAmmo, WeaponType weaponType) {
    Write(weaponUiData.bullets, fmt::format("{}<size=35> / {}</size>", currentAmmo, Ammo(weaponType)));
}

void Player::PlayReloadAnimation() {
    if (!animator || !WeaponInHands) return;
    animator->SetLayerWeight(kHandLayer, 1);
    animator->SetInteger("Hand State", 0);
    animator->SetFloat("AnimatorMultiplier",
                       static_cast<float>(kHandClipSeconds / static_cast<double>(WeaponInHands->GetReloadTime())));
}

void Player::DisableHandLayer() {
    // Without a weapon there is no reload to wait for.
    if (WeaponInHands && WeaponInHands->IsReloading()) {
        Invoke("DisableHandLayer", kHandLayerRecheck, [this] { DisableHandLayer(); });
        return;
    }
    if (!animator) return;
    animator->SetLayerWeight(kHandLayer, 0);
    animator->SetInteger("Hand State", -1);
}

void Player::PlayFootstepSound() {
    if (!animator || !soundManager) return;
    if (std::abs(animator->GetFloat("Horizontal")) > kFootstepThreshold ||
        std::abs(animator->GetFloat("Vertical")) > kFootstepThreshold)
        soundManager->PlayFootstepSound(audioSource);
}

bool Player::OnMessage(const Message& message) {
    if (message.name == "DisableHandLayer") {
        DisableHandLayer();
        return true;
    }
    if (message.name == "PlayFootstepSound") {
        PlayFootstepSound();
        return true;
    }
    return false;
}

}  // namespace Wavebreak

// The weapon on the ground in reach, the HUD weapon panel, and the hand layer and footsteps the clips call.
#include <cmath>

#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Slider.h"
#include "services/effects/SmoothHide.h"
#include "services/sound/PlayerSoundManager.h"
#include "services/text/Translation.h"
#include "world/guns/Weapon.h"
#include "world/guns/WeaponNames.h"
#include "world/guns/WeaponStats.h"
#include "world/player/Player.h"

namespace Wavebreak {
namespace {

constexpr int kHandLayer = 1;
/// The reload hand clip's length, seconds; it is stretched to the weapon's reload time.
constexpr double kHandClipSeconds = 3.667;
constexpr float kHandLayerRecheck = 0.1f;
constexpr float kFootstepThreshold = 0.3f;
constexpr Color kEndlessColour{0, 1, 0, 1};
constexpr Color kLabelColour{1, 1, 1, 1};
constexpr Color kHealthFill{1, 0.4292453f, 0.4292453f, 1};
/// The health bar's fill is the first child of the slider's second child.
constexpr size_t kFillTrack = 1;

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
    // Unarmed, the weapon goes into the hands by the kit's pick-up; armed, the gun button offers the swap.
    if (!WeaponInHands) return;
    if (Button* button = gunButton.Get()) {
        button->Owner().SetActive(true);
        button->interactable = true;
    }
}

void Player::HideWeaponPick() {
    if (Button* button = gunButton.Get())
        if (auto* fade = button->Owner().Get<SmoothHide>()) fade->Hide(button);
    weaponOnGround = nullptr;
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
    if (Image* fill = HealthFill(healthSlider.Get())) fill->color = endless ? kEndlessColour : kHealthFill;
    godMod = endless;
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

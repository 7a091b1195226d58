// The weapon's first frame: its figures, their quality and colour, its effects and its info panel.
#include <fmt/format.h>

#include "engine/render/effects/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "kit/weapons/WeaponController.h"
#include "services/Utils.h"
#include "services/profile/BalanceCalculations.h"
#include "services/profile/PlayerUpdate.h"
#include "services/profile/SkinsShopData.h"
#include "services/sound/WeaponSoundManager.h"
#include "services/text/Translation.h"
#include "world/guns/Weapon.h"
#include "world/guns/WeaponNames.h"

namespace Wavebreak {
namespace {

constexpr const char* kTracer = "Bullet Tracer Particle";
constexpr const char* kMuzzleFlash = "GunParticles";
constexpr const char* kGlow = "BasicZoneBlue";
/// The glow's second particle system lies on this child.
constexpr size_t kGlowInnerChild = 1;

// Accepts a null object or one without a `Label` and then does nothing, so callers can pass the
// result of `Part` unchecked.
void Write(Object* label, const std::string& text) {
    if (Label* found = label ? label->Get<Label>() : nullptr) found->SetText(text);
}

}  // namespace

// The order matters: the figures set the magazine size, quality and panel texts, and the effects
// must be found before `Colour` can tint the glow.
void Weapon::OnStart() {
    // Remembered now because the model can hang elsewhere later; `Drop` uses it to return the
    // model to its kit object.
    if (Object* parent = Owner().Parent()) kitWeapon = parent;
    DrawFigures();
    currentAmmo = magazineSize;
    FindEffects();
    FillInfoPanel();
    Colour(WeaponStats::QualityColor(quality));
    soundManager = Owner().GetInChildren<WeaponSoundManager>(true);
    if (Object* parent = kitWeapon.Get()) {
        controller = parent->Get<Halvorn::Brask::Scripts::WeaponController>();
    }
    isReloading = false;
}

void Weapon::DrawFigures() {
    // A type the table lacks keeps the template's figures and scores 0; its damage still takes the multipliers.
    WeaponStats::Stats stats{fireRate, reloadTime, damage, magazineSize};
    if (WeaponStats::Draw(type, stats)) {
        fireRate = stats.fireRate;
        reloadTime = stats.reloadTime;
        magazineSize = stats.magazineSize;
        // Scored on the raw draw in `stats`, before the multipliers below, because the score
        // compares damage with the limits of the type's own range.
        quality = WeaponStats::QualityScore(type, stats);
    }
    const int skin = PlayerUpdate::SelectedSkin();
    // Multiplies the drawn value, not the `damage` field, so a known type's damage takes the
    // factors once. A draw of 20 with a skin factor of 1.5 and an upgrade factor of 1.1 gives 33.
    damage = WeaponStats::FinalDamage(stats.damage, SkinsShopData::GetDamageMultiplier(skin),
                                      BalanceCalculations::GetPlayerUpgradeMultiply(PlayerUpdate::DamageLvl));
}

void Weapon::FindEffects() {
    // Gives null both when the child is missing and when it has no particle system; the shot code
    // checks for that before emitting.
    const auto system = [this](const char* name) -> ParticleSystem* {
        Object* found = Utils::RecursiveFindChild(Owner(), name);
        return found ? found->Get<ParticleSystem>() : nullptr;
    };
    m_TracerParticleSystem = system(kTracer);
    m_gunParticleSystem = system(kMuzzleFlash);
    // Kept as an object rather than a particle system, since taking and dropping switch the whole
    // glow off and on and `Colour` also needs its child.
    m_glowParticle = Utils::RecursiveFindChild(Owner(), kGlow);
}

void Weapon::FillInfoPanel() {
    Write(Part("IP_Name"), Translate(WeaponNames::Key(type)));
    // The panel shows shots per ten seconds, not the stored interval: 0.4 s reads as 25, so a
    // higher number means a faster gun.
    Write(Part("IP_Firerate"), fmt::format("{}", WeaponStats::ShotsLabel(fireRate)));
    Write(Part("IP_Reload"), fmt::format("{}", reloadTime));
    Write(Part("IP_Damage"), fmt::format("{}", damage));
    Write(Part("IP_Magazine"), fmt::format("{}", magazineSize));
}

void Weapon::Colour(Color color) {
    if (Object* glow = m_glowParticle.Get()) {
        if (auto* system = glow->Get<ParticleSystem>()) system->main.startColor = color;
        // The count is tested first because the inner system is the second child, and a glow with
        // fewer children has none to tint.
        if (glow->ChildCount() > kGlowInnerChild)
            if (auto* system = glow->Child(kGlowInnerChild).Get<ParticleSystem>()) system->main.startColor = color;
    }
    if (Object* swatch = Part("IP_Color"))
        if (auto* image = swatch->Get<Image>()) image->color = color;
}

Halvorn::Brask::Scripts::WeaponController* Weapon::Controller() const {
    return controller.Get();
}

WeaponSoundManager* Weapon::SoundManager() const {
    return soundManager.Get();
}

// Falls back to the model itself when it started without a parent, so callers get a valid
// reference either way.
Object& Weapon::KitWeaponObject() const {
    return kitWeapon ? *kitWeapon : Owner();
}

Object* Weapon::Part(std::string_view name) const {
    // Searches from the kit object, not the model, because the info panel lies beside the model
    // and stays there while the model is in the hero's hands.
    return Utils::RecursiveFindChild(KitWeaponObject(), name);
}

}  // namespace Wavebreak

#include "perks/Perk.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/widgets/Button.h"
#include "services/sound/PlayerSoundManager.h"
#include "services/sound/UiSoundManager.h"
#include "world/enemies/EnemySpawner.h"
#include "world/flow/PlayerSpawner.h"
#include "world/player/Player.h"

// The frame every perk repeats: the claimed button, the press rule, the cooldown with its fill, and the rewarded
// video that fires a cooling perk again.
namespace Wavebreak {

namespace {

constexpr size_t kFillChild = 0;
constexpr size_t kBadgeChild = 1;

Button* ClaimedButton(const PlayerSpawner& spawner, PerkButton which) {
    switch (which) {
        case PerkButton::First: return spawner.PerkButton1();
        case PerkButton::Second: return spawner.PerkButton2();
        case PerkButton::Third: return spawner.PerkButton3();
    }
    return nullptr;
}

Image* FillImage(const Button* button) {
    if (!button || button->Owner().ChildCount() <= kFillChild) return nullptr;
    return button->Owner().Child(kFillChild).Get<Image>();
}

}  // namespace

Perk::Perk(float cooldown, PerkButton claims) : reloadTime(cooldown), button(claims) {}

Perk::Phase Perk::CurrentPhase() const {
    if (isAvailable) return Phase::Available;
    return isReloading ? Phase::Cooling : Phase::Running;
}

float Perk::Fill() const {
    const Image* fill = FillImage(perkBtn.Get());
    return fill ? fill->FillAmount() : 0;
}

void Perk::OnCreate() {
    collider = Owner().Get<SphereCollider>();
    // The perk stops the game while it waits for a video, so the way out of that wait must not count game time.
    video.WaitInRealTime(true);
    ClaimButton();
}

void Perk::ClaimButton() {
    const PlayerSpawner* spawner = Scenes::FindAnyOf<PlayerSpawner>();
    Button* claimed = spawner ? ClaimedButton(*spawner, button) : nullptr;
    if (!claimed) return;
    perkBtn = claimed;
    if (Image* own = claimed->Owner().Get<Image>()) own->sprite = spriteForBtn;
    if (Image* fill = FillImage(claimed)) fill->sprite = spriteForBtn;
    if (claimed->Owner().ChildCount() > kBadgeChild) adSprite = &claimed->Owner().Child(kBadgeChild);
    TakeParts();
    claimed->Owner().SetActive(true);
    claimed->onClick.AddListener([perk = Ref<Perk>(this)] {
        if (perk) perk->OnPress();
    });
}

void Perk::OnStart() {
    enemySpawner = Scenes::FindAnyOf<EnemySpawner>();
}

void Perk::OnUpdate() {
    if (Object* badge = adSprite.Get()) badge->SetActive(isReloading);
    if (isReloading) Reload();
}

void Perk::OnDestroy() {
    // The hero can go (the level unloads, the run ends) while its perk has the game stopped for a video; the offer
    // dies with the perk and would never start the game again.
    if (video.IsBusy()) Time::SetTimeScale(1);
}

void Perk::Reload() {
    timeAfterActivation += Time::DeltaTime();
    SetFill(timeAfterActivation / reloadTime);
    if (reloadTime < timeAfterActivation) {
        isAvailable = true;
        isReloading = false;
        timeAfterActivation = 0;
    }
}

void Perk::OnPress() {
    if (isAvailable) {
        StartRoutine(StartPerk());
    } else if (isReloading) {
        Time::SetTimeScale(0);
        ShowAd();
    }
}

void Perk::ShowAd() {
    // However the offer ends (watched, closed early, failed or cancelled) the game runs again.
    video.Show(
        [perk = Ref<Perk>(this)] {
            if (perk) perk->StartRoutine(perk->StartPerk());
        },
        [] { Time::SetTimeScale(1); });
}

void Perk::BeginEffect() {
    isAvailable = false;
    isReloading = false;
    timeAfterActivation = 0;
    SetFill(0);
}

void Perk::SetFill(float amount) const {
    if (Image* fill = FillImage(perkBtn.Get())) fill->SetFillAmount(amount);
}

Object& Perk::HeroObject() const {
    Object* parent = Owner().Parent();
    return parent ? *parent : Owner();
}

Player* Perk::Hero() const {
    return HeroObject().Get<Player>();
}

void Perk::PlayOnHero(const SoundClip& clip) const {
    PlayerSoundManager* sounds = PlayerSoundManager::Instance.Get();
    if (sounds && clip) sounds->PlaySound(HeroObject().Get<AudioSource>(), clip);
}

void Perk::PlayPowerUpSound() {
    if (UiSoundManager* sounds = UiSoundManager::Instance.Get()) sounds->PlayPowerUpSound();
}

void Perk::ShowChild(size_t index, bool shown) const {
    if (Owner().ChildCount() > index) Owner().Child(index).SetActive(shown);
}

void Perk::SwitchCollider(bool on) const {
    if (SphereCollider* sphere = collider.Get()) sphere->SetEnabled(on);
}

}  // namespace Wavebreak

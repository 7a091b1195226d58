// The hero's creation, its first frame and the HUD pieces the spawner hands over.
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Slider.h"
#include "kit/controller/Controller.h"
#include "services/profile/BalanceCalculations.h"
#include "services/profile/PlayerUpdate.h"
#include "services/profile/SkinsShopData.h"
#include "services/sound/MusicManager.h"
#include "services/sound/PlayerSoundManager.h"
#include "world/pages/LosePageManager.h"
#include "world/pages/RebornPageManager.h"
#include "world/player/HeroRules.h"
#include "world/player/Player.h"
#include "world/player/VirtualCamera.h"

namespace Wavebreak {
namespace {

constexpr float kTitanScale = 5;

}  // namespace

void Player::OnCreate() {
    const Scene& scene = Owner().OwnerScene();
    losePageManager = scene.FindAnyOf<LosePageManager>(true);
    rebornPageManager = scene.FindAnyOf<RebornPageManager>(true);
    if (MusicManager* music = MusicManager::Instance.Get()) music->PlayGameMusic();
}

void Player::SetData(Slider* slider, Button* button, const WeaponUiData& weaponUi) {
    healthSlider = slider;
    gunButton = button;
    weaponUiData = weaponUi;
}

void Player::OnStart() {
    const int skin = PlayerUpdate::SelectedSkin();
    MaxHealth = HeroRules::MaxHealth(SkinsShopData::GetHealthMultiplier(skin),
                                     BalanceCalculations::GetPlayerUpgradeMultiply(PlayerUpdate::HealthLvl));
    if (Slider* slider = healthSlider.Get()) slider->SetMax(static_cast<float>(MaxHealth));
    TakeParts();
    // The kit character's own figure is what its set-up writes on the bar; it starts at the hero's.
    if (Controller) Controller->health = static_cast<float>(MaxHealth);
    SetHealth(MaxHealth);
    // From the first frame, not only from the first gun: the kit's set-up paints the bar its own green before.
    PaintHealthFill(false);
    isDead = false;
    selectedSkinId = skin;
    isTitan = IsTitan(skin);
    if (Button* button = gunButton.Get()) button->onClick.AddListener([this] { TakeGun(); });
    if (isTitan) GetTransform().SetLocalScale(Vec3{kTitanScale});
    ApplySceneLens();
}

void Player::TakeParts() {
    animator = Get<Animator>();
    audioSource = Get<AudioSource>();
    soundManager = PlayerSoundManager::Instance;
    VirtualCamera = Owner().OwnerScene().FindAnyOf<Wavebreak::VirtualCamera>(true);
    Controller = Get<Controller_t>();
}

Player::Controller_t* Player::KitCharacter() const {
    return Controller.Get();
}

void Player::ApplySceneLens() {
    if (!VirtualCamera) return;
    if (const float farPlane = HeroRules::SceneFarClip(Owner().OwnerScene().Name()); farPlane > 0)
        VirtualCamera->farClipPlane = farPlane;
}

}  // namespace Wavebreak

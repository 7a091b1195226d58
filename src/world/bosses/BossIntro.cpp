// The boss's camera intro: the hero's view cuts in on the boss and zooms while the controls and the HUD are away.
#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/scene/SceneManager.h"
#include "kit/controller/Controller.h"
#include "kit/weapons/WeaponController.h"
#include "services/profile/PlayerUpdate.h"
#include "world/Finish.h"
#include "world/bosses/Boss.h"
#include "world/guns/Weapon.h"
#include "world/player/Player.h"
#include "world/player/VirtualCamera.h"

namespace Wavebreak {

namespace {

constexpr const char* kUiManager = "UI MANAGER";
/// The camera rises this far over the zoom.
constexpr float kCameraRise = 1;

// Null when the hands are empty; the callers then skip their weapon step.
Halvorn::Brask::Scripts::WeaponController* HeldWeapon(const Player& hero) {
    const Weapon* weapon = hero.WeaponInHands.Get();
    return weapon ? weapon->Controller() : nullptr;
}

}  // namespace

void Boss::StartDemo(PlayerController* /*playerController*/, Player& hero) {
    // Stored before the routine starts, as `Demo` and its helpers reach the hero and the camera
    // through `player`.
    player = &hero;
    StartRoutine(Demo(), "Demo");
}

// What is hidden or stopped before the wait comes back after it. The hero, the HUD and the marker
// are held as references and checked again after the wait, as any of them may be gone by then.
Routine Boss::Demo() {
    uiManager = Scenes::Find(kUiManager);
    if (Object* hud = uiManager.Get()) hud->SetActive(false);
    if (Player* hero = player.Get())
        if (auto* weapon = HeldWeapon(*hero)) weapon->isAimEnabled = false;
    OnIntroStart();
    CutInCamera();
    HideHeroControls();
    // The marker gives the camera the middle of the boss's capsule to look at. It is placed once
    // and does not follow the boss, and it is destroyed after the wait.
    Ref<Object> marker = &Owner().OwnerScene().CreateObject("Boss Look");
    if (const auto* capsule = Get<CapsuleCollider>()) marker->transform.SetPosition(capsule->Bounds().center);
    Ref<VirtualCamera> camera = player ? player->VirtualCamera : Ref<VirtualCamera>{};
    if (camera) {
        camera->lookAt = marker;
        // Runs beside this routine: the zoom takes 0.5 s of the 2 s, and the view then holds for
        // the other 1.5 s.
        StartRoutine(ChangeFOV(camera, kIntroFov, kZoomSeconds));
    }
    UpdateState(DemoState());
    co_await WaitForSeconds{kIntroSeconds};

    // The zoom must be over by now, so `kZoomSeconds` has to stay below `kIntroSeconds`; otherwise
    // it would go on writing the lens and the height after this reset.
    CutOutCamera();
    if (Object* look = marker.Get()) Destroy(*look);
    OnIntroEnd();
    ReturnHeroControls();
    if (Object* hud = uiManager.Get()) hud->SetActive(true);
    BeginFight();
}

void Boss::CutInCamera() {
    Player* hero = player.Get();
    VirtualCamera* camera = hero ? hero->VirtualCamera.Get() : nullptr;
    if (!camera) return;
    Vec3 direction = GetTransform().Position() - hero->GetTransform().Position();
    // Without the height the camera turns only around the vertical axis. An unset direction, as
    // when both stand on one spot, keeps the old rotation.
    direction.y = 0;
    if (!IsUnset(direction)) camera->GetTransform().SetRotation(LookRotation(direction));
    camera->Owner().SetActive(true);
}

void Boss::CutOutCamera() {
    Player* hero = player.Get();
    VirtualCamera* camera = hero ? hero->VirtualCamera.Get() : nullptr;
    if (!camera) return;
    camera->Owner().SetActive(false);
    camera->fieldOfView = kFightFov;
    camera->GetTransform().SetLocalPosition(Vec3{0});
}

void Boss::HideHeroControls() {
    Player* hero = player.Get();
    auto* character = hero ? hero->Controller.Get() : nullptr;
    if (!character) return;
    // Cleared before the controller is disabled, so that the last input is not still stored when
    // it is enabled again.
    character->directionVector = Vec3{0};
    character->MoveVector = Vec3{0};
    if (Animator* body = hero->animator.Get()) {
        body->SetBool("Aim", false);
        body->SetBool("Move", false);
    }
    character->SetEnabled(false);
}

void Boss::ReturnHeroControls() {
    Player* hero = player.Get();
    if (!hero) return;
    if (auto* character = hero->Controller.Get()) character->SetEnabled(true);
    if (auto* weapon = HeldWeapon(*hero)) weapon->settingsSlotIndex = PlayerUpdate::SelectedSkin();
}

// Only the height is written here. Without a finish no zoom starts, and the camera just rises.
Routine Boss::ChangeFOV(Ref<VirtualCamera> cam, float endFOV, float duration) {
    if (!cam) co_return;
    // The lens follows the finish's own zoom; the camera rises beside it over the same time.
    if (Finish* zone = finish.Get()) StartRoutine(zone->ChangeFOV(cam, endFOV, duration));
    float t = 0;
    while (t < duration) {
        // At 0.25 s of a 0.5 s zoom the camera stands 0.5 m up. The loop ends once `t` reaches the
        // duration, so the last height written lies below the full rise, and `CutOutCamera` takes
        // it back to 0.
        if (VirtualCamera* lens = cam.Get())
            lens->GetTransform().SetLocalPosition(Vec3{0, std::clamp(t / duration, 0.0f, 1.0f) * kCameraRise, 0});
        co_await NextFrame{};
        t += Time::DeltaTime();
    }
}

}  // namespace Wavebreak

// The winning touch: the hero leaves play, the camera frames the freed prisoner, the run is paid once and the win
// page follows.
#include <exception>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/scene/SceneManager.h"
#include "kit/controller/Controller.h"
#include "platform/PlatformServices.h"
#include "services/profile/BalanceCalculations.h"
#include "services/profile/PlayerUpdate.h"
#include "world/Finish.h"
#include "world/pages/PageActions.h"
#include "world/pages/WinPageManager.h"
#include "world/player/Player.h"
#include "world/player/VirtualCamera.h"

namespace Wavebreak {
namespace {

constexpr size_t kCage = 0;
constexpr size_t kPrisoner = 1;
/// Collider 0 of the cage stays solid; these open.
constexpr size_t kFirstCageDoor = 1;
constexpr size_t kLastCageDoor = 5;
constexpr int kMoneyLogStep = 10;
constexpr const char* kHiddenOnWin[] = {"Player Hud", "UI MANAGER", "MiniMap"};

}  // namespace

// Looks among the children of the finish's parent, so the order of those children is fixed by
// kCage and kPrisoner. Gives null when there is no parent or it has too few children, which
// callers must check.
Object* Finish::GroupPart(size_t index) const {
    Object* group = Owner().Parent();
    return group && group->ChildCount() > index ? &group->Child(index) : nullptr;
}

// SettleRun is the gate against paying a run twice: when it refuses, nothing here has changed yet
// and the stage stays Open. After that the stage is set first, so further touches are ignored
// while the rest runs. The experience is worked out once and given to both Pay and the win page,
// so the two figures agree.
void Finish::Win(Player& hero) {
    if (!SettleRun()) {
        Log::Warning("the run was settled before the finish was reached; no win is paid");
        return;
    }
    stage = Stage::Won;
    stageFrame = Time::FrameCount();
    LeavePlay(hero);
    FrameThePrisoner();
    const int exp = RunExperience(AllDamage, BalanceCalculations::GetDifficultyMultiply(PlayerUpdate::GameLvl, true));
    Pay(exp);
    OpenCage();
    PrisonerThumbUp();
    LogAnalytics();
    StartRoutine(EnableWinPage(exp));
}

void Finish::LeavePlay(Player& hero) {
    // The character is told of its death while its object is still active.
    if (Controller_t* character = hero.Controller.Get()) character->Death({}, {});
    hero.Owner().SetActive(false);
    for (const char* name : kHiddenOnWin)
        if (Object* part = Scenes::Find(name)) part->SetActive(false);
}

// Runs after LeavePlay, so it switches the camera's object on explicitly. Without a camera nothing
// happens; without a prisoner or its capsule the camera keeps its present aim and still zooms.
void Finish::FrameThePrisoner() {
    Player* hero = player.Get();
    VirtualCamera* camera = hero ? hero->VirtualCamera.Get() : nullptr;
    Object* prisoner = GroupPart(kPrisoner);
    if (!camera) return;
    camera->Owner().SetActive(true);
    if (auto* capsule = prisoner ? prisoner->Get<CapsuleCollider>() : nullptr) {
        // The camera aims at an object, so a marker is put at the capsule's centre, which may
        // differ from the prisoner's own position.
        Object& marker = Owner().OwnerScene().CreateObject("Prisoner Look");
        marker.transform.SetPosition(capsule->Bounds().center);
        camera->lookAt = &marker;
    }
    StartRoutine(ChangeFOV(camera, kWinFov, kFovSeconds));
}

void Finish::Pay(int exp) const {
    // Experience is sent even when it is zero, money only when some was earned.
    PageActions::SendRunReward(PlayerUpdate::CURRENT_EXP, exp);
    if (MoneyCount > 0) PageActions::SendRunReward(PlayerUpdate::MONEY, MoneyCount);
}

void Finish::OpenCage() const {
    Object* cage = GroupPart(kCage);
    if (!cage) return;
    const std::vector<BoxCollider*> boxes = cage->GetAll<BoxCollider>();
    // A trigger no longer blocks bodies. The order of the colliders on the cage decides which one
    // stays solid, and the size check stops the loop early on a cage with fewer than six.
    for (size_t i = kFirstCageDoor; i <= kLastCageDoor && i < boxes.size(); ++i) boxes[i]->SetTrigger(true);
}

void Finish::PrisonerThumbUp() {
    Object* prisoner = GroupPart(kPrisoner);
    if (!prisoner) return;
    if (Object* camera = cameraTransform.Get()) {
        Vec3 direction = camera->transform.Position() - prisoner->transform.Position();
        // Flattened so that the prisoner turns without tilting; if the camera is straight above,
        // the rotation is left alone.
        direction.y = 0;
        if (direction != Vec3{0}) prisoner->transform.SetRotation(LookRotation(direction));
    }
    if (auto* animator = prisoner->GetInChildren<Animator>()) animator->SetBool("ThumbUp", true);
}

// Exceptions end here because Win starts the win page afterwards, and a failed event must not cost
// the player that page. Values are coarsened first: 137 seconds is logged as 02:10, and money of
// 47 as 50 but 45 as 40.
void Finish::LogAnalytics() const {
    if (!PlatformServices::IsInstalled()) return;
    try {
        Analytics& analytics = PlatformServices::Get().GetAnalytics();
        analytics.LogEvent("match_time", MatchTimeText(Time::UnscaledNow() - startTime));
        analytics.LogEvent("money_per_match",
                           static_cast<double>(RoundToQ(static_cast<float>(MoneyCount), kMoneyLogStep)));
    } catch (const std::exception& error) {
        Log::Warning("the win's analytics failed: {}", error.what());
    }
}

// The camera is taken as a Ref by value and read again each frame, because it may be gone by the
// time the routine resumes. A duration of zero skips the loop, so the division is never by zero.
Routine Finish::ChangeFOV(Ref<VirtualCamera> cam, float endFOV, float duration) {
    if (!cam) co_return;
    const float start = cam->fieldOfView;
    float t = 0;
    while (t < duration) {
        if (VirtualCamera* lens = cam.Get())
            lens->fieldOfView = start + std::min(t / duration, 1.0f) * (endFOV - start);
        co_await NextFrame{};
        t += Time::DeltaTime();
    }
}

Routine Finish::EnableWinPage(int currentExp) {
    co_await WaitForSeconds{kWinPageDelay};
    if (WinPageManager* page = winPageManager.Get()) page->Enable(MoneyCount, currentExp);
    // Cleared only after the page has received it; an earlier reset, during the delay, would show
    // the wrong sum.
    MoneyCount = 0;
}

}  // namespace Wavebreak

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "platform/Namespace.h"

namespace Engine {
class BoxCollider;
}

namespace Halvorn::Brask::Scripts {
class Controller;
}

namespace Wavebreak {

class EnemySpawner;
class IBoss;
class Player;
class PlayerController;
class VirtualCamera;
class WinPageManager;

/// The level's end zone, and the run totals that every part of a level adds to. It puts a random boss beside
/// itself; the hero's first touch clears the enemies, stops the waves and starts the boss's intro, and after the
/// boss's death the next touch wins: the hero leaves play, the camera turns to the freed prisoner, the profile is
/// paid once, and the win page opens 2 s of game time later. With no boss the zone opens at once and a later touch
/// wins. A dead hero's touch counts for nothing, and a run that has been settled is not paid again.
///
/// Layout: the finish's parent holds the cage (child 0, six box colliders) and the prisoner (child 1, a capsule
/// collider and an animator with the bool "ThumbUp"). The work lies in src/world/finish/.
class Finish : public Copyable<Finish> {
public:
    using Controller_t = Halvorn::Brask::Scripts::Controller;

    /// Where the zone stands in the run.
    enum class Stage { Waiting, BossFight, Open, Won };

    /// Experience is paid per this much damage, in whole numbers.
    static constexpr int kDamagePerExp = 50;
    static constexpr float kBossOffset = 5;
    static constexpr float kWinFov = 20;
    static constexpr float kFovSeconds = 0.5f;
    static constexpr float kWinPageDelay = 2;

    /// The maximum health of every enemy and boss killed with a reward.
    static inline int64_t AllDamage = 0;
    /// Chips earned in the run.
    static inline int32_t MoneyCount = 0;

    /// Set at the first touch of the finish and kept for the rest of the level: the waves stay off.
    static bool IsBossActived() { return isBossActived; }
    static void SetIsBossActived(bool value) { isBossActived = value; }

    /// A run pays out once, whichever way it ends (the final death, leaving the revive page, the win): true for the
    /// first caller of a run, which then sends what is due, and false for every later one.
    static bool SettleRun() {
        if (runSettled) return false;
        runSettled = true;
        return true;
    }
    static bool IsRunSettled() { return runSettled; }

    /// Back to an empty run, as on the finish's first frame.
    static void ResetRunTotals() {
        AllDamage = 0;
        MoneyCount = 0;
        isBossActived = false;
        runSettled = false;
    }

    std::vector<Template> _bossTemplates;
    Ref<IBoss> boss;
    bool isBossDead = false;
    Ref<BoxCollider> boxCollider;
    Ref<Player> player;
    /// The level's twin-stick controller, when it has one; the boss intro is given it.
    Ref<PlayerController> playerController;
    Ref<EnemySpawner> enemySpawner;
    Ref<Object> cameraTransform;
    Ref<WinPageManager> winPageManager;

    Stage CurrentStage() const { return stage; }
    /// The boss has died: the zone opens again.
    void BossDeath();
    /// Moves the camera's field of view towards `endFOV` over `duration` game seconds, without a last assignment.
    Routine ChangeFOV(Ref<VirtualCamera> cam, float endFOV, float duration);
    void PrisonerThumbUp();
    Routine EnableWinPage(int currentExp);
    /// `d` to a multiple of `q`; an exact half rounds down, as the remainder must exceed q/2 in whole numbers.
    static int RoundToQ(float d, int q);
    /// Whole minutes and the seconds cut down to tens, "MM:SS".
    static std::string MatchTimeText(double seconds);
    /// Whole-number damage over 50, scaled by the level's difficulty, halves to even.
    static int RunExperience(int64_t allDamage, float difficulty);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

private:
    // The boss and the fight.
    void PlaceBoss();
    void StartBossFight();
    void Open();
    // The win.
    void Win(Player& hero);
    void LeavePlay(Player& hero);
    void FrameThePrisoner();
    void Pay(int exp) const;
    void OpenCage() const;
    void LogAnalytics() const;
    Object* GroupPart(size_t index) const;

    Stage stage = Stage::Waiting;
    /// The frame the zone last changed stage: a second collider of the hero entering in the same step is the same
    /// touch.
    uint64_t stageFrame = 0;
    double startTime = 0;

    static inline bool isBossActived = false;
    static inline bool runSettled = false;
};

}  // namespace Wavebreak

#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "driver/DriveTarget.h"
#include "engine/math/Vector.h"

namespace Engine {
class Object;
}

namespace Wavebreak {
class Finish;
}

namespace Wavebreak::Drive {

/// A player made of rules, acting only through the target's input: it reads where the hero, the guns, the enemies
/// and the finish are, but moves, turns, aims and takes guns with keys and the mouse, and answers pages with clicks,
/// as a person would. Without a gun it walks to the nearest; armed, it shoots whatever it can see within reach and
/// otherwise walks the navigation mesh to the finish, into it again after the boss falls. One revive by video is
/// taken. A target that its shots leave unhurt for four seconds is passed by for a minute. Frames are fixed steps of
/// 1/60 s.
class Autoplayer {
public:
    static constexpr float kStepSeconds = 1.0f / 60;

    explicit Autoplayer(DriveTarget& target) : target(target) {}

    /// Plays for up to `seconds`, stopping early at a win or a loss. Returns why it could not play, or nothing.
    std::string Play(float seconds);

private:
    /// What one frame's decision needs of the scene.
    struct Sight {
        Engine::Vec3 hero{0};
        Engine::Vec3 muzzle{0};
        Engine::Vec3 view{0, 0, 1};
        bool heroDown = false;
        bool armed = false;
        bool gunInReach = false;
        bool emptyMagazine = false;
        /// The nearest target in sight and reach, and the point to aim at.
        const Engine::Object* target = nullptr;
        Engine::Vec3 aimAt{0};
        /// Where to walk: the nearest lying gun while unarmed, else the finish; unset when there is nowhere.
        bool hasGoal = false;
        Engine::Vec3 goal{0};
    };

    bool Look(Sight& sight);
    Engine::Vec3 FinishGoal(const Finish& finish, Engine::Vec3 hero);
    bool AnswerPages();
    /// Logs the run's turns (the boss fight, the boss's fall, the hero's falls) with the time they came.
    void NoteMilestones(const Sight& sight);
    void Fight(const Sight& sight);
    bool Ignored(const Engine::Object& candidate) const;
    void WatchTheTarget(const Sight& sight);
    void Walk(const Sight& sight);
    void Turn(Engine::Vec3 from, Engine::Vec3 wanted, bool pitch);
    void Hold(const std::string& key, bool down);
    void Tap(const std::string& key);
    void Step();
    void ReleaseAll();
    Engine::Vec3 NextCorner(const Sight& sight);
    void WatchForStuck(const Sight& sight);

    DriveTarget& target;
    std::set<std::string> held;
    std::vector<Engine::Vec3> path;
    Engine::Vec3 pathGoal{0};
    int framesToReplan = 0;
    bool revived = false;
    bool steppingOut = false;
    bool steppedOut = false;
    int nearSince = 0;
    // The targets shot at, each with its health when it last changed and since when; targets left alone until a
    // frame.
    struct Watch {
        int health = 0;
        int since = -1;
    };
    std::map<const Engine::Object*, Watch> watched;
    std::map<const Engine::Object*, int> ignored;
    // Being stuck: the place a while ago, and the frames of the side step that frees the hero.
    Engine::Vec3 lastPlace{0};
    int framesSinceCheck = 0;
    int unstickFrames = 0;
    int stuckCount = 0;
    int lastStage = -1;
    bool wasDown = false;
    /// Frames played so far: the clock of the rules' periodic checks.
    int frame = 0;
};

}  // namespace Wavebreak::Drive

#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

namespace Engine {

/// The parts of a frame that engine systems hook into, in the order they run:
/// first-frame callbacks; for each physics step of 0.02 s the fixed updates, then `Physics` (simulation, contacts,
/// triggers); `Input`; `Ui`; updates; routines and delayed calls; `Animation` (events, root motion, IK); late
/// updates; `AfterLateUpdate` (cameras, listener); end-of-frame routines; `Draw`; deferred destruction and scene
/// loads.
enum class FramePhase { Physics, Input, Ui, Animation, AfterLateUpdate, Draw, kCount };

class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    virtual void RunPhase(FramePhase phase, float deltaTime) = 0;
};

/// Owns the game's clock, randomness, scenes, resources and the systems that run in a frame. One exists at a time;
/// a test makes its own. It starts with an empty active scene named "Untitled"; registered scenes and resources go
/// with it, and its end runs the disable and destroy callbacks of every object left.
class Runtime {
public:
    struct Settings {
        uint64_t seed = 1;
    };

    Runtime();
    explicit Runtime(Settings settings);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static bool Exists();

    /// Systems run in the order added within their phase. The runtime does not own them.
    void AddSystem(FramePhase phase, FrameSystem& system);
    void RemoveSystem(FrameSystem& system);

    /// One frame that advances unscaled time by `seconds`.
    void Step(float seconds);

    /// Destroys every object of the active and the kept scene now, with their callbacks, while the systems they
    /// use still exist. Registered scenes and resources stay.
    void UnloadAll();

    void RequestQuit() { quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }

    struct State;
    State& GetState() { return *state; }

private:
    std::unique_ptr<State> state;
    bool quitRequested = false;
};

}  // namespace Engine

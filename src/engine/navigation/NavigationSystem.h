#pragma once

#include <vector>

#include "engine/navigation/NavBuildSettings.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Runtime.h"

namespace Engine {

class NavMeshAgent;
class NavMeshObstacle;
class NavMeshSurface;
class NavWorld;

/// Runs navigation once a frame in the `Animation` phase, after updates and routines, so that destinations set
/// this frame are planned at once and animators (joined after it) see the agents' fresh velocities: first it
/// rebuilds the tiles that moved links and carving obstacles touch, puts every obstacle that is not carving among
/// the agents as a still body they steer round, then steps every surface's agents by the scaled frame time in a
/// fixed order. Single-threaded and deterministic. Whoever wires the frame makes one and
/// keeps it for the runtime's life.
class NavigationSystem : public FrameSystem {
public:
    /// Joins the runtime's `Animation` phase when `join` is set.
    explicit NavigationSystem(bool join = true);
    ~NavigationSystem() override;
    NavigationSystem(const NavigationSystem&) = delete;
    NavigationSystem& operator=(const NavigationSystem&) = delete;

    void RunPhase(FramePhase phase, float deltaTime) override;
    /// One navigation step of `seconds`.
    void Step(float seconds);

    /// A carve that has gone: its tiles are rebuilt on the next step.
    static void ForgetCarve(const NavCarve& carve);

    /// Tiles rebuilt in the last step, for tuning.
    int RebuiltTiles() const { return rebuiltTiles; }

private:
    struct LinkRecord {
        const void* link;
        NavLinkSpec spec;
    };

    /// An obstacle that is not carving, held in a crowd as an agent that never moves by itself.
    struct Phantom {
        const NavMeshObstacle* obstacle;
        Ref<NavMeshSurface> surface;
        NavWorld* world;
        uint32_t generation;
        int index;
    };

    void UpdateObstacles(float seconds);
    void UpdatePhantoms(float seconds);
    bool PhantomLives(const Phantom& phantom) const;
    void UpdateLinks();
    void RebuildChanged();

    Runtime* joined = nullptr;
    std::vector<LinkRecord> links;
    // Kept between steps so that a steady frame allocates nothing.
    std::vector<LinkRecord> freshLinks;
    std::vector<NavCarve> changed;
    std::vector<NavMeshAgent*> stepAgents;
    std::vector<Phantom> phantoms;
    int rebuiltTiles = 0;
};

}  // namespace Engine

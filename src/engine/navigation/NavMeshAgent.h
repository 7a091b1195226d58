#pragma once

#include <cstdint>

#include "engine/navigation/NavTypes.h"
#include "engine/scene/Component.h"

namespace Engine {

class NavMeshSurface;
class NavigationSystem;
class NavWorld;

/// What an agent standing on an off-mesh link knows of it.
struct OffMeshLinkData {
    bool valid = false;
    Vec3 startPos{};
    Vec3 endPos{};
    int area = 0;
    /// The link component, or empty for a link that has gone.
    Ref<Component> owner;
};

/// Walks its object over the navigation mesh of its agent type towards a destination, avoiding other agents. The
/// `NavigationSystem` moves agents once a frame; position and rotation are written to the transform only while
/// `updatePosition` and `updateRotation` are set, so an animator can move the body by root motion while the agent
/// plans and the game feeds the body's position back through `SetNextPosition`. Distances in metres, speeds in
/// metres (or degrees) per second. Calls that need the mesh return false or do nothing while the agent is off it.
class NavMeshAgent : public Copyable<NavMeshAgent> {
public:
    int agentTypeId = 0;
    float speed = 3.5f;
    float angularSpeed = 120.0f;
    float acceleration = 8.0f;
    float stoppingDistance = 0;
    float radius = 0.5f;
    float height = 2.0f;
    /// Height of the object's origin above the mesh.
    float baseOffset = 0;
    /// Steers round other agents; off, it walks through them.
    bool avoidance = true;
    int areaMask = NavArea::kAllAreas;
    bool updatePosition = true;
    bool updateRotation = true;
    /// Off, an agent that reaches a link waits there until the game calls `CompleteOffMeshLink`.
    bool autoTraverseOffMeshLink = true;
    /// Held still, keeping its path.
    bool isStopped = false;
    /// Slows down over the last two radii before the destination; off, it keeps its speed up to the end.
    bool autoBraking = true;

    NavMeshAgent() = default;
    NavMeshAgent(const NavMeshAgent& other);
    ~NavMeshAgent() override;

    /// Plans towards the mesh point nearest `target`; false when the agent or the target is off the mesh.
    bool SetDestination(Vec3 target);
    Vec3 Destination() const { return destination; }
    void ResetPath();
    /// Moves the agent to the mesh point nearest `position`, dropping its path; false when there is none near.
    bool Warp(Vec3 position);

    /// Whether it stands on a mesh (or a link) of its type; an agent not yet placed is placed now if it can be.
    bool IsOnNavMesh();
    bool IsOnOffMeshLink() const { return onLink; }
    const OffMeshLinkData& CurrentOffMeshLinkData() const { return link; }
    /// Finishes the link it stands on: the agent lands at the link's end and goes on to its destination.
    void CompleteOffMeshLink();

    bool PathPending() const;
    bool HasPath() const;
    /// Along the path to the destination; 0 without a path, infinite while a path is pending.
    float RemainingDistance() const;
    Vec3 Velocity() const { return velocity; }
    Vec3 DesiredVelocity() const { return desiredVelocity; }
    /// The next corner the agent heads for.
    Vec3 SteeringTarget() const;
    /// Where the simulation has the agent, on the mesh (the transform lags it while `updatePosition` is off).
    Vec3 NextPosition() const { return nextPosition; }
    /// Puts the simulated agent at `position` (kept on the mesh), as root motion does.
    void SetNextPosition(Vec3 position);
    /// Follows the path from the agent up to `maxDistance` metres; true when it stopped earlier at an area outside
    /// `mask` (or at the path's end), with that point in `hit`.
    bool SamplePathPosition(int mask, float maxDistance, NavMeshHit& hit) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavigationSystem;
    friend struct NavAgentStep;
    friend struct NavAgentSteps;

    NavWorld* BoundWorld() const;
    bool Bind(Vec3 position);
    void Unbind();

    Ref<NavMeshSurface> surface;
    NavWorld* world = nullptr;
    uint32_t worldGeneration = 0;
    int crowdIndex = -1;
    bool hasDestination = false;
    Vec3 destination{};
    Vec3 nextPosition{};
    Vec3 velocity{};
    Vec3 desiredVelocity{};
    Vec3 lastWritten{};
    Vec3 stepStart{};
    bool holding = false;
    bool onLink = false;
    OffMeshLinkData link;
};

}  // namespace Engine

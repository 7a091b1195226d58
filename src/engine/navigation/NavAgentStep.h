#pragma once

namespace Engine {

class NavMeshAgent;

/// The navigation step's work on one agent, around the crowd's update.
struct NavAgentStep {
    /// Binds the agent to a mesh, takes in a moved transform, passes its settings to the crowd, and takes it off
    /// the crowd onto a link it has reached.
    static void Before(NavMeshAgent& agent, float seconds);
    /// Reads the crowd's result back and moves and turns the object as its flags allow.
    static void After(NavMeshAgent& agent, float seconds);
};

}  // namespace Engine

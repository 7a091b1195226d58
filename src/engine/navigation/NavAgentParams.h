#pragma once

struct dtCrowdAgentParams;

namespace Engine {

class NavMeshAgent;

/// The crowd's view of an agent. `hold` keeps it still without dropping its path.
void FillCrowdParams(const NavMeshAgent& agent, int filterSlot, bool hold, dtCrowdAgentParams& out);

}  // namespace Engine

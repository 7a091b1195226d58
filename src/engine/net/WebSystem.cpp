/*
 * Ties Web::Update to the current Runtime's Input phase; the destructor first checks that a
 * runtime still exists to leave.
 */
#include "engine/net/WebSystem.h"

#include "engine/net/WebRequest.h"

namespace Engine {

WebSystem::WebSystem() {
    Runtime::Current().AddSystem(FramePhase::Input, *this);
}

WebSystem::~WebSystem() {
    if (Runtime::Exists()) Runtime::Current().RemoveSystem(*this);
}

void WebSystem::RunPhase(FramePhase phase, float /*deltaTime*/) {
    if (phase == FramePhase::Input) Web::Update();
}

}  // namespace Engine

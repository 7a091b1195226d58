/*
 * Joins two frame phases of the current runtime: the first evaluates live animators, the second
 * refreshes skins on active objects. Both walk a batch of handles instead of the live list, which
 * can change while animators run.
 */
#include "engine/animation/AnimationSystem.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"

namespace Engine {

AnimationSystem::AnimationSystem() : joined(&Runtime::Current()) {
    joined->AddSystem(FramePhase::Animation, *this);
    joined->AddSystem(FramePhase::AfterLateUpdate, *this);
}

AnimationSystem::~AnimationSystem() {
    // The stored pointer is only compared until the runtime is known to exist and to be the one
    // joined.
    if (Runtime::Exists() && &Runtime::Current() == joined) joined->RemoveSystem(*this);
}

void AnimationSystem::TakeBatch() {
    batch.clear();
    for (const Animator* animator : Animator::LiveAnimators()) batch.push_back(animator->GetHandle());
}

void AnimationSystem::RunPhase(FramePhase phase, float) {
    if (phase != FramePhase::Animation && phase != FramePhase::AfterLateUpdate) return;
    TakeBatch();
    const float seconds = Time::DeltaTime();
    for (const Handle handle : batch) {
        auto* animator = static_cast<Animator*>(Trackable::Resolve(handle));
        // Null when an animator in the batch was destroyed earlier in this pass.
        if (!animator) continue;
        if (phase == FramePhase::Animation) {
            // Disabled animators stay listed, so each is checked here before it plays.
            if (animator->IsLive()) animator->Evaluate(seconds);
        } else if (animator->Owner().ActiveInHierarchy()) {
            animator->UpdateSkins(!skinsEachFrame);
        }
    }
}

void AnimationSystem::UpdateSkins() {
    TakeBatch();
    for (const Handle handle : batch) {
        auto* animator = static_cast<Animator*>(Trackable::Resolve(handle));
        if (animator && animator->Owner().ActiveInHierarchy()) animator->UpdateSkins();
    }
}

}  // namespace Engine

#pragma once

#include "engine/scene/Component.h"
#include "kit/Namespace.h"
#include "kit/items/InteractionWithCars.h"

namespace Halvorn::Brask::Scripts {

/// Another character's side of the vehicle link: it only counts the seconds since it was made.
class InteractionWithBraskCharcaters : public Copyable<InteractionWithBraskCharcaters> {
public:
    Ref<InteractionWithCars> controller;
    float interactionTimeout = 0;

protected:
    void OnUpdate() override;
};

}  // namespace Halvorn::Brask::Scripts

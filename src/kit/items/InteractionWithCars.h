#pragma once

#include "engine/scene/Component.h"
#include "kit/Namespace.h"

namespace Halvorn::Brask::Scripts {

class Controller;

/// A character's link to vehicles. This game has none, so the component only carries its settings: the character's
/// set-up, the input reading and the inventory look for it and read `showUITooltip`.
class InteractionWithCars : public Copyable<InteractionWithCars> {
public:
    bool useRayCast = true;
    bool matchesCharacterCamera = false;
    float distanceToInteract = 5;  ///< Metres.
    int enterExitSpeedLimit = 20;
    Ref<Scripts::Controller> controller;
    bool inCar = false;
    bool showUITooltip = false;
    bool enableUI = false;
    bool changeInputMethod = false;
    float interactionTimeout = 0;
};

}  // namespace Halvorn::Brask::Scripts

#pragma once

#include "engine/scene/Component.h"
#include "kit/Namespace.h"

namespace Halvorn::Brask::Scripts {

class AIController;
class Controller;

/// A hit zone on one bone of a character or a kit enemy: which body part it is, whose it is and how much of a
/// hit's damage it passes on. The zone on the first bone also keeps the owner's list of melee attackers current.
class BodyPartCollider : public Component {
public:
    enum class BodyPart { Head, Hands, Legs, Body };

    Ref<Controller> controller;
    Ref<AIController> aiController;
    BodyPart bodyPart = BodyPart::Head;
    float damageMultiplayer = 1;
    bool checkColliders = false;
};

}  // namespace Halvorn::Brask::Scripts

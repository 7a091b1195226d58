#pragma once

#include "engine/scene/Component.h"
#include "kit/Namespace.h"

namespace Halvorn::Brask::Scripts {

class AIController;
class Controller;

/// A hit zone on one bone of a character or a kit enemy: which body part it is, whose it is and how much of a
/// hit's damage it passes on. The zone on the first bone also keeps the owner's list of melee attackers current.
/// Contacts reach a character owner; an enemy owner takes its hits through the kit's AI.
class BodyPartCollider : public Component {
public:
    enum class BodyPart { Head, Hands, Legs, Body };
    enum class Contact { Enter, Stay, Exit };

    Ref<Controller> controller;
    Ref<AIController> aiController;
    BodyPart bodyPart = BodyPart::Head;
    float damageMultiplayer = 1;
    bool checkColliders = false;

protected:
    /// Ends the record of every attacker that is gone or whose weapon volume is off.
    void OnUpdate() override;
    /// A melee weapon's volume damages the owner once per swing, however many of its zones it crosses.
    void OnTriggerEnter(Collider& other) override;
    /// Flames burn the owner for as long as they touch the zone that keeps the attacker list.
    void OnTriggerStay(Collider& other) override;
    /// An enemy owner hears, is blinded and is hurt through its zones.
    void OnTriggerExit(Collider& other) override;
};

}  // namespace Halvorn::Brask::Scripts

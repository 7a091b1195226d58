#pragma once

#include "platform/Namespace.h"

namespace Wavebreak {

class Finish;
class Player;
class PlayerController;

/// What the finish needs of the boss it puts beside itself: to be told which finish to call `BossDeath` on, and to
/// start its intro and fight against the hero. The twin-stick controller is passed when the level has one, and
/// may be null. Every implementer is a component on the boss's root object. `isActive` is the boss's own flag: for
/// most bosses the fight is on, for the shielded one the shield holds.
class IBoss {
public:
    virtual ~IBoss() = default;
    virtual bool isActive() const = 0;
    virtual void SetIsActive(bool value) = 0;
    virtual void SetFinish(Finish& finish) = 0;
    virtual void StartDemo(PlayerController* playerController, Player& player) = 0;
};

}  // namespace Wavebreak

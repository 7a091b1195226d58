#pragma once

#include "platform/Namespace.h"

namespace Halvorn::Brask::Scripts {
class Controller;
}

namespace Wavebreak {

class Finish;
class Player;

/// What the finish needs of the boss it puts beside itself: to be told which finish to call `BossDeath` on, and to
/// start its intro and fight against the hero (whose kit character may be missing). Every implementer is a
/// component on the boss's root object.
class IBoss {
public:
    virtual ~IBoss() = default;
    virtual void SetFinish(Finish& finish) = 0;
    virtual void StartDemo(Halvorn::Brask::Scripts::Controller* playerController, Player& player) = 0;
};

}  // namespace Wavebreak

#pragma once

#include "world/flow/StartDesertMap.h"

namespace Wavebreak {

/// The desert map for titan skins: the same steps with the titans' spawn and camera preset.
class StartDesertTitan : public Copyable<StartDesertTitan, StartDesertMap> {
protected:
    bool ForTitans() const override { return true; }
};

}  // namespace Wavebreak

#pragma once

#include "world/pages/ResultPage.h"

namespace Wavebreak {

/// The page a lost run ends on: the money it gathered. The hero's last death opens it.
class LosePageManager : public ResultPage {
public:
    void Enable(int money);
};

}  // namespace Wavebreak

#pragma once

#include "world/pages/ResultPage.h"

namespace Wavebreak {

/// The page a won run ends on: the experience and money it earned. The finish opens it once the profile is paid.
class WinPageManager : public ResultPage {
public:
    void Enable(int money, int exp);
};

}  // namespace Wavebreak

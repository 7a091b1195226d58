#pragma once

#include "content/guns/GunModels.h"
#include "engine/ui/Sprite.h"

namespace Wavebreak {

/// The gun seen from its right side, outlined, on a clear 2:1 sheet: the picture of the HUD, the wheel and the
/// shop. Drawn from the same parts as the model, so the two always agree. Made once per gun.
Engine::Sprite GunPicture(GunKind kind);

struct GunLayout;
/// The same picture of any laid-out weapon, made anew at each call.
Engine::Sprite LayoutPicture(const GunLayout& layout);

}  // namespace Wavebreak

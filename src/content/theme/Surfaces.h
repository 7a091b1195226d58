#pragma once

#include "engine/ui/Sprite.h"
#include "platform/Namespace.h"

/// White and grey backgrounds that take an image's tint. The rectangular ones stretch without distorting corners.
namespace Wavebreak::Surfaces {

Sprite Rounded();       ///< Flat, with small corners.
Sprite Pill();          ///< Flat, with fully round ends at any height up to 128.
Sprite Frame();         ///< The outline of `Rounded`.
Sprite Panel();         ///< A raised plate with a rim.
Sprite Key();           ///< A button with a gloss and a lip.
Sprite BarFill();       ///< A glossy pill.
Sprite Disc();          ///< A flat circle.
Sprite RoundKey();      ///< A round button.
Sprite RoundGlass();    ///< A see-through dark disc with a light rim, for controls over the scene.
Sprite Ring();          ///< A thin circle.
Sprite Glow();          ///< A soft round light.
Sprite Rays();          ///< A sunburst.
Sprite Vignette();      ///< Clear in the middle and solid at the edges.
Sprite FadeDownward();  ///< Solid at the top and clear at the bottom.

}  // namespace Wavebreak::Surfaces

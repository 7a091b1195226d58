#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"

namespace Engine {

class Light;

/// What one quality level costs and shows. Levels rise from 0 (cheapest) to 3 (best).
struct QualityLevel {
    bool shadows = true;
    int shadowMapSize = 1024;   ///< Texels on a side.
    float shadowDistance = 40;  ///< Metres from the camera that the sun's shadow covers.
    bool softShadows = false;   ///< Wider filtering of shadow edges.
    float resolutionScale = 1;  ///< Of the screen's pixels that the world is drawn at.
    float drawDistance = 250;   ///< Metres beyond which nothing is drawn, however far the camera sees.
    int pointLights = 2;        ///< At most this many point lights touch one draw.
};

/// The look of the world: sky, ambient light, fog, the sun and the quality level. One set for the whole game; the
/// scene being loaded sets it up.
struct RenderSettings {
    static constexpr int kQualityLevels = 4;

    Color skyTop = Color::Hex(0x2F7BE0);
    Color skyHorizon = Color::Hex(0xBFE3F5);
    Color skyGround = Color::Hex(0x6B6459);
    /// The sky's colours light surfaces from above, the side and below with this strength.
    float ambientIntensity = 0.55f;
    bool fog = true;
    Color fogColor = Color::Hex(0xBFE3F5);
    float fogStart = 60;  ///< Metres; fog is linear between start and end.
    float fogEnd = 260;   ///< Drawn nearer where the quality level's draw distance is shorter.
    /// The directional light that is the sun; when empty, the first live directional light.
    Ref<Light> sun;
    /// Draws a disc and a glow around the sun in the sky.
    bool sunDisc = true;
    /// 0 to 3; see `Quality`.
    int quality = 1;

    /// The settings the renderer uses.
    static RenderSettings& Current();
    /// The level's figures; the level is clamped into [0, 3].
    static QualityLevel Quality(int level);
    QualityLevel CurrentQuality() const { return Quality(quality); }
    /// The sun as set, else the first live directional light, else null.
    Light* Sun() const;
};

}  // namespace Engine

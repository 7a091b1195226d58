#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace Engine {

class Texture;

/// How a surface looks. The shading models are few on purpose: lit (sun, sky, point lights, shadows, fog), unlit
/// and additive glow. Shared by `shared_ptr`; change a copy for one object.
struct Material {
    enum class Shading : uint8_t { Lit, Unlit, Additive };
    enum class Blend : uint8_t { Opaque, Cutout, Transparent };

    Color color = kWhite;
    std::shared_ptr<Texture> texture;  ///< Multiplied with `color` and the vertex colours.
    Vec2 textureScale{1, 1};
    Vec2 textureOffset{0, 0};  ///< Scrolled by effects such as moving water.
    Color emission = kClear;   ///< Added after lighting.
    float smoothness = 0.2f;   ///< Strength of the sun's highlight.
    Shading shading = Shading::Lit;
    Blend blend = Blend::Opaque;
    float cutoff = 0.5f;  ///< Alpha below which `Cutout` discards.
    bool doubleSided = false;
    bool castsShadows = true;
    bool receivesShadows = true;
    bool fog = true;
    bool depthWrite = true;
    int renderQueue = 0;  ///< Later queues draw later among transparent surfaces.
    /// Pulls the surface towards the camera by this many depth steps, so that decals and markings laid on another
    /// surface do not flicker through it.
    float depthBias = 0;
};

}  // namespace Engine

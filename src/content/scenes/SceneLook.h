#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "platform/Namespace.h"

namespace Engine {
class Light;
class Scene;
}  // namespace Engine

namespace Wavebreak {

/// The look a scene sets up as it is built: sky gradient, ambient light, fog (metres, linear) and the sun, turned by
/// Euler degrees. Fields left out take the engine's defaults, so nothing carries over from the scene before.
struct SceneLook {
    Engine::Color skyTop = Engine::Color::Hex(0x2F7BE0);
    Engine::Color skyHorizon = Engine::Color::Hex(0xBFE3F5);
    Engine::Color skyGround = Engine::Color::Hex(0x6B6459);
    Engine::Color fogColor = Engine::Color::Hex(0xBFE3F5);
    float fogStart = 60;
    float fogEnd = 260;
    float ambient = 0.55f;
    Engine::Vec3 sunTurn{50, -30, 0};
    Engine::Color sunColor = Engine::Color::Hex(0xFFF1DC);
    float sunIntensity = 1.2f;
    float shadowStrength = 0.85f;
};

/// Sets the world's look and puts the sun, an object named "Sun", into the scene.
Engine::Light& ApplyLook(Engine::Scene& scene, const SceneLook& look);

/// The colour to give a scene so that it shows as `seen` through a camera whose screen effect scales contrast and
/// brightness by these factors: the effect's change undone, clamped to the colours there are.
Engine::Color BeforeGrade(Engine::Color seen, float contrast, float brightness);

}  // namespace Wavebreak

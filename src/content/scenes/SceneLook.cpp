/*
 * Copies a scene's look into the current render settings and creates its sun, and separately works
 * out which colour a screen effect will turn into a wanted one. The settings are shared state, so
 * a later ApplyLook overwrites every field that an earlier one set.
 */
#include "content/scenes/SceneLook.h"

#include "engine/math/Math.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Scene.h"

namespace Wavebreak {

namespace {

/// The grey that the screen effect's contrast turns about.
constexpr float kMidGrey = 0.5f;

// Undoes brightness first, then contrast about the grey. With seen 0.77, contrast 2 and brightness
// 1.1: 0.77 / 1.1 = 0.7, 0.2 above grey, halved to 0.1, giving 0.6. Neither factor may be zero.
float ChannelBefore(float seen, float contrast, float brightness) {
    return Engine::Clamp01((seen / brightness - kMidGrey) / contrast + kMidGrey);
}

}  // namespace

Engine::Color BeforeGrade(Engine::Color seen, float contrast, float brightness) {
    return {ChannelBefore(seen.r, contrast, brightness), ChannelBefore(seen.g, contrast, brightness),
            ChannelBefore(seen.b, contrast, brightness), seen.a};
}

Engine::Light& ApplyLook(Engine::Scene& scene, const SceneLook& look) {
    Engine::RenderSettings& world = Engine::RenderSettings::Current();
    world.skyTop = look.skyTop;
    world.skyHorizon = look.skyHorizon;
    world.skyGround = look.skyGround;
    world.fogColor = look.fogColor;
    world.fogStart = look.fogStart;
    world.fogEnd = look.fogEnd;
    world.ambientIntensity = look.ambient;
    Engine::Object& sun = scene.CreateObject("Sun");
    sun.transform.SetRotation(Engine::Euler(look.sunTurn.x, look.sunTurn.y, look.sunTurn.z));
    Engine::Light& light = sun.Add<Engine::Light>();
    light.color = look.sunColor;
    light.intensity = look.sunIntensity;
    light.shadowStrength = look.shadowStrength;
    world.sun = light;
    return light;
}

}  // namespace Wavebreak

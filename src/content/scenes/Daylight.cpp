/*
 * Overwrites the sky and fog fields of the current render settings, creates a sun object in the
 * scene and hands those settings its light.
 */
#include "content/scenes/Daylight.h"

#include "engine/math/Math.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace Wavebreak {

using namespace Engine;

void AddDaylight(Scene& scene) {
    RenderSettings& look = RenderSettings::Current();
    look.skyTop = Color::Hex(0x3C7FE0);
    look.skyHorizon = Color::Hex(0xD6EEF8);
    look.skyGround = Color::Hex(0x6B7F5A);
    // The fog takes the horizon's colour, so distant ground fades into the sky without a visible
    // edge.
    look.fogColor = look.skyHorizon;
    look.fogStart = 40;
    look.fogEnd = 160;
    Object& sun = scene.CreateObject("Sun");
    sun.transform.SetRotation(Euler(45, -40, 0));
    Light& light = sun.Add<Light>();
    light.color = Color::Hex(0xFFF1DC);
    light.intensity = 1.2f;
    look.sun = light;
}

}  // namespace Wavebreak

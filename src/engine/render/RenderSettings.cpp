#include "engine/render/RenderSettings.h"

#include <algorithm>

#include "engine/render/Light.h"

namespace Engine {

RenderSettings& RenderSettings::Current() {
    static RenderSettings settings;
    return settings;
}

QualityLevel RenderSettings::Quality(int level) {
    // No shadows and fewer pixels on the slowest devices; longer and sharper shadows and a longer view above.
    static constexpr QualityLevel kLevels[kQualityLevels] = {
        {false, 0, 0, false, 0.7f, 150, 0},
        {true, 1024, 40, false, 1, 250, 2},
        {true, 2048, 70, false, 1, 400, 4},
        {true, 2048, 100, true, 1, 700, 4},
    };
    return kLevels[std::clamp(level, 0, kQualityLevels - 1)];
}

Light* RenderSettings::Sun() const {
    if (Light* chosen = sun.Get(); chosen && chosen->IsLive()) return chosen;
    for (Light* light : Light::All())
        if (light->type == Light::Type::Directional) return light;
    return nullptr;
}

}  // namespace Engine

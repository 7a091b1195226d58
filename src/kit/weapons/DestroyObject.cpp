#include "kit/weapons/DestroyObject.h"

#include "engine/core/Time.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/render/effects/TrailRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "kit/minimap/Blip.h"

namespace Halvorn::Brask::Scripts {
namespace {

/// Moves the alpha a share `k` of the way to 0; applied every frame, so it falls faster than linearly.
Color Faded(Color color, float k) {
    color.a += (0 - color.a) * k;
    return color;
}

template <class Renderer>
void Fade(Renderer& renderer, float k) {
    renderer.SetStartColor(Faded(renderer.StartColor(), k));
    renderer.SetEndColor(Faded(renderer.EndColor(), k));
}

}  // namespace

void DestroyObject::OnStart() {
    StartRoutine(RemoveLater(destroyTime));
}

Routine DestroyObject::RemoveLater(float delay) {
    co_await WaitForSeconds{delay};
    // The object's minimap blip lives under the HUD, so it goes with the object.
    if (const auto* blip = Get<Blip>(); blip && blip->blipImage.image) Destroy(blip->blipImage.image->Owner());
    Destroy(Owner());
}

void DestroyObject::OnUpdate() {
    currentTime += Time::DeltaTime();
    const float k = destroyTime > 0 ? currentTime / destroyTime : 1;
    if (auto* line = Get<LineRenderer>())
        Fade(*line, k);
    else if (auto* trail = Get<TrailRenderer>())
        Fade(*trail, k);
}

}  // namespace Halvorn::Brask::Scripts

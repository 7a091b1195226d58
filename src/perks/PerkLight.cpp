#include "engine/render/Light.h"
#include "engine/ui/Image.h"
#include "perks/Perk.h"

// The light fade of the screen perks: the light on child 0 and the screen overlay brighten together.
namespace Wavebreak {

namespace {

constexpr float kFullIntensity = 50;
constexpr float kFadeInStep = 0.05f;
constexpr float kFadeOutStep = 0.01f;
constexpr size_t kLightHolder = 0;

void SetAlpha(Image* overlay, float intensity) {
    if (overlay) overlay->color.a = intensity / kFullIntensity;
}

}  // namespace

Routine Perk::SmoothSwitchLight(bool status) {
    if (Owner().ChildCount() <= kLightHolder) co_return;
    Ref<Object> holder = &Owner().Child(kLightHolder);
    Ref<Light> light = holder->GetInChildren<Light>(true);
    Ref<Image> overlay = Owner().GetInChildren<Image>(true);
    if (!light) co_return;
    if (status) {
        holder->SetActive(true);
        while (light && light->intensity < kFullIntensity) {
            // The alpha is written before the step, so it trails the intensity by one.
            SetAlpha(overlay.Get(), light->intensity);
            light->intensity += 1;
            co_await WaitForSeconds{kFadeInStep};
        }
    } else {
        while (light && light->intensity > 0) {
            SetAlpha(overlay.Get(), light->intensity);
            light->intensity -= 1;
            co_await WaitForSeconds{kFadeOutStep};
        }
        if (holder) holder->SetActive(false);
    }
}

}  // namespace Wavebreak

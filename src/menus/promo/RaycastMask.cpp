#include "menus/promo/RaycastMask.h"

#include <cmath>

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace Wavebreak {
namespace {

/// One axis of a nine-sliced picture: the borders map 1:1 from their own end, the middle linearly.
float SlicedAxis(float position, float rectSize, float textureSize, float low, float high) {
    if (position < low) return position;
    if (position > rectSize - high) return textureSize - (rectSize - position);
    const float middle = rectSize - low - high;
    const float share = middle > 0 ? (position - low) / middle : 0;
    return low + share * (textureSize - low - high);
}

float Texel(float value, float textureSize) {
    return Clamp(std::floor(value), 0.0f, std::max(textureSize - 1, 0.0f));
}

}  // namespace

void RaycastMask::OnStart() {
    _image = Get<Image>();
}

Vec2 RaycastMask::TexelAt(Vec2 position, Vec2 rectSize, Vec2 textureSize, const Edges& borders, bool sliced) {
    Vec2 texel;
    if (sliced) {
        texel = {SlicedAxis(position.x, rectSize.x, textureSize.x, borders.left, borders.right),
                 SlicedAxis(position.y, rectSize.y, textureSize.y, borders.bottom, borders.top)};
    } else {
        texel = {rectSize.x > 0 ? textureSize.x * position.x / rectSize.x : 0,
                 rectSize.y > 0 ? textureSize.y * position.y / rectSize.y : 0};
    }
    return {Texel(texel.x, textureSize.x), Texel(texel.y, textureSize.y)};
}

bool RaycastMask::IsRaycastLocationValid(Vec2 screenPoint, const Camera* /*camera*/) {
    Image* image = _image.Get();
    _sprite = image ? image->ShownSprite() : Sprite{};
    if (!_sprite) return false;
    const UiRect& area = image->Area();
    const Rect rect = area.LocalRect();
    // Local points are about the pivot; the texel walk starts at the lower-left corner.
    const Vec2 position = area.ScreenToLocal(screenPoint) - rect.min;
    const Vec2 texel = TexelAt(position, rect.Size(), _sprite.Size(), _sprite.Borders(), _sprite.IsSliced());
    const auto alpha = _sprite.TexelAlpha(static_cast<int>(texel.x), static_cast<int>(texel.y));
    if (!alpha) {
        // Pixels only the GPU knows cannot be tested: the mask gives up for good.
        Destroy(*this);
        return false;
    }
    return *alpha > 0;
}

}  // namespace Wavebreak

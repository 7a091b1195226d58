#include "engine/ui/paint/Drawing.h"

#include <algorithm>

namespace Engine {
namespace {

/// How much of a pixel `pixelSize` wide lies inside, from the signed distance of its centre.
float Coverage(float distance, float pixelSize) {
    return Clamp01(0.5f - distance / pixelSize);
}

/// Paints `color` with `alpha` coverage over `below`; neither is premultiplied.
Color Over(Color below, Color color, float alpha) {
    const float a = color.a * alpha;
    const float outAlpha = a + below.a * (1 - a);
    if (outAlpha <= 0) return kClear;
    auto channel = [&](float top, float bottom) { return (top * a + bottom * below.a * (1 - a)) / outAlpha; };
    return {channel(color.r, below.r), channel(color.g, below.g), channel(color.b, below.b), outAlpha};
}

}  // namespace

Drawing& Drawing::Fill(const Shape& shape, Color top, Color bottom) {
    layers.push_back({shape, top, bottom, 0, size.y / 2, -size.y / 2});
    return *this;
}

Drawing& Drawing::Blur(const Shape& shape, Color color, float softness) {
    layers.push_back({shape, color, color, std::max(softness, 0.0f), size.y / 2, -size.y / 2});
    return *this;
}

Drawing& Drawing::Add(const Drawing& other, Vec2 offset, float scale) {
    for (const Layer& layer : other.layers)
        layers.push_back({layer.shape.Scaled(scale).Moved(offset), layer.top, layer.bottom, layer.softness * scale,
                          layer.topY * scale + offset.y, layer.bottomY * scale + offset.y});
    return *this;
}

Color Drawing::Sample(Vec2 point, float pixelSize) const {
    // Clear texels keep the colour of the first layer, so that filtering at an edge does not darken it.
    Color out = layers.empty() ? kClear : layers.front().top.WithAlpha(0);
    for (const Layer& layer : layers) {
        const float distance = layer.shape.Distance(point);
        const float width = std::max(pixelSize, layer.softness);
        const float alpha = Coverage(distance, width);
        if (alpha <= 0) continue;
        const float shade = layer.topY == layer.bottomY ? 0 : InverseLerp(layer.topY, layer.bottomY, point.y);
        out = Over(out, Lerp(layer.top, layer.bottom, shade), alpha);
    }
    return out;
}

}  // namespace Engine

/*
 * Keeps a picture behind a shared pointer, so copying a sprite copies only the handle. The data is
 * filled from a drawing, from a finished texture, or from a function that makes the texture when
 * `GetTexture` first needs it. The size is stored at construction, so asking for it never makes a
 * texture. `SliceFit` uses none of this state; it only compares extents.
 */
#include "engine/ui/Sprite.h"

#include "engine/render/Texture.h"
#include "engine/ui/paint/Drawing.h"

namespace Engine {

struct Sprite::Data {
    std::shared_ptr<const Drawing> drawing;
    Edges borders;
    Vec2 size{0, 0};
    /// Filled on first use when the texture is made lazily.
    std::shared_ptr<Texture> texture;
    TextureSource source;
};

Sprite::Sprite(Drawing drawing, Edges borders) : data(std::make_shared<Data>()) {
    data->size = drawing.Size();
    data->drawing = std::make_shared<const Drawing>(std::move(drawing));
    data->borders = borders;
}

Sprite::Sprite(std::shared_ptr<Texture> texture) {
    // A null texture leaves `data` null, so the result equals the default sprite and tests false.
    if (!texture) return;
    data = std::make_shared<Data>();
    data->size = {static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    data->texture = std::move(texture);
}

Sprite::Sprite(Vec2 size, TextureSource source) : data(std::make_shared<Data>()) {
    data->size = size;
    data->source = std::move(source);
}

Vec2 Sprite::Size() const {
    return data ? data->size : Vec2{0, 0};
}

Edges Sprite::Borders() const {
    return data ? data->borders : Edges{};
}

std::optional<float> Sprite::TexelAlpha(int x, int y) const {
    if (!data) return std::nullopt;
    if (data->drawing) {
        // `Sample` is given a point measured from the middle of the drawing, at a texel's centre:
        // in a drawing 10 wide, x = 0 becomes 0 + 0.5 - 5 = -4.5.
        const Vec2 size = data->size;
        const Vec2 texel{Clamp(static_cast<float>(x), 0.0f, size.x - 1),
                         Clamp(static_cast<float>(y), 0.0f, size.y - 1)};
        return data->drawing->Sample(texel + Vec2{0.5f, 0.5f} - size * 0.5f, 1).a;
    }
    const auto& texture = GetTexture();
    const Pixels* pixels = texture ? texture->CpuPixels() : nullptr;
    if (!pixels || pixels->Empty()) return std::nullopt;
    return pixels->At(x, y).a;
}

const std::shared_ptr<const Drawing>& Sprite::GetDrawing() const {
    static const std::shared_ptr<const Drawing> kNone;
    return data ? data->drawing : kNone;
}

const std::shared_ptr<Texture>& Sprite::GetTexture() const {
    static const std::shared_ptr<Texture> kNone;
    if (!data) return kNone;
    // The texture goes into the shared data, so copies of the sprite find it too. Dropping the
    // source frees what it captured, and a source that returned null is not asked again.
    if (!data->texture && data->source) {
        data->texture = data->source();
        data->source = nullptr;
    }
    return data->texture;
}

float SliceFit(const Edges& borders, Vec2 texels, Vec2 size) {
    auto along = [](float low, float high, float texelExtent, float extent) {
        if (low + high > 0) return low + high > extent ? extent / (low + high) : 1.0f;
        return texelExtent > extent && texelExtent > 0 ? extent / texelExtent : 1.0f;
    };
    // Borders of 20 and 20 in a width of 30 give 30 / 40 = 0.75. A height of 64 texels without
    // borders, shown at 16, gives 0.25, and the smaller factor then serves both axes.
    const float fit = std::min(along(borders.left, borders.right, texels.x, size.x),
                               along(borders.bottom, borders.top, texels.y, size.y));
    // A rectangle of negative size would give a negative factor; it counts as 0.
    return std::max(0.0f, fit);
}

}  // namespace Engine

#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/math/Math.h"
#include "engine/ui/Edges.h"

namespace Engine {

class Drawing;
class Shape;
class Texture;

/// A picture for the interface: a drawing, painted into the shared atlas at the size it is shown, or a texture.
/// A cheap value; copies share the picture and compare equal. The default sprite is none.
class Sprite {
public:
    using TextureSource = std::function<std::shared_ptr<Texture>()>;

    Sprite() = default;
    /// With `borders` (in texels) the sprite is nine-sliced: its corners keep their size when it is stretched.
    explicit Sprite(Drawing drawing, Edges borders = {});
    Sprite(std::shared_ptr<Texture> texture);
    /// A texture of `size` that is only made when first drawn, such as the picture of a model.
    Sprite(Vec2 size, TextureSource source);

    explicit operator bool() const { return data != nullptr; }
    bool operator==(const Sprite&) const = default;

    /// In texels; a drawing has one texel per unit of its sheet.
    Vec2 Size() const;
    Edges Borders() const;
    bool IsSliced() const { return Borders() != Edges{}; }
    /// Counted from the lower left and clamped into the picture. Empty for a render target or a texture without
    /// pixels, whose alpha only the GPU knows.
    std::optional<float> TexelAlpha(int x, int y) const;

    /// One of the two is null. The drawing stays valid for as long as it is held.
    const std::shared_ptr<const Drawing>& GetDrawing() const;
    const std::shared_ptr<Texture>& GetTexture() const;

private:
    struct Data;
    std::shared_ptr<Data> data;
};

/// How much the borders of a nine-sliced picture of `texels` shrink when it is shown in a rectangle of `size`: one
/// factor for both axes, at most 1, so that round corners stay round. It shrinks where the rectangle is smaller than
/// the borders, and, along an axis without borders, as the whole picture shrinks along it (the round ends of a
/// pill keep their shape in a thin bar).
float SliceFit(const Edges& borders, Vec2 texels, Vec2 size);

}  // namespace Engine

/*
 * Draws a laid-out weapon as a flat side picture. FitOf measures all the parts to get one scale
 * and centre, PartShapeOf maps each part through that fit, and Draw paints the shapes in the
 * layout's order, so later parts cover earlier ones. The drawing leaves as a sprite or, sampled
 * pixel by pixel, as a texture.
 */
#include "content/guns/GunPictures.h"

#include <algorithm>
#include <array>
#include <vector>

#include "content/guns/GunParts.h"
#include "content/theme/Palette.h"
#include "engine/render/Texture.h"
#include "engine/ui/paint/Drawing.h"
#include "engine/ui/paint/Shape.h"

namespace Wavebreak {

using Engine::Color;
using Engine::Drawing;
using Engine::Shape;
using Engine::Vec2;

namespace {

constexpr Vec2 kSheet{256, 128};
// Must stay larger than kOutline, or the ink round the outermost parts would run off the sheet.
constexpr float kMargin = 12;
constexpr float kOutline = 3;
constexpr float kTopLight = 1.25f;  // parts are lit from above
constexpr float kBottomShade = 0.8f;

/// Maps the gun's side (z, y in metres) onto the sheet, fitted and centred.
struct Fit {
    float scale = 1;
    Vec2 centre{0};
    Vec2 operator()(SidePoint p) const { return (Vec2{p.z, p.y} - centre) * scale; }
};

Fit FitOf(const GunLayout& layout) {
    SidePoint low{1e9f, 1e9f}, high{-1e9f, -1e9f};
    for (const GunPart& part : layout.parts) {
        const Bounds2 box = SideBounds(part);
        low = {std::min(low.z, box.min.z), std::min(low.y, box.min.y)};
        high = {std::max(high.z, box.max.z), std::max(high.y, box.max.y)};
    }
    const Vec2 size{high.z - low.z, high.y - low.y};
    const Vec2 room = kSheet - Vec2{2 * kMargin};
    // The tighter direction sets the scale, so proportions are kept. The room is 232 by 104: a gun
    // 0.8 long and 0.2 high could take 290 or 520, and gets 290.
    return {std::min(room.x / size.x, room.y / size.y), Vec2{low.z + high.z, low.y + high.y} * 0.5f};
}

Shape PartShapeOf(const GunPart& part, const Fit& fit) {
    if (part.shape == PartShape::Side) {
        std::vector<Vec2> corners;
        for (const SidePoint& p : part.outline) corners.push_back(fit(p));
        return Shape::Polygon(std::move(corners));
    }
    const Bounds2 box = SideBounds(part);
    const Vec2 low = fit(box.min), high = fit(box.max);
    return Shape::Box((low + high) * 0.5f, high - low);
}

Drawing Draw(const GunLayout& layout) {
    const Fit fit = FitOf(layout);
    std::vector<Shape> shapes;
    for (const GunPart& part : layout.parts) shapes.push_back(PartShapeOf(part, fit));
    Drawing picture(kSheet);
    // All the ink goes down before any colour. Inking and filling part by part would draw each
    // part's outline across its neighbours; this way ink shows only where no part covers it.
    for (const Shape& shape : shapes) picture.Fill(shape.Grown(kOutline), Palette::kInk);
    for (size_t i = 0; i < shapes.size(); ++i) {
        const Color color = layout.palette.Of(layout.parts[i].tone);
        picture.Fill(shapes[i], color.Shaded(kTopLight), color.Shaded(kBottomShade));
    }
    return picture;
}

}  // namespace

Engine::Sprite LayoutPicture(const GunLayout& layout) {
    return Engine::Sprite(Draw(layout));
}

std::shared_ptr<Engine::Texture> LayoutTexture(const GunLayout& layout) {
    return DrawingTexture(Draw(layout));
}

std::shared_ptr<Engine::Texture> DrawingTexture(const Drawing& picture) {
    const Vec2 sheet = picture.Size();
    const int width = static_cast<int>(sheet.x), height = static_cast<int>(sheet.y);
    Engine::Pixels pixels = Engine::Pixels::Filled(width, height, Engine::kClear);
    // The drawing's origin is the middle of the sheet and samples are taken at pixel centres, so
    // on a 256 by 128 sheet pixel (0, 0) reads the point (-127.5, -63.5).
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.Set(x, y, picture.Sample(Vec2{float(x), float(y)} + Vec2{0.5f} - sheet * 0.5f, 1));
    return Engine::Texture::FromPixels(std::move(pixels));
}

Engine::Sprite GunPicture(GunKind kind) {
    // The first call draws the pictures of all the guns, whichever was asked for; later calls only
    // look one up.
    static const std::array<Engine::Sprite, kGunKinds> pictures = [] {
        std::array<Engine::Sprite, kGunKinds> all;
        for (int i = 0; i < kGunKinds; ++i)
            all[static_cast<size_t>(i)] = LayoutPicture(LayOut(static_cast<GunKind>(i)));
        return all;
    }();
    return pictures[static_cast<size_t>(kind)];
}

}  // namespace Wavebreak

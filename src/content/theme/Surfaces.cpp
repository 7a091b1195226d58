/*
 * Paints the neutral backgrounds that pages stretch and tint. Each function paints its sprite on
 * the first call and keeps it in a local static. The stretchable ones also carry slice borders,
 * which keep the corners or round ends at their own shape while the middle stretches; the round
 * and full-area ones have none. Shading is done with white, greys and alpha so that a tint still
 * shows through.
 */
#include "content/theme/Surfaces.h"

#include "content/theme/Palette.h"
#include "engine/ui/paint/Drawing.h"
#include "engine/ui/paint/Shape.h"

namespace Wavebreak::Surfaces {
namespace {

using Engine::Drawing;
using Engine::Edges;

constexpr float kSheet = 96;
constexpr float kCorner = 26;
// Must cover the rounded corner, or stretching would bend it: a plate inset by 1 has a corner of
// 25.5, which ends 26.5 from the edge. Two borders take 68 of the 96 units and leave 28 to
// stretch.
constexpr float kSliceBorder = 34;
constexpr Color kShade{0.78f, 0.8f, 0.86f, 1};

// The inset applies to each side, and the corner shrinks by half of it: an inset of 6 gives an 84
// unit square with a corner of 23.
Shape Plate(float inset = 0, float corner = kCorner) {
    return Shape::Box({0, 0}, {kSheet - 2 * inset, kSheet - 2 * inset}, corner - inset * 0.5f);
}

Sprite Sliced(const Drawing& drawing, float border = kSliceBorder) {
    return Sprite(drawing, Edges::All(border));
}

}  // namespace

Sprite Rounded() {
    static const Sprite sprite = Sliced(Drawing({kSheet, kSheet}).Fill(Plate(1), kWhite));
    return sprite;
}

Sprite Pill() {
    // The ends curve for 63 units after a margin of 1, so side borders of 66 hold them whole and
    // leave 4 of the 136 units to stretch.
    constexpr float height = 128;
    static const Sprite sprite{
        Drawing({height + 8, height}).Fill(Shape::Box({0, 0}, {height + 6, height - 2}, 63), kWhite),
        Edges::Sides(66, 0)};
    return sprite;
}

Sprite Frame() {
    static const Sprite sprite = Sliced(Drawing({kSheet, kSheet}).Fill(Plate(2).Outline(5), kWhite));
    return sprite;
}

// The rim is a plate moved up by 4 and clipped to the lowest plate, so it uncovers the lip at the
// bottom without rising past the top. The border is 38 here, wider than the usual one.
Sprite Panel() {
    // A dark lip below, a lighter rim, the face, and a soft highlight across the top.
    static const Sprite sprite = Sliced(Drawing({kSheet, kSheet})
                                            .Fill(Plate(1), kShade.Shaded(0.55f))
                                            .Fill(Plate(1).Moved({0, 4}) & Plate(1), kShade)
                                            .Fill(Plate(6), kWhite, kShade.Shaded(0.92f))
                                            .Fill(Plate(6).Outline(2), kWhite),
                                        38);
    return sprite;
}

// Face and lip share their top edge at y = 47, but the face ends at -37 and the lip at -47, which
// leaves 10 units of lip showing below.
Sprite Key() {
    static const Sprite sprite =
        Sliced(Drawing({kSheet, kSheet})
                   .Fill(Plate(1), kShade.Shaded(0.5f))
                   .Fill(Shape::Box({0, 5}, {kSheet - 2, kSheet - 12}, kCorner - 2), kWhite, kShade.Shaded(0.9f))
                   .Fill(Shape::Box({0, 24}, {kSheet - 20, 26}, 12), kWhite.WithAlpha(0.35f)));
    return sprite;
}

Sprite BarFill() {
    static const Sprite sprite{Drawing({72, 48})
                                   .Fill(Shape::Box({0, 0}, {70, 46}, 23), kWhite, kShade)
                                   .Fill(Shape::Box({0, 10}, {56, 12}, 6), kWhite.WithAlpha(0.45f)),
                               Edges::Sides(26, 0)};
    return sprite;
}

Sprite Disc() {
    static const Sprite sprite{Drawing({128, 128}).Fill(Shape::Circle({0, 0}, 63), kWhite)};
    return sprite;
}

Sprite RoundKey() {
    static const Sprite sprite{Drawing({128, 128})
                                   .Fill(Shape::Circle({0, -2}, 62), kShade.Shaded(0.5f))
                                   .Fill(Shape::Circle({0, 3}, 59), kWhite, kShade.Shaded(0.9f))
                                   .Fill(Shape::Box({0, 34}, {70, 22}, 11), kWhite.WithAlpha(0.35f))};
    return sprite;
}

Sprite RoundGlass() {
    static const Sprite sprite{Drawing({128, 128})
                                   .Fill(Shape::Circle({0, 0}, 62), Palette::kInk.WithAlpha(0.5f))
                                   .Fill(Shape::Circle({0, 0}, 60).Outline(3), kWhite.WithAlpha(0.7f))};
    return sprite;
}

Sprite Ring() {
    static const Sprite sprite{Drawing({128, 128}).Fill(Shape::Circle({0, 0}, 58).Outline(5), kWhite)};
    return sprite;
}

// A small disc under a wide blur, with no solid fill, so the light has no hard edge.
Sprite Glow() {
    static const Sprite sprite{Drawing({128, 128}).Blur(Shape::Circle({0, 0}, 12), kWhite, 50)};
    return sprite;
}

// Each wedge is about 12.6 degrees wide and they repeat every 30, so the gaps are wider than the
// rays. The cut disc removes the centre, where the wedges would run together.
Sprite Rays() {
    constexpr int kRays = 12;
    static const Sprite sprite{
        Drawing({256, 256})
            .Fill(Shape::Polygon({{0, 0}, {127, -14}, {127, 14}}).RepeatedAround(kRays) - Shape::Circle({0, 0}, 20),
                  kWhite.WithAlpha(0.8f))};
    return sprite;
}

// The box reaches 16 units past the sheet on every side, so the blur softens only the hole and
// does not fade the picture's outer edges.
Sprite Vignette() {
    static const Sprite sprite{
        Drawing({128, 128}).Blur(Shape::Box({0, 0}, {160, 160}) - Shape::Circle({0, 0}, 50), kWhite, 36)};
    return sprite;
}

// Nothing changes from left to right, so a narrow strip is enough to be stretched to any width.
Sprite FadeDownward() {
    static const Sprite sprite{Drawing({16, 128}).Fill(Shape::Box({0, 0}, {16, 128}), kWhite, kWhite.WithAlpha(0))};
    return sprite;
}

}  // namespace Wavebreak::Surfaces

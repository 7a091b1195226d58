/*
 * Paints the full-colour pictures by stacking filled shapes from back to front: a blurred shadow
 * first, then the body, then details and highlights. Drawings stay separate from sprites until the
 * last step, which lets the heap of chips reuse the single chip's drawing. Finished sprites live
 * in local statics; the pictures that come in several kinds use an array whose slots are filled
 * when first asked for.
 */
#include "content/theme/Pictures.h"

#include <algorithm>
#include <array>

#include "content/theme/Figures.h"
#include "content/theme/Palette.h"
#include "engine/ui/paint/Drawing.h"

namespace Wavebreak::Pictures {
namespace {

using Engine::Drawing;

constexpr Vec2 kSheet{128, 128};
constexpr Color kShadow = Palette::kInk.WithAlpha(0.45f);

/// A gold coin with a star in the middle: the game's chip.
Drawing ChipDrawing() {
    // Later fills cover earlier ones. The dark disc has the same radius as the face but sits 6
    // units lower, so it shows only as a lip along the bottom. The last arc, from 100 to 160
    // degrees, is a glint at the upper left.
    Drawing chip(kSheet);
    chip.Blur(Shape::Circle({0, -6}, 52), kShadow, 8)
        .Fill(Shape::Circle({0, -4}, 54), Color::Hex(0xC77A0A))
        .Fill(Shape::Circle({0, 2}, 54), Color::Hex(0xFFE27A), Color::Hex(0xF2A516))
        .Fill(Shape::Circle({0, 2}, 42), Color::Hex(0xF7B52A), Color::Hex(0xFFD34E))
        .Fill(Shape::Star({0, 2}, 5, 30, 13).Grown(2), Color::Hex(0xFFF4C2), Color::Hex(0xFFD34E))
        .Fill(Shape::Arc({0, 2}, 48, 100, 160, 5), kWhite.WithAlpha(0.7f));
    return chip;
}

/// A rounded badge behind a white figure, with a shine.
Drawing Badge(const Shape& figure, Color top, Color bottom) {
    // The plate leaves 8 units free on each side of the 128 sheet for the shadow. A figure on the
    // icon grid reaches 50 units, which the scale of 0.8 brings to 40, inside the plate's 56.
    const Shape plate = Shape::Box({0, 0}, {112, 112}, 30);
    Drawing badge(kSheet);
    badge.Blur(plate.Moved({0, -6}), kShadow, 8)
        .Fill(plate.Moved({0, -4}), bottom.Shaded(0.6f))
        .Fill(plate, top, bottom)
        .Fill(Shape::Box({0, 34}, {84, 26}, 13), kWhite.WithAlpha(0.22f))
        .Fill(figure.Scaled(0.8f).Moved({0, -2}), kShadow)
        .Fill(figure.Scaled(0.8f).Moved({0, 2}), kWhite);
    return badge;
}

Sprite Make(const Drawing& drawing) {
    return Sprite(drawing);
}

}  // namespace

Sprite Chip() {
    static const Sprite sprite = Make(ChipDrawing());
    return sprite;
}

Sprite ChipPile(int tier) {
    // Where each chip of the heap lies, in the order they are drawn; a higher tier draws more of them.
    static constexpr std::array<Vec2, 6> kPlaces{{{0, -10}, {-26, -18}, {26, -18}, {-14, 12}, {14, 12}, {0, 30}}};
    static std::array<Sprite, kPlaces.size()> piles;
    // Tiers outside the range use the nearest end: -1 gives one chip and 9 gives all six.
    const int clamped = std::clamp(tier, 0, static_cast<int>(kPlaces.size()) - 1);
    Sprite& pile = piles[static_cast<size_t>(clamped)];
    // An empty sprite tests false, which marks a tier that has not been drawn yet.
    if (!pile) {
        Drawing drawing(kSheet);
        const Drawing chip = ChipDrawing();
        // Tier 2 draws places 0, 1 and 2, so each tier keeps the chips of the one below and lays
        // one more on top.
        for (int i = 0; i <= clamped; ++i) drawing.Add(chip, kPlaces[static_cast<size_t>(i)], 0.5f);
        pile = Make(drawing);
    }
    return pile;
}

Sprite Health() {
    static const Sprite sprite = Make(Badge(Figures::Heart(), Color::Hex(0xFF7A6E), Color::Hex(0xD8323A)));
    return sprite;
}

Sprite Damage() {
    static const Sprite sprite = Make(Badge(Figures::Gun(), Color::Hex(0xFFB84A), Color::Hex(0xE0620E)));
    return sprite;
}

Sprite Experience() {
    static const Sprite sprite = Make(Badge(Figures::Star(), Color::Hex(0x7FD8FF), Color::Hex(0x2F74E0)));
    return sprite;
}

Sprite Ticket() {
    // The body is 116 wide, so circles centred at x = -58 and 58 lie on its ends and cut
    // half-round notches.
    const Shape body = Shape::Box({0, 0}, {116, 70}, 10) - Shape::Circle({-58, 0}, 14) - Shape::Circle({58, 0}, 14);
    static const Sprite sprite = Make(Drawing(kSheet)
                                          .Blur(body.Moved({0, -5}), kShadow, 6)
                                          .Fill(body, Color::Hex(0xFFE27A), Color::Hex(0xF29A16))
                                          .Fill(Figures::Star().Scaled(0.45f), kWhite));
    return sprite;
}

Sprite Case(int type) {
    static constexpr std::array<uint32_t, 3> kTops{0x7FB8FF, 0xFF9D5C, 0xC98BFF};
    static constexpr std::array<uint32_t, 3> kBottoms{0x2F6FE0, 0xD84E1E, 0x7A32D8};
    static std::array<Sprite, 3> cases;
    // Unknown types fall back to the nearest known one. A new type needs an entry in both colour
    // tables, a larger cache and a higher limit here.
    const size_t index = static_cast<size_t>(std::clamp(type, 0, 2));
    if (!cases[index]) {
        const Color top = Color::Hex(kTops[index]), bottom = Color::Hex(kBottoms[index]);
        const Shape box = Shape::Box({0, -10}, {112, 76}, 12);
        const Shape lid = Shape::Box({0, 32}, {118, 26}, 10);
        // The lid spans y from 19 to 45 and the box ends at 28, so they overlap without a gap. The
        // clasp reaches 24 and must be filled after the lid to stay visible across the seam.
        cases[index] = Make(Drawing(kSheet)
                                .Blur(box.Moved({0, -6}), kShadow, 6)
                                .Fill(box, top, bottom)
                                .Fill(lid, top.Shaded(1.1f), top.Shaded(0.8f))
                                .Fill(Shape::Box({0, 6}, {26, 36}, 5), Color::Hex(0xFFD645))
                                .Fill(Shape::Box({0, 6}, {10, 14}, 3), Palette::kInk));
    }
    return cases[index];
}

Sprite Gift() {
    const Shape box = Shape::Box({0, -22}, {96, 62}, 8);
    Drawing gift(kSheet);
    // The upright ribbon follows the lid so that it crosses over it. The bow's two arcs mirror
    // each other: 0 to 320 degrees on the left becomes -140 to 180 on the right.
    gift.Blur(box.Moved({0, -5}), kShadow, 6)
        .Fill(box, Color::Hex(0xFF6F91), Color::Hex(0xD8325A))
        .Fill(Shape::Box({0, 14}, {108, 22}, 6), Color::Hex(0xFF8FA8))
        .Fill(Shape::Box({0, -12}, {18, 76}, 3), Color::Hex(0xFFD645))
        .Fill(Shape::Arc({-15, 34}, 11, 0, 320, 8) + Shape::Arc({15, 34}, 11, -140, 180, 8), Color::Hex(0xFFD645));
    static const Sprite sprite = Make(gift);
    return sprite;
}

}  // namespace Wavebreak::Pictures

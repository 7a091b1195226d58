/*
 * Checks the painting that needs no GPU: signed distances of shapes, blending of fills in a
 * drawing, and the texels a sprite reports. Shapes are filled into drawings, drawings become
 * sprites, and sprites answer with alpha per texel. Coordinates in shapes and drawings start at
 * the centre with y up, while texels count from a corner.
 */
#include <gtest/gtest.h>

#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/paint/Drawing.h"

namespace Engine::Testing {
namespace {

TEST(Shapes, DistancesAreNegativeInsideAndCombine) {
    struct Case {
        const char* name;
        Shape shape;
        Vec2 point;
        float distance;
    };
    const Shape disc = Shape::Circle({0, 0}, 10);
    const Shape box = Shape::Box({0, 0}, {20, 10}, 0);
    // Most of these follow from plain geometry. The box corner is 3 and 4 away from the point, so
    // 5. An outline of 2 reaches 1 to either side of the edge, so the centre of a disc of radius
    // 10 is 10 - 1 = 9 away from it. Cutting out a circle of radius 5 leaves the centre 5 outside
    // what remains. The arc ends at (0, 10), so (-10, 0) is √200 from that end, less half the
    // width.
    const Case cases[] = {
        {"circle inside", disc, {0, 0}, -10},
        {"circle outside", disc, {13, 0}, 3},
        {"box side", box, {0, 8}, 3},
        {"box corner", box, {13, 9}, 5},
        {"rounded corner", Shape::Box({0, 0}, {20, 20}, 5), {10, 10}, std::sqrt(50.0f) - 5},
        {"ring", disc.Outline(2), {0, 0}, 9},
        {"cut out", disc - Shape::Circle({0, 0}, 5), {0, 0}, 5},
        {"overlap", disc & Shape::Circle({15, 0}, 10), {7.5f, 0}, -2.5f},
        {"union", disc + Shape::Circle({30, 0}, 5), {30, 0}, -5},
        {"moved", disc.Moved({100, 0}), {100, 0}, -10},
        {"scaled", disc.Scaled(2), {25, 0}, 5},
        {"turned", box.Turned(90), {0, 8}, -2},
        {"mirrored", Shape::Circle({10, 0}, 2).WithMirrorImage(), {-10, 0}, -2},
        {"repeated", Shape::Circle({10, 0}, 2).RepeatedAround(4), {0, -10}, -2},
        {"triangle", Shape::Polygon({{0, 0}, {10, 0}, {0, 10}}), {2, 2}, -2},
        {"line", Shape::Line({{0, 0}, {10, 0}}, 4), {5, 3}, 1},
        {"arc gap", Shape::Arc({0, 0}, 10, 0, 90, 2), {-10, 0}, std::sqrt(200.0f) - 1},
        {"arc body", Shape::Arc({0, 0}, 10, 0, 90, 2), {0, 10}, -1},
        {"beyond the star's top point", Shape::Star({0, 0}, 5, 10, 4), {0, 12}, 2},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.shape.Distance(c.point), c.distance, 0.05f) << c.name;
}

TEST(Drawings, LayersBlendAndShadeAndSpritesReadTheirTexels) {
    Drawing drawing({100, 100});
    // Two colours make a vertical gradient, the first at the top and the second at the bottom, so
    // the middle is grey at 0.5.
    drawing.Fill(Shape::Box({0, 0}, {100, 100}), kWhite, kBlack);
    drawing.Fill(Shape::Circle({0, 0}, 10), kRed.WithAlpha(0.5f));
    // Taken at x = 40, clear of the red circle of radius 10, so that only the gradient shows.
    const Color top = drawing.Sample({40, 49}, 1);
    EXPECT_GT(top.r, 0.95f) << "white at the top";
    EXPECT_LT(drawing.Sample({40, -49}, 1).r, 0.05f) << "black at the bottom";
    const Color middle = drawing.Sample({0, 0}, 1);
    // Red at half strength over 0.5 grey gives 0.5 + 0.25 = 0.75 in red, and 0 + 0.25 = 0.25 in
    // green.
    EXPECT_NEAR(middle.r, 0.75f, 0.02f) << "half red over mid grey";
    EXPECT_NEAR(middle.g, 0.25f, 0.02f);
    EXPECT_FLOAT_EQ(middle.a, 1);
    EXPECT_NEAR(drawing.Sample({60, 0}, 1).a, 0, 1e-6f);
    EXPECT_NEAR(drawing.Sample({50, 0}, 1).a, 0.5f, 0.01f) << "the edge is half covered";

    Drawing dot({20, 20});
    dot.Fill(Shape::Circle({0, 0}, 5), kWhite);
    const Sprite sprite(dot, Edges::All(4));
    EXPECT_EQ(sprite.Size(), Vec2(20, 20));
    EXPECT_TRUE(sprite.IsSliced());
    // Texel (10, 10) is in the middle of the 20x20 picture, inside the disc, and (0, 0) is a
    // corner outside it.
    EXPECT_GT(*sprite.TexelAlpha(10, 10), 0.99f);
    EXPECT_LT(*sprite.TexelAlpha(0, 0), 0.01f);
    EXPECT_EQ(sprite, Sprite(sprite)) << "copies share the picture";
    EXPECT_FALSE(sprite == Sprite(dot)) << "a new sprite is another picture";

    int made = 0;
    // The size is given up front, so constructing the sprite need not run the maker. Asking for a
    // texel's alpha does, and GetTexture then uses the same result.
    const Sprite later({8, 8}, [&] {
        ++made;
        return Texture::FromPixels(Pixels::Filled(8, 8, kWhite.WithAlpha(0.2f)));
    });
    EXPECT_EQ(made, 0);
    EXPECT_NEAR(*later.TexelAlpha(3, 3), 0.2f, 0.01f);
    EXPECT_NE(later.GetTexture(), nullptr);
    EXPECT_EQ(made, 1) << "made once, when first needed";
    EXPECT_FALSE(Sprite(Texture::RenderTarget(4, 4)).TexelAlpha(0, 0)) << "only the GPU knows a target's texels";
}

}  // namespace
}  // namespace Engine::Testing

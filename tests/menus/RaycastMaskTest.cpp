/*
 * Checks how a tap on an image is traced to a texel of its picture and let through where that
 * texel is transparent. The first test feeds positions straight to TexelAt; the second puts a
 * painted disc and the mask on a button and taps its corner and its centre.
 */
#include <gtest/gtest.h>

#include "engine/ui/UiFixture.h"
#include "engine/ui/paint/Drawing.h"
#include "menus/promo/RaycastMask.h"

namespace Wavebreak {
namespace {

using Engine::Testing::UiTest;

TEST(RaycastMaskTexels, PlainPicturesScaleAndSlicedOnesKeepTheirBorders) {
    struct Case {
        const char* name;
        Vec2 position, rectSize, textureSize;
        Edges borders;
        bool sliced;
        Vec2 texel;
    };
    const Edges border = Edges::All(10);
    // A plain picture scales the position by texture over rectangle and truncates: 25 x 50 / 100 =
    // 12.5 gives 12. A sliced one measures its high border from the far end: 295 is 5 short of
    // 300, so the texel is 40 - 5 = 35. Between the borders it stretches: 10 + (150 - 10) x 20 /
    // 280 = 20.
    const Case cases[] = {
        {"plain, scaled down", {50, 25}, {200, 100}, {100, 50}, {}, false, {25, 12}},
        {"plain, rounded down", {199.9f, 99.9f}, {200, 100}, {100, 50}, {}, false, {99, 49}},
        {"sliced, low border 1:1", {4, 6}, {300, 300}, {40, 40}, border, true, {4, 6}},
        {"sliced, high border from the end", {295, 291}, {300, 300}, {40, 40}, border, true, {35, 31}},
        {"sliced, middle stretched", {150, 150}, {300, 300}, {40, 40}, border, true, {20, 20}},
        {"outside is clamped", {-20, 500}, {200, 100}, {100, 50}, {}, false, {0, 49}},
        {"sliced, outside is clamped", {400, -5}, {300, 300}, {40, 40}, border, true, {39, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RaycastMask::TexelAt(c.position, c.rectSize, c.textureSize, c.borders, c.sliced), c.texel) << c.name;
}

class RaycastMaskTaps : public UiTest {};

TEST_F(RaycastMaskTaps, ATapOnATransparentCornerFallsThroughToWhatLiesBehind) {
    Object& canvas = MakeCanvas();
    int behind = 0, round = 0;
    MakeButton(canvas, "Behind", {0, 0}, {400, 400}, behind);
    Button& button = MakeButton(canvas, "Round", {0, 0}, {200, 200}, round);
    Engine::Drawing disc({100, 100});
    disc.Fill(Engine::Shape::Circle({0, 0}, 50), kWhite);
    Image& image = *button.Owner().Get<Image>();
    image.sprite = Sprite(disc);
    // Without the mask this button would catch every tap in its rectangle.
    image.blocksPointer = true;
    button.Owner().Add<RaycastMask>();
    Step();

    // The disc fills the 200-wide button, so its radius on screen is 100. A point 95 off on both
    // axes lies about 134 from the centre: outside the disc, yet inside both buttons' rectangles.
    Click(At(960 - 95, 540 + 95));
    EXPECT_EQ(round, 0) << "the corner is transparent";
    EXPECT_EQ(behind, 1) << "the tap lands behind";
    Click(At(960, 540));
    EXPECT_EQ(round, 1);
    EXPECT_EQ(behind, 1);
}

}  // namespace
}  // namespace Wavebreak

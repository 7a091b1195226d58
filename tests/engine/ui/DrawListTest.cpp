/*
 * Builds the interface's draw list on the CPU and checks the batches, vertices and indices in it.
 * Each test sets up canvases, calls Build and then reads the shared list, where batches stand in
 * drawing order and each one names a range of indices. Later builds in a test reuse the same list
 * after the scene has been changed, so what was read from it earlier no longer describes it.
 */
#include <gmock/gmock.h>

#include "UiFixture.h"
#include "engine/render/Texture.h"
#include "engine/render/UiDrawList.h"
#include "engine/ui/paint/Drawing.h"

namespace Engine::Testing {
namespace {

class DrawList : public UiTest {
protected:
    // Replaces the contents of list instead of adding to them: a test that had two batches expects
    // one after the next Build. The result refers to that same member, so the tests read list
    // directly.
    const UiDrawList& Build() {
        Ui::BuildDrawList(list, {1920, 1080});
        return list;
    }
    /// The screen rectangle the batch's vertices span.
    Rect Span(const UiBatch& batch) const {
        // Starts inside out, so the first vertex sets both corners. A batch without indices would
        // give this inverted rectangle back.
        Rect span{{1e9f, 1e9f}, {-1e9f, -1e9f}};
        for (uint32_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; ++i) {
            // Indices count from the start of the whole vertex array, not from the batch's first
            // vertex.
            const Vec3 p = list.vertices[list.indices[i]].position;
            span.min = glm::min(span.min, Vec2(p));
            span.max = glm::max(span.max, Vec2(p));
        }
        return span;
    }

    UiDrawList list;
};

TEST_F(DrawList, PlainRectanglesAndTextBecomeBatchesInDrawingOrderWithoutAGpu) {
    // The canvas with the higher order is made first, so the batches can only come out right if
    // they are sorted by order and not by creation.
    Object& top = MakeCanvas("Top", 5);
    Box(top, "Late", {0, 0}, {100, 100}, kRed);
    Object& bottom = MakeCanvas("Bottom", 0);
    Box(bottom, "Early", {-100, 0}, {200, 50}, kBlue);
    Label& label = Element(bottom, "Caption", {0, 300}, {600, 100}).Add<Label>();
    label.SetText("Hi Ж∞");
    // Zero opacity drops the element from the list altogether, which leaves three batches and not
    // four.
    Box(bottom, "Gone", {0, 0}, {100, 100}).Owner().Get<UiRect>()->opacity = 0;

    Build();
    ASSERT_EQ(list.batches.size(), 3u);
    const UiBatch& early = list.batches[0];
    EXPECT_EQ(early.texture, nullptr);
    EXPECT_EQ(early.indexCount, 6u);
    const Rect span = Span(early);
    // The box is centred at 960 - 100 = 860 and 540, so it spans 860 ± 100 by 540 ± 25.
    EXPECT_EQ(span.min, Vec2(760, 515));
    EXPECT_EQ(span.max, Vec2(960, 565));
    EXPECT_EQ(list.vertices[list.indices[early.firstIndex]].color, kBlue.Packed());

    const UiBatch& text = list.batches[1];
    ASSERT_NE(text.texture, nullptr);
    // The text has five characters, but the space draws nothing, so four quads of six indices
    // remain.
    EXPECT_EQ(text.indexCount, 6u * 4) << "one quad per visible character";
    const Pixels* pixels = text.texture->CpuPixels();
    ASSERT_NE(pixels, nullptr);
    const UiVertex& corner = list.vertices[list.indices[text.firstIndex + 2]];  // upper right of 'H'
    const UiVertex& start = list.vertices[list.indices[text.firstIndex]];
    float coverage = 0;
    // Walks the row of texels half way up the glyph and keeps the strongest alpha. Rounding the
    // left end down and the right end up takes in texels that are only partly covered.
    for (int x = FloorToInt(start.uv.x * pixels->width); x < CeilToInt(corner.uv.x * pixels->width); ++x)
        coverage = std::max(coverage, pixels->At(x, FloorToInt((start.uv.y + corner.uv.y) / 2 * pixels->height)).a);
    EXPECT_GT(coverage, 0.5f) << "the glyph was painted into the atlas";
    // The caption is centred 300 above the middle and is 100 high, so its lower edge is at 540 +
    // 300 - 50.
    EXPECT_GT(Span(text).min.y, 540 + 250) << "the text lies in its rectangle";

    EXPECT_EQ(Span(list.batches[2]).Size(), Vec2(100, 100)) << "the later canvas comes last";
    EXPECT_EQ(list.vertices[list.indices[list.batches[2].firstIndex]].color, kRed.Packed());
}

TEST_F(DrawList, SlicedAndFilledPicturesMasksAndWorldCanvases) {
    Object& canvas = MakeCanvas();
    Drawing plate({60, 60});
    plate.Fill(Shape::Box({0, 0}, {60, 60}, 20), kWhite);
    Image& panel = Box(canvas, "Panel", {0, 0}, {400, 100});
    panel.sprite = Sprite(plate, Edges::All(20));
    Build();
    ASSERT_EQ(list.batches.size(), 1u);
    // Edges of 20 on all sides cut the picture into three columns and three rows, each piece a
    // quad of its own.
    EXPECT_EQ(list.batches[0].indexCount, 9u * 6);
    const UiVertex* v = &list.vertices[list.indices[0]];
    // Vertices 0 and 2 are opposite corners of the first piece. It stays 20x20 although the panel
    // is 400x100 and the picture 60x60.
    EXPECT_EQ(Vec2(v[2].position) - Vec2(v[0].position), Vec2(20, 20)) << "corners keep their size";

    panel.sprite = {};
    panel.fill = Image::Fill::Horizontal;
    panel.SetFillAmount(0.25f);
    Build();
    // A quarter of the 400 width is 100, and the height stays whole.
    EXPECT_EQ(Span(list.batches[0]).Size(), Vec2(100, 100));
    panel.fill = Image::Fill::Radial;
    Build();
    EXPECT_EQ(list.batches[0].indexCount, 3u * 2) << "a quarter: from the top to the corner, then to the side";
    // The quarter is the upper right one, so its lowest and leftmost point is the panel's centre.
    EXPECT_EQ(Span(list.batches[0]).min, Vec2(960, 540));

    panel.fill = Image::Fill::Whole;
    panel.Owner().Add<ClipMask>().round = true;
    Box(panel.Owner(), "Inside", {0, 0}, {50, 50});
    Build();
    ASSERT_EQ(list.batches.size(), 2u);
    EXPECT_EQ(list.batches[0].clip, Vec4(0, 0, 0, 0)) << "a mask clips its children, not itself";
    // The clip holds the low corner and then the size: 960 - 200 = 760, 540 - 50 = 490, then 400
    // by 100.
    EXPECT_EQ(list.batches[1].clip, Vec4(760, 490, 400, 100));
    EXPECT_TRUE(list.batches[1].clipRound);

    // With the screen canvas off, the sign's picture is the only batch left to build.
    canvas.SetActive(false);
    Object& sign = Scenes::Active().CreateObject("Sign");
    sign.transform.SetPosition({10, 2, 5});
    sign.transform.SetLocalScale({0.01f, 0.01f, 0.01f});
    sign.Add<UiRect>().size = {200, 100};
    sign.Add<Canvas>().inWorld = true;
    auto target = Texture::RenderTarget(64, 64);
    Box(sign, "Screen", {0, 0}, {200, 100}).sprite = target;
    Build();
    ASSERT_EQ(list.batches.size(), 1u);
    EXPECT_TRUE(list.batches[0].inWorld);
    EXPECT_EQ(list.batches[0].texture, target);
    const Vec3 low = list.vertices[list.indices[0]].position;
    // World canvases give world positions. At a scale of 0.01 the 200x100 box is 2x1, so its low
    // corner is (10 - 1, 2 - 0.5, 5).
    EXPECT_NEAR(low.x, 9, 1e-4f);
    EXPECT_NEAR(low.y, 1.5f, 1e-4f);
    EXPECT_NEAR(low.z, 5, 1e-4f);
}

}  // namespace
}  // namespace Engine::Testing

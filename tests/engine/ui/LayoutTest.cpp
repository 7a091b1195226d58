/*
 * Checks where elements end up on the screen: under canvas scaling, anchors, turned and scaled
 * parents, and layout groups. Expected places are worked out from the screen size and the canvas's
 * pixels per unit, with y growing upward from the lower left corner. Rectangles set by anchors are
 * read straight after a change, while the group test calls Ui::UpdateLayout before it reads the
 * places of arranged children.
 */
#include <gmock/gmock.h>

#include "UiFixture.h"
#include "engine/math/Math.h"
#include "engine/ui/widgets/LayoutGroup.h"

namespace Engine::Testing {
namespace {

using Layout = UiTest;

// Compares each axis on its own, so a failure shows which one is off. The tolerance allows for
// float rounding in the scaling.
void ExpectNear(Vec2 actual, Vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
}

TEST_F(Layout, CanvasesScaleToFitAndPinnedElementsKeepTheirEdgesAtEveryAspect) {
    // The scale is the smaller of width / 1920 and height / 1080, so the whole reference area
    // fits. For 1024x768 these are 0.533 and 0.711; 0.533 is taken, and the canvas measures 1024 /
    // 0.533 = 1920 by 768 / 0.533 = 1440 units.
    struct Case {
        IVec2 screen;
        float pixelsPerUnit;
        Vec2 units;
    };
    const Case cases[] = {
        {{1024, 768}, 1024.0f / 1920, {1920, 1440}},  // 4:3, taller than the reference
        {{1920, 1080}, 1, {1920, 1080}},              // the reference itself
        {{3840, 2160}, 2, {1920, 1080}},              // the same aspect, twice the pixels
        {{2520, 1080}, 1, {2520, 1080}},              // 21:9, wider
    };
    Object& canvas = MakeCanvas();
    // Anchor and pivot are both the upper right corner, so the position is the gap to the screen's
    // edges. At 3840x2160, with two pixels to the unit, the high corner is at (3760, 2080).
    Object& corner = Element(canvas, "Corner", {-40, -40}, {200, 100}, {1, 1});
    corner.Get<UiRect>()->pivot = {1, 1};
    Object& filler = Element(canvas, "Filler", {0, 0}, {0, 0});
    filler.Get<UiRect>()->Stretch(Edges::All(10));
    Object& bar = Element(canvas, "Bar", {0, 0}, {0, 0});
    bar.Get<UiRect>()->anchorMin = {0, 0};
    bar.Get<UiRect>()->anchorMax = {1, 0};
    // The corners are offsets from the two anchors: 10 in from the left and right edges, and from
    // 20 to 80 above the bottom. On the 2520 wide screen the bar runs from 10 to 2510.
    bar.Get<UiRect>()->SetCorners({10, 20}, {-10, 80});

    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y);
        // The same elements serve all the cases, and no layout update follows, so the rectangles
        // must reflect the new size as soon as they are read.
        Ui::SetScreenSize(c.screen);
        const Vec2 screen = Vec2(c.screen);
        const float ppu = canvas.Get<Canvas>()->PixelsPerUnit();
        EXPECT_NEAR(ppu, c.pixelsPerUnit, 1e-4f);
        ExpectNear(canvas.Get<Canvas>()->Frame().rect.Size(), c.units, "canvas units");

        const Rect pinned = corner.Get<UiRect>()->ScreenRect();
        ExpectNear(pinned.max, screen - Vec2{40, 40} * ppu, "pinned corner");
        ExpectNear(pinned.Size(), Vec2{200, 100} * ppu, "pinned size");

        const Rect filled = filler.Get<UiRect>()->ScreenRect();
        ExpectNear(filled.min, Vec2{10, 10} * ppu, "stretched low corner");
        ExpectNear(filled.max, screen - Vec2{10, 10} * ppu, "stretched high corner");

        const Rect band = bar.Get<UiRect>()->ScreenRect();
        ExpectNear(band.min, Vec2{10, 20} * ppu, "band low corner");
        ExpectNear(band.max, Vec2{screen.x - 10 * ppu, 80 * ppu}, "band high corner");
    }
}

TEST_F(Layout, TurnedAndScaledParentsCarryTheirChildrenAndScreenPointsMapBack) {
    Object& canvas = MakeCanvas();
    Object& parent = Element(canvas, "Parent", {0, 0}, {400, 400});
    parent.transform.SetLocalRotation(Euler(0, 0, 90));
    parent.transform.SetLocalScale({2, 2, 1});
    Object& child = Element(parent, "Child", {100, 0}, {20, 20});

    const Vec2 middle{960, 540};
    // A quarter turn counter-clockwise takes the child's +x offset to +y, doubled.
    ExpectNear(child.Get<UiRect>()->ScreenPosition(), middle + Vec2{0, 200}, "turned child");
    // The point is 20 pixels above the child's position. Undoing the scale of 2 and the quarter
    // turn makes that 10 units along the child's own x axis.
    const Vec2 local = child.Get<UiRect>()->ScreenToLocal(middle + Vec2{0, 220});
    // The child's own x axis points up the screen too, at two pixels to the unit.
    ExpectNear(local, {10, 0}, "screen point back in the child's units");

    // Placing must undo the parent's turn and scale too: 100 pixels to the left is (0, 50) in the
    // parent's units, since 50 up doubles to 100 and turns to the left.
    child.Get<UiRect>()->SetScreenPosition(middle + Vec2{-100, 0});
    ExpectNear(child.Get<UiRect>()->ScreenPosition(), middle + Vec2{-100, 0}, "placed on the screen");
}

TEST_F(Layout, GroupsLineUpShownChildrenAndFitTheirSize) {
    Object& canvas = MakeCanvas();
    // The height of 10 is a placeholder that fitHeight replaces. The width of 300 stays, as only
    // the height is fitted.
    Object& column = Element(canvas, "Column", {0, 0}, {300, 10});
    LayoutGroup& group = column.Add<LayoutGroup>();
    group.spacing = {0, 10};
    group.padding = Edges::All(5);
    group.alignment = {0.5f, 1};
    group.fitHeight = true;
    Object& a = Element(column, "A", {0, 0}, {100, 50});
    Object& hidden = Element(column, "Hidden", {0, 0}, {100, 500});
    // A hidden child takes up neither its height of 500 nor a gap. If it counted, the sizes below
    // would be off by 510.
    hidden.SetActive(false);
    Object& b = Element(column, "B", {0, 0}, {200, 100});
    Object& c = Element(column, "C", {0, 0}, {100, 50});

    Ui::UpdateLayout();
    // The sum is 230: three children and two gaps, and then the padding of 5 at the top and at the
    // bottom.
    EXPECT_FLOAT_EQ(column.Get<UiRect>()->LocalRect().Size().y, 50 + 10 + 100 + 10 + 50 + 10);
    const float top = column.Get<UiRect>()->ScreenRect().max.y;
    EXPECT_FLOAT_EQ(a.Get<UiRect>()->ScreenRect().max.y, top - 5);
    EXPECT_FLOAT_EQ(b.Get<UiRect>()->ScreenRect().max.y, top - 5 - 50 - 10);
    // From A's top to C's bottom is 50 + 10 + 100 + 10 + 50 = 220.
    EXPECT_FLOAT_EQ(c.Get<UiRect>()->ScreenRect().min.y, top - 5 - 220);
    EXPECT_FLOAT_EQ(b.Get<UiRect>()->ScreenRect().Centre().x, 960);

    // As a row aligned left, the same children run along from the padding.
    group.columns = LayoutGroup::kOneRow;
    group.alignment = {0, 0.5f};
    group.spacing = {20, 0};
    Ui::UpdateLayout();
    // The edge is read again after the second layout. The row needs 440 units and the column is
    // 300 wide, so aligned left it runs out past the right side while the places still count from
    // the left padding.
    const float left = column.Get<UiRect>()->ScreenRect().min.x;
    EXPECT_FLOAT_EQ(a.Get<UiRect>()->ScreenRect().min.x, left + 5);
    EXPECT_FLOAT_EQ(b.Get<UiRect>()->ScreenRect().min.x, left + 5 + 100 + 20);
    EXPECT_FLOAT_EQ(c.Get<UiRect>()->ScreenRect().min.x, left + 5 + 100 + 20 + 200 + 20);
}

}  // namespace
}  // namespace Engine::Testing

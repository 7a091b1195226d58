/*
 * Checks which element a pointer hits and what presses, drags, flings and the wheel then do. Hit
 * tests ask Ui::ElementAt directly, while the gesture tests feed in presses, moves and releases
 * and read counters or scroll positions after a Step. Calls without a pointer id act as the mouse,
 * and numbered ids act as fingers, each with a press of its own. Scroll positions run from 0 to 1,
 * with 1 at the top of a vertical list or at the right end of a horizontal one.
 */
#include <gmock/gmock.h>

#include "UiFixture.h"
#include "engine/ui/paint/Drawing.h"
#include "engine/ui/widgets/LayoutGroup.h"
#include "engine/ui/widgets/PointerEvents.h"
#include "engine/ui/widgets/ScrollView.h"

namespace Engine::Testing {
namespace {

using Pointers = UiTest;

TEST_F(Pointers, WhatLiesOnTopCatchesThePointer) {
    Object& canvas = MakeCanvas();
    Image& below = Box(canvas, "Below", {0, 0}, {400, 400});
    Image& cover = Box(canvas, "Cover", {100, 0}, {200, 400});
    Image& clear = Box(canvas, "Clear", {-100, 0}, {200, 400}, kClear);
    Object& overlay = MakeCanvas("Overlay", 5);
    Image& veil = Box(overlay, "Veil", {0, 300}, {400, 100}, kClear);
    // The veil is fully clear, so it catches the pointer only because of this flag.
    veil.blocksPointer = true;

    // Cover spans 960 to 1160 across and Clear 760 to 960, both over Below, so 150 to either side
    // of the middle tests one of them at a time.
    EXPECT_EQ(Ui::ElementAt({960 + 150, 540}), &cover.Owner());
    EXPECT_EQ(Ui::ElementAt({960 - 150, 540}), &below.Owner()) << "a clear image lets pointers through";
    clear.blocksPointer = true;
    EXPECT_EQ(Ui::ElementAt({960 - 150, 540}), &clear.Owner()) << "unless it blocks them";
    EXPECT_EQ(Ui::ElementAt({960, 540 + 300}), &veil.Owner()) << "a later canvas lies on top";
    EXPECT_EQ(Ui::ElementAt({10, 10}), nullptr);

    // Only the image is disabled and its object stays active; that is enough to let the pointer
    // through to Below.
    cover.SetEnabled(false);
    EXPECT_EQ(Ui::ElementAt({960 + 150, 540}), &below.Owner());
    // At half scale Below reaches 100 from the middle instead of 200, so the point 150 away now
    // misses it.
    below.Owner().transform.SetLocalScale({0.5f, 0.5f, 1});
    EXPECT_EQ(Ui::ElementAt({960 + 150, 540}), nullptr) << "the rectangle shrank with its scale";
    // Hiding the canvas takes its children out of the test as well: Clear still blocks pointers
    // and would otherwise be hit here.
    canvas.SetActive(false);
    EXPECT_EQ(Ui::ElementAt({960 - 150, 540}), nullptr);
}

TEST_F(Pointers, PicturesCatchOnlyWhereTheyAreOpaqueAndMasksCutTheirChildren) {
    Object& canvas = MakeCanvas();
    Drawing disc({100, 100});
    disc.Fill(Shape::Circle({0, 0}, 50), kWhite);
    Image& round = Box(canvas, "Round", {0, 0}, {200, 200});
    round.sprite = Sprite(disc);
    EXPECT_EQ(Ui::ElementAt({960, 540}), &round.Owner());
    // The 100x100 picture is stretched over 200x200, so the disc's radius is 100 on the screen.
    // The point (95, 95) is about 134 from the centre, inside the rectangle but outside the disc.
    EXPECT_EQ(Ui::ElementAt({960 + 95, 540 + 95}), nullptr) << "the corner outside the disc is clear";
    EXPECT_EQ(Ui::ElementAt({960 + 95, 540}), &round.Owner());

    Object& window = Element(canvas, "Window", {0, -400}, {200, 100});
    ClipMask& mask = window.Add<ClipMask>();
    // The child is 600 wide in a window of 200, so it reaches well past the mask on both sides.
    Image& inside = Box(window, "Inside", {0, 0}, {600, 50});
    EXPECT_EQ(Ui::ElementAt({960, 140}), &inside.Owner());
    EXPECT_EQ(Ui::ElementAt({960 + 200, 140}), nullptr) << "outside the mask the child is not there";
    mask.round = true;
    // The ellipse has half axes of 100 and 50. At (95, 20) the sum 0.95² + 0.4² is 1.06, just
    // outside, while (80, 0) gives 0.64.
    EXPECT_EQ(Ui::ElementAt({960 + 95, 140 + 20}), nullptr) << "outside the ellipse";
    EXPECT_EQ(Ui::ElementAt({960 + 80, 140}), &inside.Owner());
}

TEST_F(Pointers, AButtonClicksOnlyWhenPressAndReleaseBothLandOnIt) {
    Object& canvas = MakeCanvas();
    int a = 0, b = 0;
    MakeButton(canvas, "A", {-200, 0}, {200, 100}, a);
    Button& buttonB = MakeButton(canvas, "B", {200, 0}, {200, 100}, b);
    const Vec2 onA{760, 540}, onB{1160, 540}, nowhere{960, 900};

    Click(onA);
    EXPECT_EQ(a, 1);
    // Two ways to miss: a press on A let go over B, and a press on empty canvas let go over A.
    // Neither may count for either button.
    Press(onA);
    Release(onB);
    Step();
    Press(nowhere);
    Release(onA);
    Step();
    EXPECT_EQ(a, 1) << "press and release on different places";
    EXPECT_EQ(b, 0);

    // Moving off and back before letting go still clicks.
    Press(onB);
    Ui::PointerMove(PointerEvent::kMouse, nowhere);
    Ui::PointerMove(PointerEvent::kMouse, onB);
    Release(onB);
    Step();
    EXPECT_EQ(b, 1);

    buttonB.interactable = false;
    Click(onB);
    EXPECT_EQ(b, 1) << "not while it is not interactable";
    // The button is made usable again first, so that only the locked mouse can be what stops the
    // next click.
    buttonB.interactable = true;
    Ui::SetMouseLocked(true);
    Click(onB);
    EXPECT_EQ(b, 1) << "a locked mouse presses nothing";
}

TEST_F(Pointers, EachFingerPressesAndReleasesOnItsOwn) {
    Object& canvas = MakeCanvas();
    int a = 0, b = 0;
    MakeButton(canvas, "A", {-200, 0}, {200, 100}, a);
    MakeButton(canvas, "B", {200, 0}, {200, 100}, b);
    // The events go on the same object as A's Button, so both hear of the same presses and can be
    // compared.
    auto& events = canvas.Find("A")->Add<PointerEvents>();
    int downs = 0, ups = 0;
    events.onDown.AddListener([&] { ++downs; });
    events.onUp.AddListener([&] { ++ups; });
    const Vec2 onA{760, 540}, onB{1160, 540};

    Press(onA, 1);
    // Both fingers are down before the Step, so the second press must not replace the first.
    Press(onB, 2);
    Step();
    EXPECT_EQ(downs, 1);
    Release(onA, 1);
    Step();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0) << "the second finger is still down";
    EXPECT_EQ(ups, 1);
    // The second finger slides across A on its way: its release belongs to B's press, and lands off B.
    Ui::PointerMove(2, onA);
    Release(onA, 2);
    Step();
    EXPECT_EQ(b, 0);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(ups, 1) << "A never saw the second finger's press";

    // Presses and releases of two fingers overlap within a single Step, and each must still be
    // matched to its own button by id.
    Press(onB, 3);
    Press(onA, 4);
    Release(onB, 3);
    Release(onA, 4);
    Step();
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
}

TEST_F(Pointers, AReleaseGoesWhereThePressWentEvenIfThatWasHidden) {
    Object& canvas = MakeCanvas();
    int clicks = 0;
    Button& button = MakeButton(canvas, "A", {0, 0}, {200, 100}, clicks);
    auto& events = button.Owner().Add<PointerEvents>();
    int ups = 0;
    events.onUp.AddListener([&] { ++ups; });
    Press({960, 540});
    Step();
    // Hidden between press and release, the object still hears the release, so whatever it began
    // on the press can be ended. The click alone is dropped.
    button.Owner().SetActive(false);
    Release({960, 540});
    Step();
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(clicks, 0) << "a hidden button does not click";
}

TEST_F(Pointers, DraggingAListReleasesThePressedButtonWithoutAClick) {
    Object& canvas = MakeCanvas();
    Object& scroller = Element(canvas, "List", {0, 0}, {400, 300});
    Object& viewport = Element(scroller, "Viewport", {0, 0}, {0, 0});
    viewport.Get<UiRect>()->Stretch();
    viewport.Add<ClipMask>();
    // A clear image that blocks pointers makes the whole viewport catch them, also where no item
    // lies.
    Image& track = viewport.Add<Image>();
    track.color = kClear;
    track.blocksPointer = true;
    Object& content = Element(viewport, "Content", {0, 0}, {400, 0}, {0.5f, 1});
    // Anchor and pivot are both at the top, so the content keeps its upper edge and grows downward
    // when the group fits its height.
    content.Get<UiRect>()->pivot = {0.5f, 1};
    LayoutGroup& column = content.Add<LayoutGroup>();
    column.alignment = {0.5f, 1};
    column.fitHeight = true;
    int clicks[5] = {};
    // Each item has its own counter, so a click on the wrong one shows up. Five items of 200 make
    // the content 1000 high.
    for (int i = 0; i < 5; ++i) MakeButton(content, "Item" + std::to_string(i), {0, 0}, {400, 200}, clicks[i]);
    ScrollView& scroll = scroller.Add<ScrollView>();
    scroll.content = content.Get<UiRect>();
    // The content is created with no height and gets it from the group, so the layout must run
    // before the scroll range means anything.
    Ui::UpdateLayout();
    EXPECT_FLOAT_EQ(scroll.ScrollPosition(), 1) << "the top is shown";

    // The viewport spans 390 to 690 in height and the first item fills 490 to 690, so y = 640 is
    // on it.
    const Vec2 onFirst{960, 540 + 100};
    Press(onFirst);
    Ui::PointerMove(PointerEvent::kMouse, onFirst + Vec2{0, 5});
    Ui::PointerMove(PointerEvent::kMouse, onFirst + Vec2{0, 150});
    Release(onFirst + Vec2{0, 150});
    Step();
    EXPECT_EQ(clicks[0], 0);
    EXPECT_EQ(clicks[1], 0) << "nor what now lies under the pointer";
    // The range is 1000 - 300 = 700, the content's height less the viewport's. Moving up by 150
    // shows lower items, so the position falls from 1 to about 0.786.
    EXPECT_NEAR(scroll.ScrollPosition(), 1 - 150.0f / 700, 0.01f) << "the content followed the finger";

    // A small wobble is still a click, and the list stays put.
    const float before = scroll.ScrollPosition();
    // With the content moved up by about 150, the second item spans about 440 to 640 and lies
    // under this press.
    Press({960, 500});
    Ui::PointerMove(PointerEvent::kMouse, {960, 504});
    Release({960, 504});
    Step();
    EXPECT_EQ(clicks[0] + clicks[1] + clicks[2], 1);
    EXPECT_NEAR(scroll.ScrollPosition(), before, 0.01f);

    scroll.SetScrollPosition(0);
    EXPECT_NEAR(scroll.ScrollPosition(), 0, 1e-4f);
    // Wheel takes no position, so the pointer is first brought over the list that should scroll.
    Ui::PointerMove(PointerEvent::kMouse, {960, 540});
    Ui::Wheel(100);
    Step();
    EXPECT_FLOAT_EQ(scroll.ScrollPosition(), 1) << "the wheel moves it, no further than the end";
}

TEST_F(Pointers, AFlungListGlidesOnAndStopsAtItsEnd) {
    Object& canvas = MakeCanvas();
    Object& viewport = Box(canvas, "Viewport", {0, 0}, {400, 300}, kClear).Owner();
    // The image is clear, and without this flag the press would pass through the viewport and
    // start no drag.
    viewport.Get<Image>()->blocksPointer = true;
    Object& content = Element(viewport, "Content", {0, 0}, {2000, 300});
    ScrollView& scroll = viewport.Add<ScrollView>();
    scroll.horizontal = true;
    scroll.content = content.Get<UiRect>();
    // Starting half way leaves room to glide: the range is 2000 - 400 = 1600, so 800 units remain
    // on each side.
    scroll.SetScrollPosition(0.5f);

    Vec2 finger{960, 540};
    Press(finger, 1);
    for (int frame = 0; frame < 5; ++frame) {
        finger.x -= 20;  // 1200 units a second toward the right end
        Ui::PointerMove(1, finger);
        // A Step after each move spreads the drag over frames, which gives the finger a speed: 20
        // units in a sixtieth of a second.
        Step();
    }
    Release(finger, 1);
    Step();
    const float released = scroll.ScrollPosition();
    // Five moves of 20 units, and one frame of gliding in the frame of the release.
    EXPECT_NEAR(released, 0.5f + 120.0f / 1600, 1e-4f);
    // Ten more frames have to add over 0.02, which is 32 of the 1600 units.
    for (int frame = 0; frame < 10; ++frame) Step();
    const float gliding = scroll.ScrollPosition();
    EXPECT_GT(gliding, released + 0.02f) << "it carries on after the finger lifts";
    // At 60 frames a second this is ten seconds, ample time for the glide to die out or reach the
    // end.
    for (int frame = 0; frame < 600; ++frame) Step();
    EXPECT_LE(scroll.ScrollPosition(), 1);
    const float rested = scroll.ScrollPosition();
    Step();
    // Compared exactly and not within a tolerance: at rest the position must not creep at all.
    EXPECT_EQ(scroll.ScrollPosition(), rested) << "and comes to rest";
}

}  // namespace
}  // namespace Engine::Testing

/*
 * Checks what UiInspector reports about a built interface: the texts that can be seen, the texts
 * that do not fit, and the buttons a click can reach. The tests place elements that are hidden,
 * masked, covered or off the screen beside plain ones, and then compare the names, reasons and
 * points reported. A button that cannot be clicked comes back with a status and a reason, so each
 * obstacle is set up separately.
 */
#include <gmock/gmock.h>

#include "UiFixture.h"
#include "engine/ui/FreesPointer.h"
#include "engine/ui/UiInspector.h"

namespace Engine::Testing {
namespace {

using Inspector = UiTest;
using testing::ElementsAre;

// Hands the label back so that the caller can change its colour or fitting after the text is set.
Label& AddText(Object& element, std::string text) {
    Label& label = element.Add<Label>();
    label.SetText(text);
    return label;
}

TEST_F(Inspector, ListsTheTextsThatCanBeSeenWithTheirMarkup) {
    Object& canvas = MakeCanvas();
    AddText(Element(canvas, "Title", {0, 400}, {800, 100}), "<color=red>Wave</color> 3");
    AddText(Element(canvas, "Empty", {0, 300}, {800, 100}), "");
    AddText(Element(canvas, "Faded", {0, 200}, {800, 100}), "faded").color = kClear;
    Object& hidden = Element(canvas, "Hidden", {0, 100}, {800, 100});
    AddText(hidden, "hidden");
    hidden.SetActive(false);
    // The centre is at 960 + 3000 = 3960, so the left edge at 3560 is well past a screen 1920
    // wide.
    AddText(Element(canvas, "Away", {3000, 0}, {800, 100}), "off the screen");
    Object& window = Element(canvas, "Window", {0, -300}, {200, 100});
    window.Add<ClipMask>();
    // The window spans 860 to 1060 across, while this element spans 1510 to 1610, entirely outside
    // the mask.
    AddText(Element(window, "Cut", {600, 0}, {100, 100}), "masked away");
    AddText(Element(window, "Kept", {0, 0}, {100, 100}), "in the window");

    EXPECT_THAT(UiInspector::VisibleTexts(), ElementsAre("<color=red>Wave</color> 3", "in the window"));
    EXPECT_THAT(UiInspector::CrampedTexts(), ElementsAre()) << "everything fits by shrinking a little";
    Label& long_ = AddText(Element(canvas, "Long", {0, -450}, {100, 40}), "a long sentence that cannot fit");
    // Without shrinking, the sentence keeps its full size and overflows the 100x40 box, which is
    // what makes it cramped.
    long_.shrinkToFit = false;
    EXPECT_THAT(UiInspector::CrampedTexts(), ElementsAre("a long sentence that cannot fit"));
}

TEST_F(Inspector, FindsWhereAClickLandsAndWhyItCannot) {
    Object& canvas = MakeCanvas();
    int clicks = 0;
    MakeButton(canvas, "Play", {0, 0}, {200, 100}, clicks);
    MakeButton(canvas, "Off", {0, 200}, {200, 100}, clicks).interactable = false;
    Object& page = Element(canvas, "Page", {0, 0}, {0, 0});
    // Stretching makes the page as large as the canvas, so the offsets of its children still count
    // from the middle of the screen.
    page.Get<UiRect>()->Stretch();
    MakeButton(page, "Close", {400, -300}, {100, 100}, clicks);
    // Two buttons are named Close, so only a path with the parent's name, such as "Other/Close",
    // tells them apart.
    Object& other = Element(canvas, "Other", {0, 0}, {0, 0});
    MakeButton(other, "Close", {-400, -300}, {100, 100}, clicks);
    other.SetActive(false);
    // Half covers Play, which is still clickable on its uncovered part.
    Box(canvas, "Half", {-50, 0}, {100, 100});

    EXPECT_THAT(UiInspector::ClickableButtons(), ElementsAre("Play", "Close"));
    const auto play = UiInspector::FindClickTarget("Play");
    ASSERT_TRUE(play) << play.reason;
    // Half covers 860 to 960 and Play spans 860 to 1060, so the point must be found in the right
    // half and not at Play's centre.
    EXPECT_GT(play.point.x, 960);
    EXPECT_EQ(UiInspector::FindClickTarget("Off").status, UiInspector::ClickTarget::Status::Disabled);
    EXPECT_EQ(UiInspector::FindClickTarget("Nothing").status, UiInspector::ClickTarget::Status::Missing);
    EXPECT_EQ(UiInspector::FindClickTarget("Other/Close").status, UiInspector::ClickTarget::Status::Hidden);
    Object& list = Element(canvas, "List", {-600, 0}, {200, 200});
    list.Add<ClipMask>();
    // The button spans 250 to 350 above the list's middle, but the mask ends at 100.
    MakeButton(list, "Scrolled", {0, 300}, {200, 100}, clicks);
    EXPECT_EQ(UiInspector::FindClickTarget("Scrolled").reason, "is masked away, as when scrolled out of a list");
    const auto close = UiInspector::FindClickTarget("Page/Close");
    ASSERT_TRUE(close);
    // The page's centre is (960, 540), and the button is offset by (400, -300) from it.
    EXPECT_EQ(close.point, Vec2(1360, 240));

    Object& veil = MakeCanvas("Overlay", 1);
    // The veil is larger than the screen and partly transparent. It still catches the pointer, so
    // no button is left clickable.
    Image& dim = Box(veil, "Veil", {0, 0}, {2000, 2000}, kBlack.WithAlpha(0.7f));
    const auto covered = UiInspector::FindClickTarget("Play");
    EXPECT_EQ(covered.status, UiInspector::ClickTarget::Status::Covered);
    EXPECT_EQ(covered.reason, "is covered by Veil");
    EXPECT_THAT(UiInspector::ClickableButtons(), ElementsAre());

    EXPECT_FALSE(Ui::AnyPointerFreer());
    FreesPointer& freer = dim.Owner().Add<FreesPointer>();
    EXPECT_TRUE(Ui::AnyPointerFreer());
    // Hiding the veil's object does two things at once: its FreesPointer stops counting, and the
    // buttons under it can be reached again.
    freer.Owner().SetActive(false);
    EXPECT_FALSE(Ui::AnyPointerFreer());
    EXPECT_THAT(UiInspector::ClickableButtons(), ElementsAre("Play", "Close"));
}

}  // namespace
}  // namespace Engine::Testing

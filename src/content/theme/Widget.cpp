/*
 * Builds the theme's containers, texts, pictures and bars. Apart from Screen, each builder creates
 * a child through Element and then adds the components it needs. Those that fill their parent
 * start from Group, which stretches the child; panels, plates, ribbons, pictures and bars start
 * with a size of their own. Builders stack: a Dialog is a Panel inside a Page, and a Page is a
 * Group with a veil.
 */
#include "content/theme/Widget.h"

#include "content/theme/Motion.h"
#include "content/theme/Surfaces.h"
#include "content/theme/WidgetKit.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FreesPointer.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/widgets/LayoutGroup.h"

namespace Wavebreak {

using namespace WidgetKit;

namespace {

constexpr Vec2 kReference{1920, 1080};
constexpr float kPatternAlpha = 0.06f;

}  // namespace

Widget Widget::Screen(Object& root, int sortOrder) {
    Canvas& canvas = root.Require<Canvas>();
    canvas.sortOrder = sortOrder;
    canvas.referenceSize = kReference;
    return Widget(root);
}

Widget Widget::Element(std::string name, Vec2 size) const {
    return Widget(NewElement(*object, std::move(name), size));
}

// Decides which rectangle the placing calls change: the parent track for an element that carries
// Bar's mark, its own otherwise. Area() ignores the mark, so use that to reach the fill's own
// rectangle.
UiRect& Widget::PlacedArea() const {
    if (object->Get<BarFillMark>() && object->Parent()) return object->Parent()->Require<UiRect>();
    return Area();
}

Widget Widget::Group(std::string name) const {
    return Element(std::move(name), {}).Stretch();
}

Widget Widget::Page(std::string name, Color veil) const {
    Widget page = Group(std::move(name));
    Image& shade = page.Add<Image>();
    shade.color = veil;
    shade.blocksPointer = true;
    page.Add<FreesPointer>();
    page.Add<FadeIn>();
    return page;
}

Widget Widget::SolidPage(std::string name) const {
    Widget page = Page(std::move(name), Palette::kBackdrop);
    page.Fill("Pattern", kWhite.WithAlpha(kPatternAlpha), Surfaces::Rays());
    return page;
}

Widget Widget::Dialog(std::string name, Vec2 size) const {
    // Panel comes at its default 900 by 600 and Sized replaces that; being centred and not
    // stretched, it keeps its anchors.
    Widget panel = Page(std::move(name)).Panel("Panel").Sized(size);
    panel.Add<PopIn>();
    return panel;
}

Widget Widget::Panel(std::string name, Color color) const {
    Widget panel = Element(std::move(name), kPanelSize);
    Image& image = panel.Add<Image>();
    image.sprite = Surfaces::Panel();
    image.color = color;
    return panel;
}

Widget Widget::Plate(std::string name, Color color) const {
    Widget plate = Element(std::move(name), kPanelSize);
    Image& image = plate.Add<Image>();
    image.sprite = Surfaces::Rounded();
    image.color = color;
    return plate;
}

Widget Widget::Row(std::string name, float spacing) const {
    return Grid(std::move(name), LayoutGroup::kOneRow, {spacing, spacing});
}

Widget Widget::Column(std::string name, float spacing) const {
    return Grid(std::move(name), 1, {spacing, spacing});
}

Widget Widget::Grid(std::string name, int columns, Vec2 spacing) const {
    Widget grid = Group(std::move(name));
    LayoutGroup& layout = grid.Add<LayoutGroup>();
    layout.columns = columns;
    layout.spacing = spacing;
    return grid;
}

Widget Widget::Text(std::string name, const Caption& caption, float fontSize) const {
    Widget text = Group(std::move(name)).Stretch(Edges::Sides(kTextMargin, 0));
    AddLabel(text.Owner(), caption, fontSize);
    return text;
}

Widget Widget::Title(std::string key, Color color) const {
    // A stretched parent can have a size of zero or less, as that size is relative to its own
    // parent, so the default panel's width stands in: 900 * 0.62 = 558. The width is read once;
    // size the panel before adding its title.
    const float width = Area().size.x > 0 ? Area().size.x * kTitleShare : kPanelSize.x * kTitleShare;
    Widget ribbon = Element("TitleRibbon", {width, kTitleHeight}).Around(Anchor::kTop);
    Image& image = ribbon.Add<Image>();
    image.sprite = Surfaces::Key();
    image.color = color;
    ribbon.Text("Heading", Tr(std::move(key)), FontSize::kHeading).Stretch(Edges::Sides(28, 10));
    return ribbon;
}

Widget Widget::Picture(std::string name, Sprite sprite, float size, Color tint) const {
    Widget picture = Element(std::move(name), {size, size});
    Image& image = picture.Add<Image>();
    image.sprite = std::move(sprite);
    image.color = tint;
    image.keepAspect = true;
    return picture;
}

Widget Widget::Fill(std::string name, Color color, Sprite sprite) const {
    Widget fill = Group(std::move(name));
    Image& image = fill.Add<Image>();
    image.sprite = std::move(sprite);
    image.color = color;
    return fill;
}

Widget Widget::Bar(std::string name, Color color) const {
    Widget track = Element(std::move(name), kBarSize);
    Image& well = track.Add<Image>();
    well.sprite = Surfaces::Pill();
    well.color = Palette::kWell;
    // Stretch has to run before the mark is added: here it still insets the fill itself by 4,
    // giving 412 by 32 in the 420 by 40 track. With the mark in place it would stretch the track
    // over its parent instead.
    Widget fill = track.Fill("Fill", color, Surfaces::BarFill()).Stretch(Edges::All(4));
    Image& image = fill.Get<Image>();
    image.fill = Image::Fill::Horizontal;
    fill.Add<BarFillMark>();
    return fill;
}

}  // namespace Wavebreak

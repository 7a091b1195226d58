/*
 * Builds the controls that take input beyond a plain click, the scrolling list and the canvas in
 * the world. Each control first creates its visible parts as children, then adds the engine widget
 * and hands it references to those parts. Where an area has to take the pointer without being
 * seen, it gets an image with alpha 0 that blocks the pointer.
 */
#include "content/theme/Icons.h"
#include "content/theme/Surfaces.h"
#include "content/theme/Widget.h"
#include "content/theme/WidgetKit.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/widgets/FloatingJoystick.h"
#include "engine/ui/widgets/LayoutGroup.h"
#include "engine/ui/widgets/ScrollView.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/TextField.h"
#include "engine/ui/widgets/Toggle.h"
#include "platform/Device.h"

namespace Wavebreak {

using namespace WidgetKit;

namespace {

constexpr float kBoxSize = 84;
constexpr Vec2 kCheckBoxSize{520, 96};
constexpr Vec2 kSliderSize{520, 64};
constexpr float kHandleSize = 84;
constexpr Vec2 kFieldSize{620, 110};
constexpr float kCaretWidth = 5;
constexpr float kStickBase = 300;
constexpr float kStickKnob = 130;
constexpr float kBadgeSize = 56;

}  // namespace

Widget Widget::InWorld(Object& root, Vec2 size, float metresWide) {
    Canvas& canvas = root.Require<Canvas>();
    canvas.inWorld = true;
    canvas.referenceSize = {};
    root.Require<UiRect>().size = size;
    // The scale makes the canvas come out metresWide across: 800 by 600 units at 2 metres give
    // 0.0025 per unit, and so a height of 1.5 metres. size.x divides here and must not be zero.
    const float metresPerUnit = metresWide / size.x;
    root.transform.SetLocalScale({metresPerUnit, metresPerUnit, metresPerUnit});
    return Widget(root);
}

// Placing calls on the returned content would undo the anchors that scrolling relies on. To move
// the list itself, go up two parents, past Viewport to the view.
Widget Widget::ScrollList(std::string name, Vec2 size, float spacing, bool horizontal) const {
    Widget view = Element(std::move(name), size);
    ScrollView& scroll = view.Add<ScrollView>();
    scroll.horizontal = horizontal;
    Widget viewport = view.Group("Viewport").Masked();
    Image& catcher = viewport.Add<Image>();
    catcher.color = kWhite.WithAlpha(0);
    catcher.blocksPointer = true;
    Widget content = Widget(NewElement(viewport.Owner(), "Content", size));
    UiRect& area = content.Area();
    // The content starts at the top, or at the left, and grows along the scrolling axis.
    area.anchorMin = horizontal ? Vec2{0, 0} : Vec2{0, 1};
    area.anchorMax = horizontal ? Vec2{0, 1} : Vec2{1, 1};
    area.pivot = horizontal ? Vec2{0, 0.5f} : Vec2{0.5f, 1};
    // On the stretched axis a size of 0 means as large as the viewport; the other axis starts at
    // the view's length until the layout fits it to the items. A vertical list of 800 by 600 gets
    // {0, 600} and is 800 wide.
    area.size = horizontal ? Vec2{size.x, 0} : Vec2{0, size.y};
    LayoutGroup& layout = content.Add<LayoutGroup>();
    layout.columns = horizontal ? LayoutGroup::kOneRow : 1;
    layout.spacing = {spacing, spacing};
    layout.padding = Edges::All(spacing);
    layout.fitWidth = horizontal;
    layout.fitHeight = !horizontal;
    scroll.content = area;
    return content;
}

Widget Widget::CheckBox(std::string name, const Caption& caption) const {
    Widget row = Element(std::move(name), kCheckBoxSize);
    Widget box = Widget(NewElement(row.Owner(), "Box", {kBoxSize, kBoxSize})).At(Anchor::kLeft);
    Image& well = box.Add<Image>();
    well.sprite = Surfaces::Rounded();
    well.color = Palette::kWell;
    Widget mark = box.Picture("Mark", Icons::Check(), kBoxSize * 0.7f, Palette::kGreen);
    // The box takes 84 and the gap 24, which leaves 520 - 108 = 412 units for the caption.
    row.Text("Caption", caption, FontSize::kBody).Stretch(Edges{kBoxSize + 24, 0, 0, 0}).Align(Anchor::kLeft);
    Toggle& toggle = row.Add<Toggle>();
    toggle.image = well;
    toggle.mark = mark.Owner();
    // The whole row takes the click, not only the box.
    Image& catcher = row.Add<Image>();
    catcher.color = kWhite.WithAlpha(0);
    catcher.blocksPointer = true;
    return row;
}

Widget Widget::NumberSlider(std::string name, int min, int max, Color color) const {
    Widget fill = Bar(std::move(name), color);
    Widget track = fill.Parent().Sized(kSliderSize);
    fill.Get<Image>().fill = Image::Fill::Whole;
    // Gives the handle a parent as large as the track to travel in. The handle is 84 high on a
    // track of 64, so it stands out by 10 above and below.
    Widget slide = track.Group("HandleSlide");
    Widget handle = Widget(NewElement(slide.Owner(), "Handle", {kHandleSize, kHandleSize}));
    Image& knob = handle.Add<Image>();
    knob.sprite = Surfaces::RoundKey();
    knob.color = kWhite;
    Slider& slider = track.Add<Slider>();
    slider.wholeNumbers = true;
    slider.SetRange(static_cast<float>(min), static_cast<float>(max));
    slider.fill = fill.Get<UiRect>();
    slider.handle = handle.Get<UiRect>();
    slider.image = knob;
    return track;
}

Widget Widget::Field(std::string name, const Caption& placeholder) const {
    Widget field = Element(std::move(name), kFieldSize);
    Image& plate = field.Add<Image>();
    plate.sprite = Surfaces::Rounded();
    plate.color = kWhite;
    // Built without Text, which would add the outline and the chip sprite. The margins match the
    // placeholder's, and the caret starts at the same 28, so all three line up.
    Widget typed = Widget(NewElement(field.Owner(), "Text", {})).Stretch(Edges::Sides(28, 8));
    Label& label = typed.Add<Label>();
    label.fontSize = FontSize::kBody;
    label.alignment = Anchor::kLeft;
    label.color = Palette::kInk;
    // What the player types is shown as it is, not read as markup.
    label.markup = false;
    Widget hint = field.Text("Placeholder", placeholder, FontSize::kBody).Stretch(Edges::Sides(28, 8));
    // Dark text on white needs no rim.
    hint.Align(Anchor::kLeft).Tint(Palette::kSlate);
    hint.Get<Outline>().color = kWhite.WithAlpha(0);
    Widget caret =
        Widget(NewElement(field.Owner(), "Caret", {kCaretWidth, kFieldSize.y * 0.55f})).At(Anchor::kLeft, {28, 0});
    caret.Add<Image>().color = Palette::kBlue;
    TextField& input = field.Add<TextField>();
    input.label = label;
    input.placeholder = hint.Owner();
    input.caret = caret.Get<UiRect>();
    return field;
}

Widget Widget::Joystick(std::string name) const {
    Widget area = Group(std::move(name));
    // Group has already stretched the area. Lowering the upper anchor leaves the left half and the
    // lower 70 percent, which is 960 by 756 in a parent of 1920 by 1080.
    area.Area().anchorMax = {0.5f, 0.7f};
    Image& catcher = area.Add<Image>();
    catcher.color = kWhite.WithAlpha(0);
    catcher.blocksPointer = true;
    Widget base =
        Widget(NewElement(area.Owner(), "Base", {kStickBase, kStickBase})).Around(Anchor::kBottomLeft, {280, 280});
    Image& ring = base.Add<Image>();
    ring.sprite = Surfaces::RoundGlass();
    Widget knob = Widget(NewElement(base.Owner(), "Knob", {kStickKnob, kStickKnob}));
    Image& disc = knob.Add<Image>();
    disc.sprite = Surfaces::RoundKey();
    disc.color = kWhite.WithAlpha(0.9f);
    FloatingJoystick& stick = area.Add<FloatingJoystick>();
    stick.base = base.Get<UiRect>();
    stick.knob = knob.Get<UiRect>();
    return area;
}

Widget Widget::HintedShortcut(Key key) const {
    Shortcut(key);
    // The key works either way; only the badge depends on the device. This is checked once, while
    // building, so a keyboard connected later brings no badge.
    if (Device::IsPhone() || !Input::HasKeyboard()) return *this;
    // The badge's middle lies 56 * 0.25 = 14 units inside the corner. Call this after the other
    // children are added, so that they keep their indices and the badge stays last.
    Widget badge = Widget(NewElement(*object, "KeyHint", {kBadgeSize, kBadgeSize}))
                       .Around(Anchor::kTopRight, {-kBadgeSize * 0.25f, -kBadgeSize * 0.25f});
    Image& plate = badge.Add<Image>();
    plate.sprite = Surfaces::Rounded();
    plate.color = Palette::kInk.WithAlpha(0.85f);
    badge.Text("Key", std::string(KeyName(key)), FontSize::kSmall).Stretch(Edges::All(4));
    return *this;
}

}  // namespace Wavebreak

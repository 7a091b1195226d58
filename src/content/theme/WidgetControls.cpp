/*
 * Builds the buttons and the progress bar, and adds motion and keys to elements that exist
 * already. Every button starts in BlankButton, which gives it an image and, through AddButton, its
 * click behaviour; the variants then resize it and add a caption or icon. Icon sizes are worked
 * out once while building, so a later Sized changes the button but not its icon.
 */
#include "content/theme/Icons.h"
#include "content/theme/Motion.h"
#include "content/theme/Surfaces.h"
#include "content/theme/Widget.h"
#include "content/theme/WidgetKit.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Slider.h"
#include "menus/promo/RaycastMask.h"

namespace Wavebreak {

using namespace WidgetKit;

namespace {

constexpr float kIconShare = 0.56f;
constexpr float kCloseSize = 104;
constexpr float kCloseInset = 18;
constexpr float kLabelIconGap = 12;

}  // namespace

Widget Widget::BlankButton(std::string name, Color color, Sprite surface) const {
    Widget button = Element(std::move(name), kButtonSize);
    Image& image = button.Add<Image>();
    // Without a surface of its own the button gets the theme's key sprite.
    image.sprite = surface ? std::move(surface) : Surfaces::Key();
    image.color = color;
    AddButton(button.Owner());
    return button;
}

Widget Widget::TextButton(std::string name, const Caption& caption, Color color) const {
    Widget button = BlankButton(std::move(name), color);
    button.Text("Caption", caption, FontSize::kButton).Stretch(Edges{24, 18, 24, 12});
    return button;
}

Widget Widget::TextButton(std::string name, const Caption& caption, Sprite icon, Color color) const {
    Widget button = BlankButton(std::move(name), color);
    const float iconSize = kButtonSize.y * kIconShare;
    // The caption starts to the right of the icon, 28 + 132 * 0.56 + 12 = 113.92 units from the
    // left edge. Its margins of 18 and 12 move its middle by 3, the same distance by which the
    // icon is raised.
    const float iconRoom = 28 + iconSize + kLabelIconGap;
    button.Text("Caption", caption, FontSize::kButton).Stretch(Edges{iconRoom, 18, 24, 12});
    button.Picture("Icon", std::move(icon), iconSize).At(Anchor::kLeft, {28, 3});
    return button;
}

Widget Widget::IconButton(std::string name, Sprite icon, Color color) const {
    Widget button = BlankButton(std::move(name), color).Sized({kIconButtonSize, kIconButtonSize});
    button.Picture("Icon", std::move(icon), kIconButtonSize * kIconShare).Around(Anchor::kCentre, {0, 3});
    return button;
}

Widget Widget::HudButton(std::string name, Sprite icon, float size) const {
    Widget button = BlankButton(std::move(name), kWhite, Surfaces::RoundGlass()).Sized({size, size});
    button.Picture("Icon", std::move(icon), size * kIconShare);
    return button;
}

// Around puts the button's middle 18 units inside the corner on both axes, so 104 / 2 - 18 = 34
// units stick out at the top and at the right.
Widget Widget::CloseButton(std::string name) const {
    Widget button = BlankButton(std::move(name), Palette::kRed, Surfaces::RoundKey())
                        .Sized({kCloseSize, kCloseSize})
                        .Around(Anchor::kTopRight, {-kCloseInset, -kCloseInset})
                        .Shortcut(Key::Escape);
    button.Picture("Icon", Icons::Close(), kCloseSize * 0.5f).Around(Anchor::kCentre, {0, 2});
    // The key is round: a tap beside it, in its square's corners, belongs to what lies behind.
    button.Add<RaycastMask>();
    return button;
}

Widget Widget::Progress(std::string name, Color color) const {
    Widget fill = Bar(std::move(name), color);
    Widget track = fill.Parent();
    // The bar shows the slider's value by stretching its fill, so the fill keeps its whole picture.
    fill.Get<Image>().fill = Image::Fill::Whole;
    Slider& slider = track.Add<Slider>();
    slider.interactable = false;
    // Not being interactable would otherwise bring the disabled look; without a transition the bar
    // keeps its colours.
    slider.transition = Control::Transition::None;
    slider.fill = fill.Get<UiRect>();
    return track;
}

Widget Widget::Spinning(float degreesPerSecond) const {
    Add<Spin>().degreesPerSecond = degreesPerSecond;
    return *this;
}

Widget Widget::Pulsing() const {
    Add<Pulse>();
    return *this;
}

Widget Widget::Shortcut(Key key) const {
    // Works on the Button that AddButton put on this element. It holds one key, so a later call
    // replaces the earlier one.
    Get<Button>().shortcut = key;
    return *this;
}

}  // namespace Wavebreak

#pragma once

#include <string>

#include "content/theme/Palette.h"
#include "engine/input/Controls.h"
#include "engine/ui/Image.h"

namespace Wavebreak {

namespace Anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCentre{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace Anchor

namespace SortOrder {
inline constexpr int kHud = 0, kPages = 10, kLoading = 20, kBusy = 30, kMessage = 40, kAdvert = 50;
}

namespace FontSize {
inline constexpr float kSmall = 28, kBody = 38, kButton = 44, kHeading = 60, kHuge = 96;
}

/// What a label says: a fixed text, or with `Tr` the translation of a key, looked up whenever it is shown.
struct Caption {
    Caption(const char* fixed = "") : text(fixed) {}
    Caption(std::string fixed) : text(std::move(fixed)) {}

    std::string text;
    bool isKey = false;
};
Caption Tr(std::string key);

/// A handle for building pages in the game's theme; build under an inactive root. Nouns add a last child, centred
/// and of a sensible size, and return it; the other calls change this element and return it. An element has no
/// children beyond those listed here, and converts to a `Ref` of its object or of any component on it.
class Widget {
public:
    explicit Widget(Object& element) : object(&element) {}

    /// Makes `root` a screen canvas.
    static Widget Screen(Object& root, int sortOrder = SortOrder::kHud);
    /// Makes `root` a canvas in the world, `size` units large and `metresWide` wide.
    static Widget InWorld(Object& root, Vec2 size, float metresWide);

    // Containers
    /// Invisible; fills this element until placed.
    Widget Group(std::string name) const;
    /// Fills the screen, stops clicks, frees a locked pointer and fades in. `kClear` leaves the scene showing.
    Widget Page(std::string name, Color veil = Palette::kVeil) const;
    /// A page with an opaque patterned background (child 0).
    Widget SolidPage(std::string name) const;
    /// A `Page` of that name holding a panel that pops up. Returns the panel; the page is its `Parent()`.
    Widget Dialog(std::string name, Vec2 size) const;
    Widget Panel(std::string name, Color color = Palette::kPanel) const;
    /// A flat rounded plate.
    Widget Plate(std::string name, Color color = Palette::kGlass) const;
    /// These fill this element until placed, and line up their shown children in the middle.
    Widget Row(std::string name, float spacing) const;
    Widget Column(std::string name, float spacing) const;
    Widget Grid(std::string name, int columns, Vec2 spacing) const;
    /// A `ScrollView` with children Viewport/Content. Returns the content, a row or column that grows to fit.
    Widget ScrollList(std::string name, Vec2 size, float spacing, bool horizontal = false) const;

    // Text and pictures
    /// An outlined `Label` that fills this element until placed, and shrinks its text to fit.
    Widget Text(std::string name, const Caption& caption = {}, float fontSize = FontSize::kBody) const;
    /// A ribbon with a heading (its child 0) astride this panel's top edge.
    Widget Title(std::string key, Color color = Palette::kBlue) const;
    /// An `Image` that keeps its aspect.
    Widget Picture(std::string name, Sprite sprite, float size = 100, Color tint = kWhite) const;
    /// An `Image` stretched over this element until placed; without a sprite, a plain rectangle.
    Widget Fill(std::string name, Color color, Sprite sprite = {}) const;
    /// A track whose child 0 is an `Image` filled from the left. Returns that image; the track is its `Parent()`,
    /// and is what `At`, `Sized` and `Stretch` place.
    Widget Bar(std::string name, Color color) const;

    // Controls
    /// A `Button` with an image and no children.
    Widget BlankButton(std::string name, Color color = Palette::kBlue, Sprite surface = {}) const;
    /// Child 0 is the label.
    Widget TextButton(std::string name, const Caption& caption, Color color = Palette::kBlue) const;
    /// Child 0 is the label and child 1 the icon on its left.
    Widget TextButton(std::string name, const Caption& caption, Sprite icon, Color color) const;
    /// Square; child 0 is the icon.
    Widget IconButton(std::string name, Sprite icon, Color color = Palette::kBlue) const;
    /// Round and see-through, for use over the scene; child 0 is the icon.
    Widget HudButton(std::string name, Sprite icon, float size = 150) const;
    /// A red cross on this panel's top right corner that Escape also presses.
    Widget CloseButton(std::string name = "Close") const;
    /// A `Toggle` with its caption on the right.
    Widget CheckBox(std::string name, const Caption& caption) const;
    /// A `Slider` over whole numbers.
    Widget NumberSlider(std::string name, int min, int max, Color color = Palette::kTeal) const;
    /// A `Slider` without a handle that only shows its value.
    Widget Progress(std::string name, Color color = Palette::kTeal) const;
    /// A `TextField`: black text on white.
    Widget Field(std::string name, const Caption& placeholder) const;
    /// A `FloatingJoystick` whose area is the lower left of this element.
    Widget Joystick(std::string name) const;

    // Placing
    /// Pins the element's `anchor` point `offset` away from the same point of its parent.
    Widget At(Vec2 anchor, Vec2 offset = {}) const;
    Widget At(Vec2 anchor, Vec2 offset, Vec2 size) const { return Sized(size).At(anchor, offset); }
    /// Puts the element's middle `offset` away from the parent's `anchor` point.
    Widget Around(Vec2 anchor, Vec2 offset = {}) const;
    Widget Sized(Vec2 size) const;
    Widget Stretch(Edges margins = {}) const;
    /// As wide as the parent less `margin` each side, pinned `y` from its bottom (0), middle (0.5) or top (1).
    Widget Band(float anchorY, float y, float height, float margin = 0) const;

    // Styling
    Widget Tint(Color color) const;
    /// For a label or a row, column or grid; takes an `Anchor`.
    Widget Align(Vec2 alignment) const;
    Widget Hidden() const;
    /// Clips the children to this element.
    Widget Masked(bool round = false) const;
    /// Turns for ever, clockwise, in real time.
    Widget Spinning(float degreesPerSecond) const;
    /// Swells and shrinks gently to draw the eye; not for controls, which swell by themselves.
    Widget Pulsing() const;
    /// Gives a button its key. `Hinted` also names the key on a badge (the last child) on desktops.
    Widget Shortcut(Key key) const;
    Widget HintedShortcut(Key key) const;

    // Access
    Widget Parent() const { return Widget(*object->Parent()); }
    Widget Child(int index) const { return Widget(object->Child(index)); }
    Object& Owner() const { return *object; }
    UiRect& Area() const { return object->Require<UiRect>(); }
    template <class T>
    T& Get() const {
        return object->Require<T>();
    }
    template <class T>
    T& Add() const {
        return object->Add<T>();
    }
    template <class T>
    operator Ref<T>() const {
        if constexpr (std::is_same_v<T, Object>) {
            return *object;
        } else {
            return Get<T>();
        }
    }

private:
    Widget Element(std::string name, Vec2 size) const;
    UiRect& PlacedArea() const;

    Object* object;
};

}  // namespace Wavebreak

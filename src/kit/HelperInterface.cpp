/*
 * Creates canvases below a parent and restyles buttons. Both NewCanvas overloads build through
 * CanvasObject; the one given a size sets the reference size, the other places the canvas in the
 * world.
 */
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/widgets/Button.h"
#include "kit/Helper.h"

namespace Halvorn::Brask::Scripts::Helper {
namespace {

Canvas& CanvasObject(std::string_view name, Transform& parent) {
    Object& object = parent.Owner().OwnerScene().CreateObject(std::string(name));
    object.Add<UiRect>();
    auto& canvas = object.Add<Canvas>();
    object.SetParent(&parent.Owner(), true);
    return canvas;
}

}  // namespace

Canvas& NewCanvas(std::string_view name, Vec2 size, Transform& parent) {
    Canvas& canvas = CanvasObject(name, parent);
    canvas.referenceSize = size;
    return canvas;
}

Canvas& NewCanvas(std::string_view name, Transform& parent) {
    Canvas& canvas = CanvasObject(name, parent);
    canvas.inWorld = true;
    return canvas;
}

// Only the argument that fits the button's transition is used: the colour for ColorTint, the
// sprite for SpriteSwap. The button's own image link comes before an Image on its object, and a
// null sprite keeps the current picture.
void ChangeButtonColor(Button& button, Color color, const Sprite* sprite) {
    switch (button.transition) {
        case Control::Transition::ColorTint: button.colors.normal = color; break;
        case Control::Transition::SpriteSwap:
            if (!sprite) break;
            if (Image* image = button.image ? button.image.Get() : button.Get<Image>()) image->sprite = *sprite;
            break;
        case Control::Transition::None: break;
    }
}

}  // namespace Halvorn::Brask::Scripts::Helper

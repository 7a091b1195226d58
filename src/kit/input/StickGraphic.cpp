/*
 * Moves, shows and hides stick elements, going through the `UiRect` where there is one. `Position`
 * and `Place` choose by the same test, so a position read from an element can be handed back to
 * `Place`.
 */
#include "kit/input/StickGraphic.h"

#include "engine/scene/Object.h"
#include "engine/ui/UiRect.h"
#include "kit/Helper.h"

namespace Halvorn::Brask::Scripts::StickGraphic {

Vec2 Position(const Object& element) {
    if (const auto* rect = element.Get<UiRect>()) return rect->ScreenPosition();
    const Vec3 position = element.transform.Position();
    return {position.x, position.y};
}

void Place(Object& element, Vec2 screenPosition) {
    if (auto* rect = element.Get<UiRect>()) {
        rect->SetScreenPosition(screenPosition);
        return;
    }
    element.transform.SetPosition(Vec3{screenPosition, 0});
}

void Show(Object& element) {
    Helper::EnableAllParents(element);
}

void Hide(Object& element) {
    element.SetActive(false);
}

}  // namespace Halvorn::Brask::Scripts::StickGraphic

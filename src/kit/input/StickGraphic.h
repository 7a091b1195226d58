#pragma once

#include "engine/math/Vector.h"
#include "kit/Namespace.h"

namespace Engine {
class Object;
}

/// Where an on-screen stick's thumb or outline is and whether it shows. An element with a `UiRect` is placed in
/// screen pixels through it; any other object by its world x and y.
namespace Halvorn::Brask::Scripts::StickGraphic {

Vec2 Position(const Object& element);
/// Depth 0.
void Place(Object& element, Vec2 screenPosition);
/// Shows the element and its ancestors.
void Show(Object& element);
/// Hides the element alone.
void Hide(Object& element);

}  // namespace Halvorn::Brask::Scripts::StickGraphic

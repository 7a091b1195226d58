#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Ref.h"
#include "kit/Namespace.h"

namespace Engine {
class Camera;
class Object;
class Transform;
}  // namespace Engine

namespace Halvorn::Brask::Scripts {
class Controller;
}

/// The rig's placement formulas and its view test. Distances are metres, angles degrees.
namespace Halvorn::Brask::Scripts::CharacterHelper {

/// Marks a view test that hit nothing.
inline constexpr float kNoOcclusion = -1;

/// Third person: `distance` behind the point (character x, `height`, character z) along the look of
/// (`pitch`, `yaw`); while jumping the head's height stands in for `height`.
Vec3 CalculatePosition(float pitch, float yaw, float distance, const Controller& controller, float height, bool isJump);
/// Top-down: the same behind (character x, `height` + 2, character z) at `topDownAngle`; with type "body" the
/// point is at height 0 and level.
Vec3 CalculatePosition(float yaw, float distance, const Controller& controller, float topDownAngle, float height,
                       std::string_view type);

/// How far from `start` the view toward a camera standing at `end` is blocked, or `kNoOcclusion`. Casts to the
/// four corners of the camera's near plane and to a point a near distance behind `end` along `view`'s forward
/// axis, skipping the kit's character-like layers. Renderers switched off earlier are switched on again and the
/// list is emptied.
float CheckCameraPoints(Vec3 start, Vec3 end, std::vector<Ref<Engine::Object>>& disabledObjects,
                        const Engine::Transform& view, const Engine::Camera& camera);

}  // namespace Halvorn::Brask::Scripts::CharacterHelper

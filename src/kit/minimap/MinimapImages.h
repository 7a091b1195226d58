#pragma once

#include <memory>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/scene/Ref.h"
#include "kit/Namespace.h"
#include "kit/hud/MenuRecords.h"

namespace Engine {
class Image;
class Object;
class Texture;
class UiRect;
}  // namespace Engine

namespace Halvorn::Brask::Scripts {
class UIManager;
}

/// The pictures of the kit minimap and the scope view: blips with their height arrows, the fills beside the
/// scope, and two screen-geometry helpers. Sizes are interface units.
namespace Halvorn::Brask::Scripts::UIHelper {

/// A 30 by 30 blip named `name` under the HUD's map mask, showing `blipTexture` in `color` made opaque, stored in
/// `blipRawImage`; with `createHeightDetection` it gets an up and a down arrow. Without a texture or a map mask no
/// picture is made and the record carries what the slot held. The caller lists the record with the HUD root.
MinimapImage CreateNewBlip(UIManager& uiManager, Ref<Image>& blipRawImage, const std::shared_ptr<Texture>& blipTexture,
                           Color color, std::string_view name, bool createHeightDetection);
/// A 10 by 10 arrow picture 15 units right of `parent`'s anchor.
Ref<Image> CreateAdditionalArrows(const std::shared_ptr<Texture>& arrowTexture, UiRect& parent, std::string_view name);
/// One fill beside the scope picture: a hidden picture on the interface layer under `parent`.
void CreateScopeFill(std::string_view name, Object& parent, Ref<UiRect>& fill, Ref<Image>& imageComponent);
/// The image's alpha, its colour kept; nothing for an empty image.
void SetFillColor(Image* imageComponent, float alpha);
/// The canvas scale of a screen against a reference resolution, matched by width (0) or height (1).
float GetScale(int width, int height, Vec2 scalerReferenceResolution, float scalerMatchWidthOrHeight);
/// `screenPosition` moved onto the edge of the rectangle `screenBounds` about `screenCentre`, mirrored when it lies
/// behind the viewer; `angle` receives its direction from the centre, radians.
Vec3 GetScreenTarget(Vec3 screenPosition, float& angle, Vec3 screenCentre, Vec3 screenBounds);

}  // namespace Halvorn::Brask::Scripts::UIHelper

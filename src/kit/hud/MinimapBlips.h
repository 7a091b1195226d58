#pragma once

#include <memory>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "kit/Namespace.h"
#include "kit/hud/MenuRecords.h"

namespace Engine {
class Image;
class Texture;
class UiRect;
}  // namespace Engine

namespace Halvorn::Brask::Scripts {
class UIManager;
}

/// The pictures of the kit minimap's blips: made under the HUD's map frame, 30 by 30, with optional arrows that
/// tell a blip's object is above or below the player. Placing them on the map is the HUD root's.
namespace Halvorn::Brask::Scripts::UIHelper {

/// A blip named `name` with the texture, in the colour at full opacity, stored in `blipRawImage`, with arrows when
/// `createHeightDetection`. Without a texture or a map frame no picture is made and the record carries whatever
/// `blipRawImage` held. The caller lists the record in the HUD root's `allMinimapImages`.
MinimapImage CreateNewBlip(Scripts::UIManager& uiManager, Ref<Image>& blipRawImage,
                           const std::shared_ptr<Texture>& blipTexture, Color color, std::string_view name,
                           bool createHeightDetection);
/// A 10 by 10 arrow picture named `name`, 15 units right of the middle of `parent`.
Ref<Image> CreateAdditionalArrows(const std::shared_ptr<Texture>& arrowTexture, UiRect& parent, std::string_view name);

}  // namespace Halvorn::Brask::Scripts::UIHelper

/*
 * Builds the picture of one minimap blip under the map frame and, on request, hangs an up and a
 * down arrow beneath it. The picture is handed back twice, through the caller's reference and in
 * the returned record.
 */
#include "kit/hud/MinimapBlips.h"

#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "kit/Helper.h"
#include "kit/hud/UIManager.h"

namespace Halvorn::Brask::Scripts::UIHelper {
namespace {

constexpr Vec2 kBlipSize{30, 30}, kArrowSize{10, 10}, kArrowOffset{15, 0};
constexpr std::string_view kUpArrow = "UpBlipArrow", kDownArrow = "DownBlipArrow";

}  // namespace

MinimapImage CreateNewBlip(Scripts::UIManager& uiManager, Ref<Image>& blipRawImage,
                           const std::shared_ptr<Texture>& blipTexture, Color color, std::string_view name,
                           bool createHeightDetection) {
    Image* mask = uiManager.CharacterUI.mapMask.Get();
    if (blipTexture && mask) {
        Object& blip = Helper::NewUIElement(name, mask->GetTransform(), {0, 0}, {0, 0}, {1, 1, 1});
        auto& picture = blip.Add<Image>();
        // The element is created with a zero size, so it has no extent until this line sets one.
        blip.Get<UiRect>()->size = kBlipSize;
        picture.sprite = blipTexture;
        picture.color = color.WithAlpha(1);
        blipRawImage = &picture;
    }
    MinimapImage record{.image = blipRawImage, .isBlipComponent = true};
    // The reference may still hold a picture from before even when none was made above; the arrows
    // then go under that older picture.
    if (!createHeightDetection || !blipRawImage) return record;
    UiRect& rect = *blipRawImage->Get<UiRect>();
    record.upArrow = CreateAdditionalArrows(Resources::Share<Texture>(kUpArrow), rect, "upArrow");
    record.downArrow = CreateAdditionalArrows(Resources::Share<Texture>(kDownArrow), rect, "downArrow");
    return record;
}

Ref<Image> CreateAdditionalArrows(const std::shared_ptr<Texture>& arrowTexture, UiRect& parent, std::string_view name) {
    Object& arrow = Helper::NewUIElement(name, parent.GetTransform(), kArrowOffset, kArrowSize, {1, 1, 1});
    auto& picture = arrow.Add<Image>();
    // A missing texture only leaves the sprite unset: the arrow element is still made and
    // returned, so the record's arrow references do not tell whether the textures were found.
    if (arrowTexture) picture.sprite = arrowTexture;
    return &picture;
}

}  // namespace Halvorn::Brask::Scripts::UIHelper

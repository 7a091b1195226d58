/*
 * Builds the interface pictures of the minimap and the scope, and does the screen geometry that
 * goes with them. A blip is made first and its rectangle then serves as parent for both of its
 * arrows. The functions keep no state of their own: results leave through return values and the
 * references passed in.
 */
#include "kit/minimap/MinimapImages.h"

#include <cmath>

#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "kit/Helper.h"
#include "kit/hud/UIManager.h"

namespace Halvorn::Brask::Scripts::UIHelper {
namespace {

constexpr float kBlipSize = 30, kArrowSize = 10, kArrowOffset = 15;

}  // namespace

MinimapImage CreateNewBlip(UIManager& uiManager, Ref<Image>& blipRawImage, const std::shared_ptr<Texture>& blipTexture,
                           Color color, std::string_view name, bool createHeightDetection) {
    if (Image* mask = uiManager.CharacterUI.mapMask.Get(); blipTexture && mask) {
        Object& element = Helper::NewUIElement(name, mask->GetTransform(), {0, 0}, {0, 0}, {1, 1, 1});
        Image& picture = element.Add<Image>();
        element.Get<UiRect>()->size = {kBlipSize, kBlipSize};
        picture.sprite = Sprite(blipTexture);
        picture.color = Color{color.r, color.g, color.b, 1};
        blipRawImage = &picture;
    }
    MinimapImage record;
    record.image = blipRawImage;
    record.isBlipComponent = true;
    // The slot can still be empty here, and the arrows need the blip's rectangle as their parent.
    if (!createHeightDetection || !blipRawImage) return record;
    UiRect& blip = blipRawImage->Area();
    record.upArrow = CreateAdditionalArrows(Resources::Share<Texture>("UpBlipArrow"), blip, "upArrow");
    record.downArrow = CreateAdditionalArrows(Resources::Share<Texture>("DownBlipArrow"), blip, "downArrow");
    return record;
}

Ref<Image> CreateAdditionalArrows(const std::shared_ptr<Texture>& arrowTexture, UiRect& parent, std::string_view name) {
    Object& element =
        Helper::NewUIElement(name, parent.GetTransform(), {kArrowOffset, 0}, {kArrowSize, kArrowSize}, {1, 1, 1});
    Image& picture = element.Add<Image>();
    if (arrowTexture) picture.sprite = Sprite(arrowTexture);
    return &picture;
}

void CreateScopeFill(std::string_view name, Object& parent, Ref<UiRect>& fill, Ref<Image>& imageComponent) {
    Object& element = Helper::NewUIElement(name, parent.transform, {0, 0}, {0, 0}, {1, 1, 1});
    imageComponent = &element.Add<Image>();
    fill = element.Get<UiRect>();
    element.SetActive(false);
}

void SetFillColor(Image* imageComponent, float alpha) {
    if (imageComponent) imageComponent->color.a = alpha;
}

float GetScale(int width, int height, Vec2 scalerReferenceResolution, float scalerMatchWidthOrHeight) {
    // The width and height ratios are blended by exponents that add up to 1. A 1920 by 1080 screen
    // against 960 by 1080 gives 2 at match 0, 1 at match 1 and about 1.41 at 0.5. Both reference
    // sides must be non-zero.
    return std::pow(float(width) / scalerReferenceResolution.x, 1 - scalerMatchWidthOrHeight) *
           std::pow(float(height) / scalerReferenceResolution.y, scalerMatchWidthOrHeight);
}

Vec3 GetScreenTarget(Vec3 screenPosition, float& angle, Vec3 screenCentre, Vec3 screenBounds) {
    float dx = screenPosition.x - screenCentre.x;
    float dy = screenPosition.y - screenCentre.y;
    // A point behind the viewer projects mirrored through the centre, so both offsets are negated
    // before the angle is taken.
    if (screenPosition.z < screenCentre.z) {
        dx = -dx;
        dy = -dy;
    }
    angle = std::atan2(dy, dx);
    const float slope = std::tan(angle);
    // Starts on the left or right edge and follows the line through the centre; if that overshoots
    // the top or bottom, the point slides back along the same line. With bounds (100, 50) and
    // offset (10, 10) the slope is 1, y comes to 100, and the result is (50, 50) from the centre.
    float x = dx > 0 ? screenBounds.x : -screenBounds.x;
    float y = slope * x;
    if (y > screenBounds.y) {
        y = screenBounds.y;
        x = screenBounds.y / slope;
    } else if (y < -screenBounds.y) {
        y = -screenBounds.y;
        x = -screenBounds.y / slope;
    }
    return screenCentre + Vec3{x, y, 0};
}

}  // namespace Halvorn::Brask::Scripts::UIHelper

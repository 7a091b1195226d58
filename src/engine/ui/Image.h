#pragma once

#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace Engine {

struct TexturedQuad;

/// Shows a sprite or a texture (`image.sprite = texture`), or a plain rectangle without either. It catches pointers
/// where its picture is not nearly transparent.
class Image : public Copyable<Image, Graphic> {
public:
    /// How `FillAmount` cuts the picture: from the left, from the bottom, or clockwise from the top.
    enum class Fill { Whole, Horizontal, Vertical, Radial };

    /// Texels fainter than this let pointers through.
    static constexpr float kHitAlpha = 0.1f;

    Sprite sprite;
    /// Shown in place of `sprite` while set; belongs to the control that shows its state on this image.
    Sprite stateSprite;
    /// Fits the sprite inside the rectangle in place of stretching it.
    bool keepAspect = false;
    /// The part of a texture that is shown, in fractions of it; not for nine-sliced sprites.
    Rect crop{{0, 0}, {1, 1}};
    Fill fill = Fill::Whole;
    /// Fills from the opposite side, or counter-clockwise.
    bool fillReversed = false;

    float FillAmount() const { return fillAmount; }
    /// Clamped to [0, 1]; not a number counts as 0.
    void SetFillAmount(float amount) { fillAmount = amount > 0 ? Clamp01(amount) : 0; }

    const Sprite& ShownSprite() const { return stateSprite ? stateSprite : sprite; }
    /// Where the picture lies in a rectangle: all of it, or the part that keeps the sprite's aspect.
    Rect PictureArea(const Rect& rect) const;

    void Paint(UiPainter& painter, const Rect& rect) const override;

protected:
    bool OpaqueAt(Vec2 local, const Rect& rect) const override;

private:
    void CutToFill(std::vector<TexturedQuad>& quads, const Rect& area) const;
    void PaintRadial(UiPainter& painter, const TexturedQuad& whole, Color tint,
                     const std::shared_ptr<Texture>& texture) const;
    void PaintOutline(UiPainter& painter, const Rect& rect) const;

    float fillAmount = 1;
};

}  // namespace Engine

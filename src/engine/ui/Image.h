#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace Engine {

/// Shows a sprite or a texture (`image.sprite = texture`), or a plain rectangle without either.
class Image : public Graphic {
public:
    /// How `FillAmount` cuts the picture: from the left, from the bottom, or clockwise from the top.
    enum class Fill { Whole, Horizontal, Vertical, Radial };

    Sprite sprite;
    /// Shown in place of `sprite` while set; belongs to the control that shows its state on this image.
    Sprite stateSprite;
    /// Fits the sprite inside the rectangle in place of stretching it.
    bool keepAspect = false;
    /// The part of a texture that is shown, in fractions of it.
    Rect crop{{0, 0}, {1, 1}};
    Fill fill = Fill::Whole;
    /// Fills from the opposite side, or counter-clockwise.
    bool fillReversed = false;

    float FillAmount() const { return fillAmount; }
    /// Clamped to [0, 1]; not a number counts as 0.
    void SetFillAmount(float amount) { fillAmount = amount > 0 ? Clamp01(amount) : 0; }

    void Paint(UiPainter& painter, const Rect& rect) const override;

private:
    void PaintFilled(UiPainter& painter, const Rect& rect, Color tint) const;

    float fillAmount = 1;
};

}  // namespace Engine

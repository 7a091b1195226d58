#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandler.h"

namespace Engine {

/// The base of the widgets: knows whether it is hovered, pressed or disabled, and shows that on its image.
class Control : public Component, public PointerHandler {
public:
    enum class Transition { None, ColorTint, SpriteSwap };

    template <class T>
    struct ByState {
        T normal, highlighted, pressed, disabled;
    };

    bool interactable = true;
    /// The one on the same object unless set.
    Ref<Image> image;
    Transition transition = Transition::ColorTint;
    ByState<Color> colors{kWhite, kWhite, kWhite.Shaded(0.78f), kWhite.Shaded(0.55f)};
    /// For `SpriteSwap`: shown in place of the image's sprite in each state that has one.
    ByState<Sprite> sprites;
    /// How much the element swells under the mouse; it shrinks by twice as much under a press.
    float bounce = 0;
    float disabledOpacity = 1;

    bool IsUsable() const { return interactable && IsLive(); }
    /// Makes it the control that has the keyboard, as pressing it does.
    void Select();
    bool IsSelected() const;
    UiRect& Area() const { return Owner().Require<UiRect>(); }

protected:
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnDisable() override;
    void OnPointerEnter(const PointerEvent&) override { ++hovers; }
    void OnPointerExit(const PointerEvent&) override { hovers = std::max(hovers - 1, 0); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { presses = std::max(presses - 1, 0); }

private:
    template <class T>
    const T& Current(const ByState<T>& choices) const;
    void ShowStateOnImage();
    void ShowStateOnArea();

    Ref<UiRect> area;
    int hovers = 0;
    int presses = 0;
};

}  // namespace Engine

#pragma once

#include "engine/scene/Component.h"
#include "platform/Namespace.h"

namespace Engine {
class Button;
class Label;
class Slider;
}  // namespace Engine

namespace Wavebreak {

/// Buys player levels for chips: a slider picks how many, and the price is the experience they would need, scaled
/// by their difficulty. The levels are sent only once the chips have been taken.
class BuyLevelWindow : public Component {
public:
    Ref<Button> _closeBtn;
    Ref<Object> _menuWindow, _purchasesWindow;
    Ref<Label> _titleText;
    Ref<Slider> _slider;
    Ref<Button> _plusBtn, _minusBtn;
    Ref<Label> _sliderValue;
    Ref<Button> _buyBtn;
    Ref<Label> _buyText;

    /// Chips for `count` levels from `level` on; a sum too large for an int costs the most an int holds.
    static int Price(int level, int count);

    void OnValueChanged(float value);
    void Buy();

    int price = 0;
    int lvlCount = 0;

private:
    void OnCreate() override;
    void OnEnable() override;
    void Step(float by);
};

}  // namespace Wavebreak

/*
 * Keeps a level count, its price and the labels in step with a slider, then buys what was last
 * shown. The plus and minus buttons move the slider rather than the count, so every change passes
 * through one handler that stores the price and count. Buying reads those stored values after a
 * money check, and either sends the purchase or may lead to the purchases page.
 */
#include "menus/levels/BuyLevelWindow.h"

#include <fmt/format.h>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Slider.h"
#include "menus/pages/PageHeader.h"
#include "services/Utils.h"
#include "services/client/Requests.h"
#include "services/profile/BalanceCalculations.h"
#include "services/profile/PlayerUpdate.h"
#include "services/sound/UiSoundManager.h"
#include "services/text/Translation.h"

namespace Wavebreak {

// Adds up the cost of leaving each level in turn: 3 levels from level 5 sum levels 5, 6 and 7. A
// count of zero or less costs 0.
int BuyLevelWindow::Price(int level, int count) {
    constexpr int64_t kMost = std::numeric_limits<int>::max();
    int64_t sum = 0;
    // The 64-bit counter keeps level + count from overflowing, and the loop ends early once the
    // sum reaches the cap.
    for (int64_t each = level; each < static_cast<int64_t>(level) + count && sum < kMost; ++each) {
        const int at = static_cast<int>(std::min<int64_t>(each, std::numeric_limits<int>::max()));
        // The check below is written as a negation so that a NaN term is caught along with a
        // negative one, before the conversion to an integer.
        const float term = static_cast<float>(BalanceCalculations::GetNeedExp(at)) *
                           BalanceCalculations::GetDifficultyMultiply(at, false);
        // Past the levels the formulas can express, the price is as high as it goes.
        if (!(term >= 0) || term >= static_cast<float>(kMost)) return static_cast<int>(kMost);
        sum += static_cast<int64_t>(std::nearbyint(term));
    }
    // The last term added can carry the sum past the int range, so it is capped before narrowing.
    return static_cast<int>(std::clamp<int64_t>(sum, 0, kMost));
}

void BuyLevelWindow::OnCreate() {
    if (Button* close = _closeBtn.Get()) close->onClick.AddListener(SwitchTo(Owner(), _menuWindow));
    if (Slider* slider = _slider.Get()) slider->onChanged.AddListener([this](float value) { OnValueChanged(value); });
    if (Button* plus = _plusBtn.Get()) plus->onClick.AddListener([this] { Step(1); });
    if (Button* minus = _minusBtn.Get()) minus->onClick.AddListener([this] { Step(-1); });
    if (Button* buy = _buyBtn.Get())
        buy->onClick.AddListener([this] {
            Requests::CheckMoney([self = Ref<BuyLevelWindow>(this)] {
                if (BuyLevelWindow* page = self.Get()) page->Buy();
            });
        });
}

void BuyLevelWindow::OnEnable() {
    Slider* slider = _slider.Get();
    if (!slider) return;
    // Going up one and back changes the value even when the slider already rests at its minimum,
    // so the labels and stored price are refreshed for the current level.
    slider->SetValue(slider->Min() + 1);
    slider->SetValue(slider->Min());
}

void BuyLevelWindow::Step(float by) {
    Tap();
    Slider* slider = _slider.Get();
    if (!slider) return;
    // At either end of the range the step is dropped, though the tap still sounds.
    if ((by > 0 && slider->Value() < slider->Max()) || (by < 0 && slider->Value() > slider->Min()))
        slider->SetValue(slider->Value() + by);
}

void BuyLevelWindow::OnValueChanged(float value) {
    Tap();
    SetText(_sliderValue, fmt::format("{}", value));
    const int count = static_cast<int>(value);
    // The price starts at the current level, while the title names the level reached: at level 10,
    // a count of 3 prices 10, 11 and 12 and shows 13.
    const int cost = value > 0 ? Price(PlayerUpdate::GameLvl, count) : 0;
    const std::string shown = Utils::FormatWithSeparator(cost);
    SetText(_titleText,
            fmt::format("{0} <color=#2AACAC>{1}</color> {2} <color=#FFA20F>{3}{4}</color>?", Translate("ForBuyLvl1"),
                        PlayerUpdate::GameLvl + count, Translate("ForBuyLvl2"), shown, kChipIcon));
    SetText(_buyText, Translate("Spend") + " " + shown + kChipIcon);
    // Stored for Buy, so the amount charged is the one on the labels.
    price = cost;
    lvlCount = count;
}

void BuyLevelWindow::Buy() {
    if (PlayerUpdate::Money >= price) {
        if (UiSoundManager::Instance) UiSoundManager::Instance->PlayBuySound();
        // Runs on the grant, so the page stays open until then; the Ref covers a page destroyed in
        // the meantime.
        const auto done = [self = Ref<BuyLevelWindow>(this)] {
            if (BuyLevelWindow* page = self.Get()) {
                page->Owner().SetActive(false);
                SetShown(page->_menuWindow, true);
            }
        };
        Requests::Purchase({.price = price, .key = PlayerUpdate::LVL_GAME, .amount = lvlCount, .onGranted = done});
    } else if (PlayerUpdate::Vewcasc() == 1) {
        // Reached when the chips fall short and the flag is 1; with another value the tap leaves
        // the page as it is.
        SwitchPage(Owner(), _purchasesWindow);
    }
}

}  // namespace Wavebreak

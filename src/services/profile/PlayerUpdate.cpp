/*
 * Drives the menu's profile panel from the static profile and the stored preferences. Creation
 * sets up the services and the default preferences before it wires the buy buttons, and enabling
 * redraws the panel if a profile is loaded. A redraw does more than draw: it may send a level-up,
 * reset the daily streak and start or stop the daily countdown. A buy click goes through a money
 * check to a purchase, whose outcome redraws the panel.
 */
#include "services/profile/PlayerUpdate.h"

#include <fmt/format.h>

#include "engine/math/Color.h"
#include "engine/ui/Label.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Slider.h"
#include "services/Utils.h"
#include "services/client/GameClientHost.h"
#include "services/client/Requests.h"
#include "services/profile/BalanceCalculations.h"
#include "services/profile/EnginePreferences.h"
#include "services/sound/UiSoundManager.h"
#include "services/text/Translation.h"

namespace Wavebreak {
namespace {

/// Seconds the buy buttons stay locked after a purchase attempt.
constexpr float kBuyLockSeconds = 1;

void Show(const Ref<Label>& label, const std::string& text) {
    if (Label* shown = label.Get()) shown->SetText(text);
}

}  // namespace

void PlayerUpdate::OnCreate() {
    // The preference store goes in before StartFill, which writes its defaults to whichever store
    // is in use at that moment.
    EnginePreferences::InstallUnlessSet();
    GameClientHost::InstallUnlessSet();
    StartFill();
    if (Button* button = _healthBuyBtn.Get()) button->onClick.AddListener([this] { BuyHealthUpgrageBtn(); });
    if (Button* button = _damageBuyBtn.Get()) button->onClick.AddListener([this] { BuyDamageUpgrageBtn(); });
}

void PlayerUpdate::OnEnable() {
    if (IsProfileLoaded()) UpdateMenuData();
}

void PlayerUpdate::OnStart() {
    if (!IsProfileLoaded() || NeedTelegram() != 1) return;
    if (IMenuWindows* menu = Owner().Get<IMenuWindows>()) menu->ShowCommunityInvitation();
}

void PlayerUpdate::OnDisable() {
    // DailyCountdown has no end of its own. The next OnEnable with a loaded profile starts it
    // again through CalcDailyReward if the reward is still not due.
    StopRoutine(_dailyCountdown);
}

void PlayerUpdate::UpdateMenuData() {
    Show(_caseCountText, fmt::format("{}{}", kChipIcon, UnopenedCases()));
    CalcDailyReward();
    ShowUpgrades();
    Show(_moneyText, Utils::FormatWithSeparator(Money) + kChipIcon);
    ShowLevel();
}

void PlayerUpdate::ShowUpgrades() {
    using BalanceCalculations::GetPlayerUpgradeCost;
    Show(_healthLvlText, std::to_string(HealthLvl));
    Show(_damageLvlText, std::to_string(DamageLvl));
    Show(_healthCostText, fmt::format("{}{}", GetPlayerUpgradeCost(HealthLvl), kChipIcon));
    Show(_damageCostText, fmt::format("{}{}", GetPlayerUpgradeCost(DamageLvl), kChipIcon));
    // No bonus leaves the text as the scene set it.
    if (auto bonus = Progress::BonusText(HealthLvl)) Show(_healthPercentText, *bonus);
    if (auto bonus = Progress::BonusText(DamageLvl)) Show(_damagePercentText, *bonus);
}

void PlayerUpdate::ShowLevel() {
    // Reach works on copies. GameLvl and CurrentExp keep their old values, from which SendLevelUp
    // takes its differences.
    const Progress::LevelProgress reached = Progress::Reach(GameLvl, CurrentExp);
    const int needed = BalanceCalculations::GetNeedExp(reached.level);
    Show(_lvlText, std::to_string(reached.level));
    Show(_expText, fmt::format("{} / {}", reached.experience, needed));
    if (Slider* bar = _expSlider.Get()) {
        bar->SetRange(0, static_cast<float>(needed));
        bar->SetValue(static_cast<float>(reached.experience));
    }
    if (reached.level != GameLvl) SendLevelUp(reached);
}

/// The panel shows the new level at once; the replies bring the profile after it.
void PlayerUpdate::SendLevelUp(Progress::LevelProgress reached) {
    if (levelUpInFlight) return;
    levelUpInFlight = true;
    const auto settled = [] { levelUpInFlight = false; };
    // Both values go out as differences. If level 3 needs 200, a player there with 250 experience
    // reaches level 4 with 50, which sends +1 and -200.
    Requests::ChangeParam(LVL_GAME, reached.level - GameLvl, {}, true, settled);
    Requests::ChangeParam(CURRENT_EXP, reached.experience - CurrentExp, settled, true, settled);
}

void PlayerUpdate::CalcDailyReward() {
    Log::Info("Time of last award: {}", DailyDatetime());
    Log::Info("Daily streak: {}", DailyStreak());
    if (Object* badge = _dailyNotify.Get()) badge->SetActive(true);
    // Every recalculation ends the countdown it may have started before.
    StopRoutine(_dailyCountdown);
    const Progress::DailyCheck check = Progress::CheckDaily(DailyStreak(), DailyDatetime(), Requests::DateTimeFromNet);
    // The reset is stored at once, so the next check sees a streak of 0 and answers without
    // reading the claim time.
    if (check.resetStreak) SetDailyStreak(0);
    // The daily window reads the time since the claim whether or not the next day is due.
    DailyTimeSpan = check.sinceClaim;
    if (!check.available) {
        if (Object* badge = _dailyNotify.Get()) badge->SetActive(false);
        // Started only after DailyTimeSpan is set, because the routine makes its text from it.
        _dailyCountdown = StartRoutine(DailyCountdown());
        return;
    }
    Show(_dailyText, Translate("Available"));
}

Routine PlayerUpdate::DailyCountdown() {
    constexpr float kMinute = 60;
    while (true) {
        // Counts on from the last check without asking the backend again: with 3:20 since the
        // claim, the text a minute later is made from 3:21.
        Show(_dailyText, ServerTime::FormatRestOfDay(DailyTimeSpan));
        co_await WaitForSeconds{kMinute};
        DailyTimeSpan += std::chrono::minutes(1);
    }
}

void PlayerUpdate::BuyHealthUpgrageBtn() {
    if (_timeout) return;
    // The panel may be gone by the time the check calls back, so the callback holds a Ref and does
    // nothing when it no longer resolves.
    Requests::CheckMoney([self = Ref<PlayerUpdate>(this)] {
        if (PlayerUpdate* panel = self.Get()) panel->BuyHealthUpgrage();
    });
}

void PlayerUpdate::BuyDamageUpgrageBtn() {
    if (_timeout) return;
    Requests::CheckMoney([self = Ref<PlayerUpdate>(this)] {
        if (PlayerUpdate* panel = self.Get()) panel->BuyDamageUpgrage();
    });
}

void PlayerUpdate::BuyHealthUpgrage() {
    // The level is read here, after the money check, so the price follows the profile as it stands
    // when the callback runs.
    BuyUpgrade(LVL_HEALTH, HealthLvl);
}

void PlayerUpdate::BuyDamageUpgrage() {
    BuyUpgrade(LVL_DAMAGE, DamageLvl);
}

void PlayerUpdate::BuyUpgrade(const char* key, int level) {
    // Both outcomes below reach the Invoke, so the lock is released whether or not the chips
    // suffice.
    _timeout = true;
    const int cost = BalanceCalculations::GetPlayerUpgradeCost(level);
    if (Money >= cost) {
        if (UiSoundManager* sounds = UiSoundManager::Instance.Get()) sounds->PlayPowerUpSound();
        // One callback serves success and failure: either way the panel is redrawn from the
        // profile as it then stands.
        const auto refresh = [self = Ref<PlayerUpdate>(this)] {
            if (PlayerUpdate* panel = self.Get()) panel->UpdateMenuData();
        };
        // The level is sent once the chips are taken, and the chips go back if it cannot be granted.
        Requests::Purchase({.price = cost, .key = key, .amount = 1, .onGranted = refresh, .onFailure = refresh});
    } else if (Vewcasc() == 1) {
        // Reached with too few chips while Vewcasc is 1. At another value the attempt ends with
        // nothing but the lock.
        if (IMenuWindows* menu = Owner().Get<IMenuWindows>()) menu->EnablePurchaseWindow();
    }
    Invoke("DisableTimeout", kBuyLockSeconds, [this] { DisableTimeout(); });
}

void PlayerUpdate::DisableTimeout() {
    _timeout = false;
}

}  // namespace Wavebreak

/*
 * Keeps the state of the open-case page up to the moment a case is opened: the prize tables, the
 * videos watched for each type and what the roll button does. Fill compares the watched count with
 * the needed one and lets ToggleRollBtn offer either a video or the opening. A finished video
 * raises the count and runs Fill again. SpendCase and DailyCaseOpen store in undoOpening how to
 * return what was used, for GiveBack to run if the prize is refused.
 */
#include "menus/cases/OpenCaseManager.h"

#include <fmt/format.h>

#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/widgets/Button.h"
#include "menus/cases/CaseCounters.h"
#include "services/profile/BalanceCalculations.h"
#include "services/profile/PlayerUpdate.h"
#include "services/profile/PreferenceStore.h"
#include "services/text/Translation.h"

namespace Wavebreak {
namespace {

const char* AdsKey(CaseType type) {
    switch (type) {
        case CaseType::Standart: return OpenCaseManager::STANDART_CASE_ADS;
        case CaseType::Weapon: return OpenCaseManager::WEAPON_CASE_ADS;
        case CaseType::Premium: return OpenCaseManager::PREMIUM_CASE_ADS;
    }
    return OpenCaseManager::STANDART_CASE_ADS;
}

}  // namespace

int OpenCaseManager::CaseAds(CaseType type) {
    return Preferences().GetInt(AdsKey(type));
}

void OpenCaseManager::SetCaseAds(CaseType type, int value) {
    Preferences().SetInt(AdsKey(type), value);
}

void OpenCaseManager::OnCreate() {
    // Only absent keys are set to 0, so videos watched in an earlier session still count.
    for (int type = 0; type < kCaseTypeCount; ++type) {
        const char* key = AdsKey(static_cast<CaseType>(type));
        if (!Preferences().HasKey(key)) Preferences().SetInt(key, 0);
    }
    // The amounts are fixed with the game level of this moment; the tables are not rebuilt when
    // the page is shown again. The sprites must be assigned before this runs.
    const float multiply = BalanceCalculations::GetDifficultyMultiply(PlayerUpdate::GameLvl, true);
    tables = PrizeTables::Build(multiply, Translate("LevelForItem"), sprites);
    WireLeaving();
}

// Also called by StopSpin, after OpenCase has removed these listeners; adding them without that
// removal would make one click act twice.
void OpenCaseManager::WireLeaving() {
    if (Button* back = _backButton.Get()) back->onClick.AddListener(SwitchTo(Owner(), _casePage));
    if (Button* money = _moneyBtn.Get()) money->onClick.AddListener(SwitchTo(Owner(), _purchasesWindow));
}

void OpenCaseManager::OnEnable() {
    header.Show();
}

void OpenCaseManager::ShowAvailable() {
    SetText(_availableText, fmt::format("{0} <color=white>{1} {2}", Translate("Available"),
                                        CaseCounters::Unopened(_type), Translate("pcs")));
}

void OpenCaseManager::Fill() {
    ShowAvailable();
    const int watched = CaseAds(_type);
    const int need = needCount[static_cast<size_t>(_type)];
    // With a need of 3, a count of 2 still offers a video and shows 2/3, while 3 offers the
    // opening.
    if (watched < need) {
        ToggleRollBtn(false, watched, need);
    } else {
        ToggleRollBtn(true, 0, 0);
    }
}

void OpenCaseManager::ToggleRollBtn(bool isOpen, int currentAd, int needAd) {
    Button* roll = _rollBtn.Get();
    if (!roll) return;
    // The same button serves videos and opening, so the earlier action must go before the new one
    // is added.
    roll->onClick.RemoveAllListeners();
    Label* label = roll->Owner().GetInChildren<Label>(true);
    if (isOpen) {
        SetShown(_notifyTextObj, false);
        if (label) label->SetText(Translate("Open"));
        roll->onClick.AddListener([this] { OpenCase(false); });
    } else {
        if (label) label->SetText(fmt::format("{0}{1}/{2}", Translate("View"), currentAd, needAd));
        roll->onClick.AddListener([this] { ShowAd(); });
    }
}

void OpenCaseManager::ShowAd() {
    Tap();
    // The type is copied so that the video is credited to the case it was started for.
    const CaseType type = _type;
    video.Show([this, type] {
        SetCaseAds(type, CaseAds(type) + 1);
        Fill();
    });
}

void OpenCaseManager::SpendCase(CaseType type) {
    // Read before the reset below, because the undo needs it. From 4 cases and 3 videos the page
    // goes to 3 and 0, and the undo brings back 4 and 3.
    const int watched = CaseAds(type);
    CaseCounters::SetUnopened(type, CaseCounters::Unopened(type) - 1);
    ShowAvailable();
    SetCaseAds(type, 0);
    undoOpening = [type, watched] {
        // Adds one to the count of that moment instead of restoring an old number, so a case found
        // in between is kept.
        CaseCounters::SetUnopened(type, CaseCounters::Unopened(type) + 1);
        SetCaseAds(type, watched);
    };
}

void OpenCaseManager::DailyCaseOpen(CaseType type, std::function<void()> undo) {
    _type = type;
    // The page names the day's case and its button is already open: no video is asked for.
    Fill();
    FillRoulette();
    ToggleRollBtn(true, 0, 0);
    // Stored before OpenCase because that sends the prize at once, and a daily opening skips
    // SpendCase, which would replace this undo.
    undoOpening = std::move(undo);
    OpenCase(true);
}

}  // namespace Wavebreak

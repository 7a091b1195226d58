/*
 * Draws the streak as received, current and coming tiles, and turns a claim into a case opening.
 * Filling relies on the window having been closed since the last fill: closing stops the
 * countdown, drops the click handlers and undoes the fading. A claim advances the stored streak
 * and time first, then hands the case page a callback that puts both back.
 */
#include "menus/daily/DailyWindow.h"

#include <fmt/format.h>

#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/widgets/Button.h"
#include "menus/cases/OpenCaseManager.h"
#include "menus/pages/PageHeader.h"
#include "services/client/Requests.h"
#include "services/client/ServerTime.h"
#include "services/profile/PlayerUpdate.h"
#include "services/text/Translation.h"

namespace Wavebreak {
namespace {

constexpr int kPlainDays = 6;
constexpr int kLastStandardDay = 3;
constexpr int kLastWeaponDay = 6;
/// The effect marks the day to come only while the streak is still short of the last tile.
constexpr int kLastStreakWithEffect = 5;
constexpr float kCountdownSeconds = 10;
constexpr Color kReceivedGrey{0.5f, 0.5f, 0.5f, 1};
constexpr float kFade = 0.5f;

}  // namespace

// Takes the number of the day being claimed, so 3 gives a standard case, 4 a weapon case and 7 a
// premium one.
CaseType DailyWindow::CaseForStreak(int streak) {
    if (streak <= kLastStandardDay) return CaseType::Standart;
    if (streak <= kLastWeaponDay) return CaseType::Weapon;
    return CaseType::Premium;
}

void DailyWindow::OnCreate() {
    if (Button* back = _backButton.Get())
        back->onClick.AddListener([this] {
            Tap();
            Owner().SetActive(false);
        });
}

void DailyWindow::OnEnable() {
    Fill();
}

void DailyWindow::OnDisable() {
    StopRoutine(_countdownRoutine);
    SetShown(_activeVfx, false);
    for (const Tile& tile : tiles)
        if (Button* button = tile.button.Get()) button->onClick.RemoveAllListeners();
    // Fading multiplies the alpha, so each faded image is brightened exactly once and then
    // forgotten; a second pass would leave it too bright.
    for (const Ref<Image>& image : faded)
        if (Image* shown = image.Get()) ChangeAlphaImage(*shown, true);
    faded.clear();
}

void DailyWindow::ChangeAlphaImage(Image& image, bool isBackup) {
    // Halving and then doubling returns the original alpha, whatever it was, without storing it.
    image.color.a *= isBackup ? 1 / kFade : kFade;
}

void DailyWindow::EnableRewardVfx(const Ref<Object>& vfx) {
    SetShown(vfx, true);
    _activeVfx = vfx;
}

// Adds a handler without removing earlier ones; OnDisable clears them, so a tile does not gather
// several claims.
void DailyWindow::MakeClaimable(const Tile& tile) {
    if (Button* button = tile.button.Get()) button->onClick.AddListener([this] { GetReward(); });
    SetText(tile.status, Translate("Get"));
}

void DailyWindow::Fill() {
    if (tiles.empty()) return;
    for (const Tile& tile : tiles) {
        SetText(tile.status, "");
        if (Label* status = tile.status.Get()) status->color = kWhite;
    }
    // Stops short of the last tile, which stands for its own day and all later ones and is
    // labelled separately below.
    for (size_t i = 0; i + 1 < tiles.size(); ++i)
        SetText(tiles[i].day, fmt::format("{0} {1}", Translate("Day"), i + 1));
    SetText(tiles.back().day, fmt::format("{0} {1}+\n", Translate("Day"), tiles.size()) + Translate("OpensEveryTime"));
    const int streak = PlayerUpdate::DailyStreak();
    // With no claims yet the first tile is open at once, whatever the time since the last claim.
    if (streak == 0) {
        MakeClaimable(tiles.front());
        EnableRewardVfx(tiles.front().effect);
        return;
    }
    // Claimed tiles stop at six, so the last one stays current. A streak of 2 marks tiles 0 and 1
    // received and makes tile 2 current; a streak of 9 marks the first six and keeps tile 6.
    const size_t claimed = static_cast<size_t>(std::min(streak, kPlainDays));
    const Tile& current = tiles.at(std::min(claimed, tiles.size() - 1));
    if (streak <= kLastStreakWithEffect) EnableRewardVfx(current.effect);
    for (size_t i = 0; i < claimed; ++i) {
        SetText(tiles[i].status, Translate("Received"));
        if (Label* status = tiles[i].status.Get()) status->color = kReceivedGrey;
        if (Button* button = tiles[i].button.Get()) {
            if (Image* image = button->Get<Image>()) {
                ChangeAlphaImage(*image, false);
                faded.emplace_back(*image);
            }
        }
    }
    // Less than a full day since the last claim puts a countdown on the current tile instead of a
    // claim handler.
    if (PlayerUpdate::DailyTimeSpan < std::chrono::days(1)) {
        StopRoutine(_countdownRoutine);
        _countdownRoutine = StartRoutine(DailyCountdown(current.status));
    } else {
        MakeClaimable(current);
    }
}

// Loops until it is stopped from outside, as OnDisable does. The label reference is taken by value
// so that the suspended routine keeps its own copy.
Routine DailyWindow::DailyCountdown(Ref<Label> needText) {
    while (true) {
        SetText(needText, ServerTime::FormatRestOfDay(PlayerUpdate::DailyTimeSpan));
        co_await WaitForSeconds{kCountdownSeconds};
    }
}

void DailyWindow::GetReward() {
    OpenCaseManager* opener = _openCasePage.Get();
    if (!opener) return;
    SetShown(_menuPage, false);
    Owner().SetActive(false);
    opener->Owner().SetActive(true);
    // Both old values are read before they are overwritten, since the refusal callback needs them
    // to undo the claim.
    const int streak = PlayerUpdate::DailyStreak();
    const std::string lastClaim = PlayerUpdate::DailyDatetime();
    PlayerUpdate::SetDailyStreak(streak + 1);
    Log::Info("NEW STREAK = {}", streak + 1);
    PlayerUpdate::SetDailyDatetime(ServerTime::Format(Requests::DateTimeFromNet - std::chrono::minutes(1)));
    // The day being claimed picks the case: a streak of 3 before the claim opens the day 4 weapon
    // case.
    opener->DailyCaseOpen(CaseForStreak(streak + 1), [streak, lastClaim] {
        PlayerUpdate::SetDailyStreak(streak);
        PlayerUpdate::SetDailyDatetime(lastClaim);
    });
}

}  // namespace Wavebreak

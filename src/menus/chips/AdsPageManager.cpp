/*
 * Runs a board of reward tiles backed by per-tile counters in the preferences. A finished video
 * raises the counter of the chosen tile and refills the board; a tile found at its goal is paid
 * out, its counter is cleared and the board is filled again. Opening the page goes through the
 * same fill, so a payout still owed from a refused request is tried again then.
 */
#include "menus/chips/AdsPageManager.h"

#include <fmt/format.h>
#include <cmath>

#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/widgets/Button.h"
#include "menus/pages/PageHeader.h"
#include "platform/Device.h"
#include "services/Utils.h"
#include "services/client/Requests.h"
#include "services/overlays/ModalWindow.h"
#include "services/profile/BalanceCalculations.h"
#include "services/profile/PlayerUpdate.h"
#include "services/profile/PreferenceStore.h"
#include "services/text/Translation.h"

namespace Wavebreak {
namespace {

/// The base reward of the first four levels; later levels follow the balance formula.
constexpr std::array<int, 4> kEarlyBases{100, 125, 150, 175};
// Multiples of the level's base reward, in tile order.
constexpr std::array<float, AdsPageManager::kTiles> kTileFactors{1, 3.125f, 6.35f, 13, 17, 30};

// Ids count from 0 but the stored keys from 1: tile 0 is kept under "ADS1".
std::string AdsKey(int id) {
    return "ADS" + std::to_string(id + 1);
}

}  // namespace

std::array<int, AdsPageManager::kTiles> AdsPageManager::Rewards(int gameLevel) {
    // Levels below 1 also go to the balance formula, which keeps the array index within range.
    const bool early = gameLevel >= 1 && gameLevel <= static_cast<int>(kEarlyBases.size());
    const int base =
        early ? kEarlyBases[static_cast<size_t>(gameLevel - 1)] : BalanceCalculations::GetAdsMultiply(gameLevel);
    std::array<int, kTiles> rewards{};
    // At level 1 the base is 100, so the second tile gives 312.5, which the default rounding to
    // even turns into 312; the last gives 3000.
    for (size_t i = 0; i < rewards.size(); ++i)
        rewards[i] = static_cast<int>(std::nearbyint(static_cast<float>(base) * kTileFactors[i]));
    return rewards;
}

int AdsPageManager::Ads(int id) {
    return id >= 0 && id < kTiles ? Preferences().GetInt(AdsKey(id)) : 0;
}

void AdsPageManager::SetAds(int id, int value) {
    if (id >= 0 && id < kTiles) Preferences().SetInt(AdsKey(id), value);
}

void AdsPageManager::OnCreate() {
    for (int id = 0; id < kTiles; ++id)
        if (!Preferences().HasKey(AdsKey(id))) SetAds(id, 0);
    if (Button* close = _closeButton.Get()) close->onClick.AddListener(SwitchTo(Owner(), _menuWindow));
    if (Button* promo = _promocodeButton.Get()) promo->onClick.AddListener(ShowOver(_promocodeWindow));
    if (Button* toggle = _toggleButton.Get()) toggle->onClick.AddListener(SwitchTo(Owner(), _donateWindow));
}

void AdsPageManager::OnEnable() {
    FillBoard();
    CheckVewcasc();
}

// Shows or hides the toggle's parent, not just the button. On an iPhone, or for a value other than
// 0 and 1, its state is left alone.
void AdsPageManager::CheckVewcasc() {
    Button* toggle = _toggleButton.Get();
    if (Device::IsIPhone() || !toggle || !toggle->Owner().Parent()) return;
    const int vewcasc = PlayerUpdate::Vewcasc();
    if (vewcasc == 0 || vewcasc == 1) toggle->Owner().Parent()->SetActive(vewcasc == 1);
}

void AdsPageManager::FillBoard() {
    _rewards = Rewards(PlayerUpdate::GameLvl);
    for (size_t i = 0; i < tiles.size() && i < _rewards.size(); ++i) {
        const Tile& tile = tiles[i];
        SetText(tile.reward, Utils::FormatNumber(_rewards[i]) + kChipIcon);
        if (Button* button = tile.button.Get()) {
            // The board is refilled many times in a page's life; without clearing, one tap would
            // start a video for every earlier fill.
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener([this, i] { ShowAd(static_cast<int>(i)); });
        }
        const int count = Ads(static_cast<int>(i));
        // Paying out changes this tile's count, so the board is drawn afresh and this pass stops.
        // The nested fill covers the remaining tiles, and handles another tile that is due in the
        // same way.
        if (count >= _needCount[i]) {
            PayOut(i, _rewards[i]);
            FillBoard();
            return;
        }
        ShowProgress(i);
    }
}

void AdsPageManager::ShowProgress(size_t tile) {
    SetText(tiles[tile].progress, fmt::format("{0}/{1}{2}", Ads(static_cast<int>(tile)), _needCount[tile], kChipIcon));
}

// Asks the backend for the chips and clears the count without waiting for the answer. The clearing
// is what ends the recursion in FillBoard, since each tile needs at least one video.
void AdsPageManager::PayOut(size_t tile, int reward) {
    const int id = static_cast<int>(tile);
    const int watched = Ads(id);
    const auto paid = [reward] {
        if (ModalWindow::Instance)
            ModalWindow::Instance->Enable(Translate("Received") + fmt::format(" {0}{1}", reward, kChipIcon),
                                          Translate("Ok"));
    };
    // The videos stay counted until the chips are granted; the tile pays out at the next chance.
    const auto refused = [self = Ref<AdsPageManager>(this), tile, watched] {
        // The stored count is restored even if the page no longer exists; the label is redrawn
        // only when it does.
        SetAds(static_cast<int>(tile), watched);
        if (AdsPageManager* page = self.Get()) page->ShowProgress(tile);
    };
    Requests::ChangeParam(PlayerUpdate::MONEY, reward, paid, true, refused);
    SetAds(id, 0);
}

void AdsPageManager::ShowAd(int id) {
    Tap();
    currentAdId = id;
    video.Show([this] {
        // The count is saved before the refill, because FillBoard reads it back from the
        // preferences to decide on a payout.
        SetAds(currentAdId, Ads(currentAdId) + 1);
        FillBoard();
    });
}

}  // namespace Wavebreak

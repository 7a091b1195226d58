/*
 * Shows one skin at a time and lets the player choose or buy it. SelectSkin is the centre: it
 * loads the skin's row into _currentSkinData, then refreshes the buy area, bonuses, highlight,
 * model and perk from it. The buttons work from that row through ShownSkin, so it has to be
 * current before any of them is handled. A purchase runs from BuyButton through
 * Requests::CheckMoney to Buy, and its outcome comes back through callbacks. The one-shot flag
 * oneBtn lets a base skin be shown although its second version is owned.
 */
#include "menus/shops/SkinsManager.h"

#include <fmt/format.h>
#include <array>
#include <cmath>

#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/widgets/Button.h"
#include "menus/pages/PageHeader.h"
#include "services/Utils.h"
#include "services/client/Requests.h"
#include "services/profile/PlayerUpdate.h"
#include "services/sound/UiSoundManager.h"
#include "services/text/Translation.h"

namespace Wavebreak {
namespace {

constexpr int kSecondVersion = 13;
constexpr int kLastBaseSkin = 12;
constexpr int kLastSecondVersion = 25;
constexpr int kVormakTile = 13;
constexpr int kModelsChild = 1;
constexpr Color kHighlight{42 / 255.0f, 171 / 255.0f, 171 / 255.0f, 1};
constexpr Color kResting{24 / 255.0f, 28 / 255.0f, 29 / 255.0f, 1};

// clang-format off
constexpr std::array<const char*, kSkinCount> kPerkKeys{
    "", "", "TVManPerk", "PlungerManPerk", "", "LargeSpeakerManPerk", "LargeTVManPerk", "CameraWomanPerk",
    "SpeakerWomanPerk", "TVWomanPerk", "SpeakerTitanPerk", "TVTitanPerk", "CameraTitanPerk",
    "FastRunningPerk", "KnifeSpeakerPerk", "FastRunningPerk", "FlyPerk", "FlyPerk", "FastRunningPerk", "InvisPerk",
    "FastRunningPerk", "FlyPerk", "FlyPerk", "FlyPerk", "InvisPerk", "FlyPerk", "VormakPerk",
};
// clang-format on

void Tint(const Ref<Image>& image, Color color) {
    if (Image* shown = image.Get()) shown->color = color;
}

// The colour goes to the Image on the button's own object; a missing button or image is passed
// over.
void Tint(const Ref<Button>& button, Color color) {
    if (Button* shown = button.Get())
        if (Image* image = shown->Get<Image>()) image->color = color;
}

}  // namespace

void ShowUnlockLevel(const Ref<Label>& label, int openLvl) {
    SetText(label, fmt::format("{0} {1} {2}", Translate("LvlForShop1"), openLvl, Translate("LvlForShop2")));
}

// Tiles 0 to 12 match their skin numbers, but tile 13 stands for Skin::Vormak and not for skin 13,
// which is the second version of skin 0.
int SkinsManager::TileSkin(int tile) {
    return tile == kVormakTile ? static_cast<int>(Skin::Vormak) : tile;
}

const char* SkinsManager::PerkKey(int skin) {
    return skin >= 0 && skin < kSkinCount ? kPerkKeys[static_cast<size_t>(skin)] : "";
}

int SkinsManager::BonusPercent(float multiplier) {
    return static_cast<int>(std::nearbyint(multiplier * 100 - 100));
}

void SkinsManager::OnCreate() {
    // The models are collected in child order, and ShowModel uses the skin number as the index, so
    // reordering the children would show the wrong hero. Without a second child under the camera
    // the list stays empty.
    if (Object* camera = _camera.Get(); camera && camera->ChildCount() > kModelsChild) {
        const Object& models = camera->Child(kModelsChild);
        for (size_t i = 0; i < models.ChildCount(); ++i) _skinObjects.emplace_back(models.Child(i));
    }
    const auto wire = [](const Ref<Button>& button, std::function<void()> click) {
        if (Button* wired = button.Get()) wired->onClick.AddListener(std::move(click));
    };
    wire(_closeButton, [this] { EnableWindow(_menuWindow); });
    wire(_gunsButton, [this] { EnableWindow(_gunsShopWindow); });
    wire(_moneyBtn, [this] { EnableWindow(_purchasesWindow); });
    wire(_buyButton, [this] { BuyButton(); });
    wire(_oneLvlBtn, [this] {
        if (ShownSkin() - kSecondVersion < 0) return;
        // Without the flag SelectSkin would jump straight back to the second version when the
        // player owns it. From skin 17 this leads to skin 4 and stays there.
        oneBtn = true;
        SelectSkin(ShownSkin() - kSecondVersion);
    });
    wire(_twoLvlBtn, [this] {
        // The bound makes the button do nothing on a second version: from 12 it leads to 25, from
        // 13 it would be 26, which is another hero.
        if (ShownSkin() + kSecondVersion <= kLastSecondVersion) SelectSkin(ShownSkin() + kSecondVersion);
    });
}

void SkinsManager::EnableWindow(const Ref<Object>& window) {
    SwitchPage(Owner(), window);
}

void SkinsManager::OnEnable() {
    SetShown(_camera, true);
    for (size_t i = 0; i < tileLocks.size(); ++i) {
        // The tile number has to pass through TileSkin first, so that the last tile is locked by
        // the level of its own skin. The lock depends on the level alone, not on ownership.
        const int openLvl = SkinsShopData::skinsData.at(static_cast<size_t>(TileSkin(static_cast<int>(i)))).openLvl;
        Label* lock = tileLocks[i].Get();
        if (!lock) continue;
        lock->Owner().SetActive(PlayerUpdate::GameLvl < openLvl);
        if (PlayerUpdate::GameLvl < openLvl) ShowUnlockLevel(tileLocks[i], openLvl);
    }
    UpdateMoney();
    SelectSkin(PlayerUpdate::SelectedSkin());
}

void SkinsManager::OnDisable() {
    SetShown(_camera, false);
}

void SkinsManager::UpdateMoney() {
    ShowMoney(_moneyText);
}

// Numbers outside the table are ignored and leave the page as it is.
void SkinsManager::SelectSkin(int skinIndex) {
    if (skinIndex < 0 || skinIndex >= kSkinCount) return;
    // This must come before the jump below, because the level-two button's handler works out its
    // target from ShownSkin.
    _currentSkinData = SkinsShopData::skinsData[static_cast<size_t>(skinIndex)];
    if (UiSoundManager::Instance) UiSoundManager::Instance->PlaySkinChangeSound();
    const Skin skin = static_cast<Skin>(skinIndex);
    // A base skin gives way to its second version when that is owned. Picking 4 with 17 owned
    // invokes the button's handler, which calls SelectSkin(17); as 17 is above the last base skin,
    // the jump happens only once. The limit also keeps skin 13 from being paired with 26.
    if (skinIndex <= kLastBaseSkin && !oneBtn && PlayerUpdate::Owns(static_cast<Skin>(skinIndex + kSecondVersion))) {
        if (Button* two = _twoLvlBtn.Get()) two->onClick.Invoke();
        return;
    }
    // The flag holds for one selection only, so the next tile picked can jump to its second
    // version again.
    oneBtn = false;
    ShowBuyArea(skinIndex, PlayerUpdate::Owns(skin));
    ShowBonuses();
    Highlight(skinIndex);
    ShowModel(skinIndex);
    const std::string perk = PerkKey(skinIndex);
    SetText(_perkText, perk.empty() ? std::string() : Translate(perk));
}

void SkinsManager::ShowBuyArea(int skinIndex, bool owned) {
    Object* container = _buyBtnContainer.Get();
    if (!container || container->ChildCount() < 2) return;
    Object& button = container->Child(0);
    Object& lock = container->Child(1);
    // An owned skin is never locked, even if the player's level is below its unlock level.
    const bool locked = !owned && PlayerUpdate::GameLvl < _currentSkinData.openLvl;
    button.SetActive(!locked);
    lock.SetActive(locked);
    if (locked) {
        ShowUnlockLevel(_lockText, _currentSkinData.openLvl);
    } else if (owned) {
        SetText(_buyText, Translate(skinIndex == PlayerUpdate::SelectedSkin() ? "SelectedBtn" : "SelectBtn"));
    } else {
        SetText(_buyText, Translate("BuyBtn") + " " + Utils::FormatNumber(_currentSkinData.cost) + kChipIcon);
    }
}

void SkinsManager::ShowBonuses() {
    const auto show = [](const Ref<Label>& label, const Ref<Object>& row, float multiplier) {
        // A bonus that rounds to 0 percent hides its row and empties its label.
        const int percent = BonusPercent(multiplier);
        SetText(label, percent != 0 ? fmt::format("+{0}%", percent) : std::string());
        SetShown(row, percent != 0);
    };
    show(_healthBonus, _healthRow, _currentSkinData.healthMultiplier);
    show(_damageBonus, _damageRow, _currentSkinData.damageMultiplier);
}

void SkinsManager::Highlight(int skinIndex) {
    Tint(_currentGlow, kResting);
    const bool levelTwo = skinIndex > kLastBaseSkin && skinIndex <= kLastSecondVersion;
    // A second version lights the tile of its base skin, so 20 lights tile 7, and skin 26 lights
    // tile 13. If the tile list is too short, the former tile keeps the highlight.
    const int tile = skinIndex <= kLastBaseSkin ? skinIndex : levelTwo ? skinIndex - kSecondVersion : kVormakTile;
    if (tile < static_cast<int>(tiles.size())) _currentGlow = tiles[static_cast<size_t>(tile)];
    // Skin 26 has no second version, so both level buttons are hidden for it.
    const bool levels = skinIndex <= kLastSecondVersion;
    if (Button* one = _oneLvlBtn.Get()) one->Owner().SetActive(levels);
    if (Button* two = _twoLvlBtn.Get()) two->Owner().SetActive(levels);
    Tint(levelTwo ? _twoLvlBtn : _oneLvlBtn, kHighlight);
    Tint(levelTwo ? _oneLvlBtn : _twoLvlBtn, kWhite);
    Tint(_currentGlow, kHighlight);
}

void SkinsManager::ShowModel(int skinIndex) {
    // The former model is hidden before the index is checked, so a skin without a model leaves
    // none on show.
    SetShown(_selectedSkin, false);
    if (skinIndex >= static_cast<int>(_skinObjects.size())) return;
    _selectedSkin = _skinObjects[static_cast<size_t>(skinIndex)];
    SetShown(_selectedSkin, true);
}

void SkinsManager::BuyButton() {
    if (PlayerUpdate::Owns(static_cast<Skin>(ShownSkin()))) {
        PlayerUpdate::SetSelectedSkin(ShownSkin());
        // Choosing an owned base skin must not jump to its owned second version, which would then
        // be shown in place of the skin just chosen.
        oneBtn = true;
        SelectSkin(ShownSkin());
        return;
    }
    Requests::CheckMoney([self = Ref<SkinsManager>(this)] {
        if (SkinsManager* shop = self.Get()) shop->Buy();
    });
}

void SkinsManager::Buy() {
    const SkinsShopData::SkinsData row = _currentSkinData;
    if (PlayerUpdate::Money >= row.cost && PlayerUpdate::GameLvl >= row.openLvl) {
        if (UiSoundManager::Instance) UiSoundManager::Instance->PlayBuySound();
        // The callbacks keep the number of the skin being bought, as the player may have moved to
        // another by the time they run.
        const int skin = static_cast<int>(row.skin);
        const auto granted = [self = Ref<SkinsManager>(this), skin] {
            // Only an owned skin is ever the player's choice.
            PlayerUpdate::SetSelectedSkin(skin);
            if (SkinsManager* shop = self.Get()) {
                shop->UpdateMoney();
                shop->oneBtn = true;
                shop->SelectSkin(skin);
            }
        };
        const auto refused = [self = Ref<SkinsManager>(this)] {
            if (SkinsManager* shop = self.Get()) shop->UpdateMoney();
        };
        // `amount` carries the skin's number here, not a quantity. The choice is saved even if the
        // shop is gone by then; only the page updates need it alive.
        Requests::Purchase({.price = row.cost,
                            .key = PlayerUpdate::HAVE_SKIN,
                            .amount = skin,
                            .onGranted = granted,
                            .onFailure = refused});
    } else if (PlayerUpdate::Vewcasc() == 1) {
        EnableWindow(_purchasesWindow);
    }
}

}  // namespace Wavebreak

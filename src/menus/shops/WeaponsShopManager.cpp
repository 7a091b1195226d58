/*
 * Shows one gun at a time with its price or unlock level and sells it for chips. OnEnable
 * refreshes the locks and starts at gun 0; SelectGun then decides between the owned, locked and
 * purchasable views and moves the highlight and the model. For a gun not yet owned it keeps a copy
 * of the table row in _currentGunData, which Buy reads once Requests::CheckMoney calls back. The
 * outcome of a purchase leads back into SelectGun.
 */
#include "menus/shops/WeaponsShopManager.h"

#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/widgets/Button.h"
#include "menus/pages/PageHeader.h"
#include "menus/shops/SkinsManager.h"
#include "services/Utils.h"
#include "services/client/Requests.h"
#include "services/profile/PlayerUpdate.h"
#include "services/sound/UiSoundManager.h"
#include "services/text/Translation.h"

namespace Wavebreak {
namespace {

// The gun models sit under the camera's third child, so OnCreate needs more than two children
// before it collects them.
constexpr int kModelsChild = 2;
constexpr Color kHighlight{1, 156 / 255.0f, 3 / 255.0f, 1};
constexpr Color kResting{24 / 255.0f, 28 / 255.0f, 29 / 255.0f, 1};

}  // namespace

void WeaponsShopManager::OnCreate() {
    _shopData = Get<WeaponShopData>();
    if (Object* camera = _camera.Get(); camera && camera->ChildCount() > kModelsChild) {
        const Object& models = camera->Child(kModelsChild);
        // Child order becomes the gun number that SelectGun uses as its index, so the models must
        // stay in that order.
        for (size_t i = 0; i < models.ChildCount(); ++i) _weaponObjects.emplace_back(models.Child(i));
    }
    if (Button* close = _closeButton.Get()) close->onClick.AddListener(SwitchTo(Owner(), _menuWindow));
    if (Button* skins = _skinsButton.Get()) skins->onClick.AddListener(SwitchTo(Owner(), _skinsWindow));
    if (Button* money = _moneyBtn.Get()) money->onClick.AddListener(SwitchTo(Owner(), _purchasesWindow));
    if (Button* buy = _buyButton.Get()) buy->onClick.AddListener([this] { BuyButton(); });
}

// Searches by the row's own weapon value, not by its position, and returns null when there is no
// table or no match. The pointer leads into the table itself, which is why SelectGun copies the
// row it wants to keep.
const WeaponShopData::WeaponData* WeaponsShopManager::RowOf(int weaponIndex) const {
    if (!_shopData) return nullptr;
    for (const WeaponShopData::WeaponData& row : _shopData->weaponData)
        if (static_cast<int>(row.weapon) == weaponIndex) return &row;
    return nullptr;
}

void WeaponsShopManager::OnEnable() {
    SetShown(_camera, true);
    // Here locks and rows are paired by position, so label 3 shows the level of row 3. The loop
    // ends with the shorter list, and does not run without a table.
    for (size_t i = 0; i < tileLocks.size() && _shopData && i < _shopData->weaponData.size(); ++i) {
        const int openLvl = _shopData->weaponData[i].openLvl;
        Label* lock = tileLocks[i].Get();
        if (!lock) continue;
        lock->Owner().SetActive(PlayerUpdate::GameLvl < openLvl);
        if (PlayerUpdate::GameLvl < openLvl) ShowUnlockLevel(tileLocks[i], openLvl);
    }
    UpdateMoney();
    SelectGun(0);
}

void WeaponsShopManager::OnDisable() {
    SetShown(_camera, false);
}

void WeaponsShopManager::UpdateMoney() {
    ShowMoney(_moneyText);
}

void WeaponsShopManager::SelectGun(int weaponIndex) {
    if (UiSoundManager::Instance) UiSoundManager::Instance->PlayWeaponChangeSound();
    // Buy's callbacks compare this number with the gun they were sent for.
    shownGun = weaponIndex;
    Object* container = _buyBtnContainer.Get();
    // An owned gun has nothing to buy or unlock, so both the buy button and the notice go.
    if (PlayerUpdate::Owns(static_cast<WeaponType>(weaponIndex))) {
        if (Button* buy = _buyButton.Get()) buy->Owner().SetActive(false);
        if (container && container->ChildCount() > 1) container->Child(1).SetActive(false);
    } else if (const WeaponShopData::WeaponData* row = RowOf(weaponIndex); row && container) {
        _currentGunData = *row;
        // The level itself is enough: with an unlock level of 5, a player at 5 sees the price and
        // one at 4 the notice.
        const bool locked = PlayerUpdate::GameLvl < row->openLvl;
        container->Child(0).SetActive(!locked);
        container->Child(1).SetActive(locked);
        if (locked) {
            ShowUnlockLevel(_lockText, row->openLvl);
        } else {
            SetText(_buyText, Translate("BuyBtn") + " " + Utils::FormatNumber(row->cost) + kChipIcon);
        }
    }
    // The old highlight is cleared before the index is checked, so a gun without a tile leaves
    // none lit. The model below follows the same order.
    if (Image* glow = _currentGlow.Get()) glow->color = kResting;
    if (weaponIndex >= 0 && weaponIndex < static_cast<int>(tiles.size())) {
        _currentGlow = tiles[static_cast<size_t>(weaponIndex)];
        if (Image* glow = _currentGlow.Get()) glow->color = kHighlight;
    }
    SetShown(_selectedWeapon, false);
    if (weaponIndex >= 0 && weaponIndex < static_cast<int>(_weaponObjects.size())) {
        _selectedWeapon = _weaponObjects[static_cast<size_t>(weaponIndex)];
        SetShown(_selectedWeapon, true);
    }
}

void WeaponsShopManager::BuyButton() {
    // The Ref is looked up when the callback runs, so a shop that is gone by then buys nothing.
    Requests::CheckMoney([self = Ref<WeaponsShopManager>(this)] {
        if (WeaponsShopManager* shop = self.Get()) shop->Buy();
    });
}

void WeaponsShopManager::Buy() {
    const WeaponShopData::WeaponData row = _currentGunData;
    // Chips and level are both checked again here, and having exactly the price is enough. If
    // either falls short, the purchases page opens only when Vewcasc() returns 1; otherwise
    // nothing happens.
    if (PlayerUpdate::Money >= row.cost && PlayerUpdate::GameLvl >= row.openLvl) {
        if (UiSoundManager::Instance) UiSoundManager::Instance->PlayBuySound();
        const Ref<WeaponsShopManager> self(this);
        const int gun = static_cast<int>(row.weapon);
        // A refused gun is offered again.
        const auto settle = [self, gun] {
            if (WeaponsShopManager* shop = self.Get()) {
                shop->UpdateMoney();
                if (shop->ShownGun() == gun) shop->SelectGun(gun);
            }
        };
        // As in the skins shop, `amount` is the number of the item and not a count.
        Requests::Purchase({.price = row.cost,
                            .key = PlayerUpdate::HAVE_GUN,
                            .amount = gun,
                            .onGranted = settle,
                            .onFailure = settle});
        // The button goes once the request is handed over, so a quick second tap cannot order the
        // same gun again.
        if (Button* buy = _buyButton.Get()) buy->Owner().SetActive(false);
    } else if (PlayerUpdate::Vewcasc() == 1) {
        SwitchPage(Owner(), _purchasesWindow);
    }
}

}  // namespace Wavebreak

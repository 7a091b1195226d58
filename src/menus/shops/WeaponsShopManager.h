#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "platform/Namespace.h"
#include "services/profile/WeaponShopData.h"

namespace Engine {
class Button;
class Image;
class Label;
}  // namespace Engine

namespace Wavebreak {

/// The weapons shop: one gun model at a time under the shop's own camera, sold for chips from its unlock level
/// on. Owned guns join the profile's list, from which a level drops one beside the hero. The catalogue is the
/// `WeaponShopData` on the same object.
class WeaponsShopManager : public Component {
public:
    /// The shop's view; its child 2 holds the gun models, index = gun id.
    Ref<Object> _camera;
    Ref<Button> _closeButton;
    Ref<Object> _menuWindow;
    Ref<Button> _skinsButton;
    Ref<Object> _skinsWindow;
    Ref<Button> _moneyBtn;
    Ref<Object> _purchasesWindow;
    /// Child 0 of `_buyBtnContainer` itself.
    Ref<Button> _buyButton;
    Ref<Label> _buyText, _moneyText;
    /// Child 0 the buy button, child 1 the unlock notice with its label.
    Ref<Object> _buyBtnContainer;
    Ref<Label> _lockText;
    /// One tile a gun: its image (the highlight) and a child 1 unlock label.
    std::vector<Ref<Image>> tiles;
    std::vector<Ref<Label>> tileLocks;

    void SelectGun(int weaponIndex);
    void BuyButton();
    void Buy();
    void UpdateMoney();
    int ShownGun() const { return shownGun; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    const WeaponShopData::WeaponData* RowOf(int weaponIndex) const;

    WeaponShopData* _shopData = nullptr;
    WeaponShopData::WeaponData _currentGunData{};
    Ref<Image> _currentGlow;
    Ref<Object> _selectedWeapon;
    std::vector<Ref<Object>> _weaponObjects;
    int shownGun = 0;
};

}  // namespace Wavebreak

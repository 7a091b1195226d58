#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "platform/Namespace.h"
#include "services/profile/SkinsShopData.h"

namespace Engine {
class Button;
class Image;
class Label;
}  // namespace Engine

namespace Wavebreak {

/// The skins shop: one hero model at a time under the shop's own camera, with its price or unlock level, its health
/// and damage bonus and its perk. An owned skin is selected, another bought for chips; it becomes the player's
/// once the backend has granted it. Fourteen tiles stand for the base skins 0 to 12 and skin 26; the two level
/// buttons switch a base skin and its second version, skin + 13.
class SkinsManager : public Component {
public:
    /// The shop's view; its child 1 holds the 27 hero models in skin order.
    Ref<Object> _camera;
    Ref<Button> _closeButton;
    Ref<Object> _menuWindow;
    Ref<Button> _gunsButton;
    Ref<Object> _gunsShopWindow;
    Ref<Button> _moneyBtn;
    Ref<Object> _purchasesWindow;
    Ref<Button> _buyButton;
    Ref<Label> _buyText, _moneyText;
    /// Child 0 the select-or-buy button, child 1 the unlock notice with its label.
    Ref<Object> _buyBtnContainer;
    Ref<Label> _lockText;
    /// The health and damage bonus labels and their rows.
    Ref<Label> _healthBonus, _damageBonus;
    Ref<Object> _healthRow, _damageRow;
    /// Fourteen tiles; each an image (its highlight) with a child 1 unlock label.
    std::vector<Ref<Image>> tiles;
    std::vector<Ref<Label>> tileLocks;
    Ref<Label> _perkText;
    Ref<Button> _oneLvlBtn, _twoLvlBtn;

    /// The skin a tile stands for: 0 to 12, and 26 for the last.
    static int TileSkin(int tile);
    /// The translation key of a skin's perk; empty where it has none.
    static const char* PerkKey(int skin);
    /// A bonus as shown: the multiplier less one, in whole percent with halves to even.
    static int BonusPercent(float multiplier);

    void SelectSkin(int skinIndex);
    void BuyButton();
    void Buy();
    void UpdateMoney();
    int ShownSkin() const { return static_cast<int>(_currentSkinData.skin); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void EnableWindow(const Ref<Object>& window);
    void ShowBuyArea(int skinIndex, bool owned);
    void ShowBonuses();
    void Highlight(int skinIndex);
    void ShowModel(int skinIndex);

    bool oneBtn = false;
    SkinsShopData::SkinsData _currentSkinData = SkinsShopData::skinsData[0];
    Ref<Image> _currentGlow;
    Ref<Object> _selectedSkin;
    std::vector<Ref<Object>> _skinObjects;
};

/// Writes the unlock notice, "From level N on", into a label.
void ShowUnlockLevel(const Ref<Label>& label, int openLvl);

}  // namespace Wavebreak

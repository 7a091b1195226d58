#pragma once

#include <array>
#include <functional>

#include "engine/scene/Component.h"
#include "menus/cases/PrizeTables.h"
#include "menus/pages/PageHeader.h"
#include "services/RewardedVideo.h"

namespace Engine {
class Button;
}

namespace Wavebreak {

class RouletteSpin;

/// The open-case page. A found case opens after a number of rewarded videos (3, 6 or 9 by type); a daily case at
/// once. Opening spends the case, sends the prize, spins the strip for 11 s and shows the prize page. When the
/// backend refuses the prize the case and the videos are given back, the spin stops and the page is left; the
/// backend client says why.
class OpenCaseManager : public Component {
public:
    static constexpr const char* STANDART_CASE_ADS = "StandartCaseAds";
    static constexpr const char* WEAPON_CASE_ADS = "WeaponCaseAds";
    static constexpr const char* PREMIUM_CASE_ADS = "PremiumCaseAds";
    /// Game seconds from the start of a spin to the prize page.
    static constexpr float kSpinWaitSeconds = 11;

    Ref<Object> _casePage, _winItemPage, _purchasesWindow;
    /// Where a daily case returns to when its prize cannot be granted.
    Ref<Object> _menuPage;
    Ref<Button> _moneyBtn, _rollBtn, _backButton;
    PageHeader header;
    Ref<Label> _availableText;
    Ref<Object> _notifyTextObj;
    /// Moves the strip while enabled.
    Ref<RouletteSpin> _animator;
    /// Builds an empty cell under the strip: child 0 an image, child 1 a hidden glow, child 2 a label.
    std::function<Object&(Object& strip)> _itemTemplate;
    Ref<Object> _itemsParent;
    PrizeSprites sprites;
    Sprite _ticketSprite;

    CaseType _type = CaseType::Standart;
    std::array<int, kCaseTypeCount> needCount{3, 6, 9};

    static int CaseAds(CaseType type);
    static void SetCaseAds(CaseType type, int value);

    void Fill();
    void FillRoulette();
    void OpenCase(bool isDaily);
    /// Opens a case of the day at once. `undo` gives the claim back if the prize cannot be granted.
    void DailyCaseOpen(CaseType type, std::function<void()> undo);
    void ShowAd();

    const RouletteItem& Prize() const { return _item; }
    const PrizeTables& Tables() const { return tables; }
    bool IsSpinning() const { return spinning; }

private:
    void OnCreate() override;
    void OnEnable() override;

    void WireLeaving();
    void ToggleRollBtn(bool isOpen, int currentAd, int needAd);
    void ShowAvailable();
    void SpendCase(CaseType type);
    void SendPrize();
    void GiveBack();
    void StopSpin();
    Object& AddCell(const RouletteItem& item);
    Routine OpenWinCasePage();

    PrizeTables tables;
    RouletteItem _item;
    RewardedVideo video;
    /// How to give back what opening spent, should the prize be refused.
    std::function<void()> undoOpening;
    bool spinning = false;
    bool granted = false;
    bool openedDaily = false;
    RoutineHandle winRoutine;
};

}  // namespace Wavebreak

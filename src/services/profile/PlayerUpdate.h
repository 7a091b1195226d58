#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "platform/Namespace.h"
#include "services/client/ServerTime.h"
#include "services/profile/Progress.h"
#include "services/profile/Skin.h"
#include "services/profile/WeaponType.h"

namespace Engine {
class Button;
class Label;
class Slider;
}  // namespace Engine

namespace Wavebreak {

/// What the profile panel asks of the menu around it. Implemented by a component on the same object.
class IMenuWindows {
public:
    virtual ~IMenuWindows() = default;

    virtual void EnablePurchaseWindow() = 0;
    virtual void ShowCommunityInvitation() = 0;
};

/// The static half holds the player's profile and the device's preferences. The component drives the menu's
/// profile panel: level, chips, the two upgrades and the daily reward's badge.
class PlayerUpdate : public Component {
public:
    // Profile keys, as the backend knows them.
    static constexpr const char* LVL_HEALTH = "LVL_HEALTH";
    static constexpr const char* LVL_DAMAGE = "LVL_DAMAGE";
    static constexpr const char* LVL_GAME = "LVL_GAME";
    static constexpr const char* CURRENT_EXP = "CURRENT_EXP";
    static constexpr const char* MONEY = "MONEY";
    static constexpr const char* HAVE_GUN = "HAVE_GUN";
    static constexpr const char* HAVE_SKIN = "HAVE_SKIN";
    static constexpr const char* HAVE_PASS = "HAVE_PASS";

    // The profile: a copy of the backend's, which only the reply handlers of Requests write.
    static inline int HealthLvl = 0;
    static inline int DamageLvl = 0;
    static inline int GameLvl = 0;
    static inline int CurrentExp = 0;
    static inline int Money = 0;
    static inline std::optional<std::string> HaveGun;    ///< WeaponType numbers joined by commas.
    static inline std::optional<std::string> HaveSkins;  ///< Skin numbers joined by commas.
    static inline bool IsGuest = false;
    static inline bool IsHavePass = false;

    static bool IsProfileLoaded() { return HaveGun && HaveSkins; }

    /// In the order of the lists, less any piece that is no known id.
    static std::vector<WeaponType> OwnedGuns();
    static std::vector<Skin> OwnedSkins();
    static bool Owns(WeaponType gun);
    static bool Owns(Skin skin);

    /// Back to the state at process start.
    static void ClearProfile();

    /// Where no profile has been loaded (a level started without the menu), a new player's stands in: the three
    /// levels at 1, nothing gathered, the first gun and the first skin.
    static void UseNewPlayerProfileUnlessLoaded();

    // Preference keys.
    static constexpr const char* SELECTED_SKIN = "SELECTED_SKIN";
    static constexpr const char* KEY_SOUNDS = "SOUNDS";
    static constexpr const char* SELECTED_QUALITY = "QUALITY";
    static constexpr const char* NEED_TUTORIAL = "NEED_TUTORIAL";
    static constexpr const char* NEED_TELEGRAM = "NEED_TELEGRAM";
    static constexpr const char* VEWCASC = "VEWCASC";
    static constexpr const char* STANDART_CASE = "STANDART_CASE";
    static constexpr const char* WEAPON_CASE = "WEAPON_CASE";
    static constexpr const char* PREMIUM_CASE = "PREMIUM_CASE";
    static constexpr const char* DAILY_STREAK = "DAILY_STREAK";
    static constexpr const char* DAILY_DATETIME = "DAILY_DATETIME";

    /// Always a Skin's number: anything else in the store counts as 0.
    static int SelectedSkin();
    static void SetSelectedSkin(int value);
    /// Effect volume, 0 to 100.
    static float Sounds();
    static void SetSounds(float value);
    /// 0 to 3.
    static int SelectedQuality();
    static void SetSelectedQuality(int value);
    static int NeedTutorial();
    static void SetNeedTutorial(int value);
    static int NeedTelegram();
    static void SetNeedTelegram(int value);
    /// 1 while the installed version is the store's; only then are chips offered for money.
    static int Vewcasc();
    static void SetVewcasc(int value);
    static int StandartCase();
    static void SetStandartCase(int value);
    static int WeaponCase();
    static void SetWeaponCase(int value);
    static int PremiumCase();
    static void SetPremiumCase(int value);
    static int UnopenedCases() { return StandartCase() + WeaponCase() + PremiumCase(); }
    static int DailyStreak();
    static void SetDailyStreak(int value);
    /// The last daily claim, in the form of ServerTime::Format.
    static std::string DailyDatetime();
    static void SetDailyDatetime(const std::string& value);

    /// The backend's time since the last daily claim.
    static inline TimeSpan DailyTimeSpan{};

    /// Writes the default of every missing preference.
    static void StartFill();

    Ref<Label> _healthLvlText, _healthCostText, _healthPercentText;
    Ref<Button> _healthBuyBtn;
    Ref<Label> _damageLvlText, _damageCostText, _damagePercentText;
    Ref<Button> _damageBuyBtn;
    Ref<Label> _moneyText, _lvlText, _expText;
    Ref<Slider> _expSlider;
    Ref<Label> _caseCountText, _dailyText;
    Ref<Object> _dailyNotify;

    /// Refreshes the panel, and sends a level-up when the experience covers one.
    void UpdateMenuData();
    void CalcDailyReward();

    void BuyHealthUpgrageBtn();
    void BuyDamageUpgrageBtn();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void ShowLevel();
    void ShowUpgrades();
    static void SendLevelUp(Progress::LevelProgress reached);
    Routine DailyCountdown();

    void BuyHealthUpgrage();
    void BuyDamageUpgrage();
    void BuyUpgrade(const char* key, int level);
    void DisableTimeout();

    /// One level-up at a time: a second refresh before the replies would send it again.
    static inline bool levelUpInFlight = false;

    bool _timeout = false;
    RoutineHandle _dailyCountdown;
};

}  // namespace Wavebreak

/*
 * Reads and writes the device's preferences through whichever store is in use. Nothing is cached
 * here, so a getter sees the latest write, and installing another store changes what the getters
 * return. Setters pass their value on unchecked, and of the getters only SelectedSkin corrects
 * what it reads. StartFill supplies defaults for most keys and belongs before the first read that
 * relies on them.
 */
#include "services/profile/PlayerUpdate.h"
#include "services/profile/PreferenceStore.h"

namespace Wavebreak {
namespace {

constexpr float kFullVolume = 100;
constexpr int kDefaultQuality = 1;

void FillInt(const char* key, int value) {
    if (!Preferences().HasKey(key)) Preferences().SetInt(key, value);
}

// Asks whether the key exists, not whether its value is zero, so a volume the player turned down
// to 0 is not put back to 100.
void FillFloat(const char* key, float value) {
    if (!Preferences().HasKey(key)) Preferences().SetFloat(key, value);
}

}  // namespace

int PlayerUpdate::SelectedSkin() {
    // Checked on reading because the setter takes any number: 26 is the last skin, while 27 or -1
    // reads as 0.
    const int skin = Preferences().GetInt(SELECTED_SKIN);
    return skin >= 0 && skin < kSkinCount ? skin : 0;
}
void PlayerUpdate::SetSelectedSkin(int value) {
    Preferences().SetInt(SELECTED_SKIN, value);
}

float PlayerUpdate::Sounds() {
    return Preferences().GetFloat(KEY_SOUNDS);
}
void PlayerUpdate::SetSounds(float value) {
    Preferences().SetFloat(KEY_SOUNDS, value);
}

int PlayerUpdate::SelectedQuality() {
    return Preferences().GetInt(SELECTED_QUALITY);
}
void PlayerUpdate::SetSelectedQuality(int value) {
    Preferences().SetInt(SELECTED_QUALITY, value);
}

int PlayerUpdate::NeedTutorial() {
    return Preferences().GetInt(NEED_TUTORIAL);
}
void PlayerUpdate::SetNeedTutorial(int value) {
    Preferences().SetInt(NEED_TUTORIAL, value);
}

int PlayerUpdate::NeedTelegram() {
    return Preferences().GetInt(NEED_TELEGRAM);
}
void PlayerUpdate::SetNeedTelegram(int value) {
    Preferences().SetInt(NEED_TELEGRAM, value);
}

// StartFill gives this key no default. In the memory store it reads as 0 until it is set, and
// BuyUpgrade then opens no purchase window.
int PlayerUpdate::Vewcasc() {
    return Preferences().GetInt(VEWCASC);
}
void PlayerUpdate::SetVewcasc(int value) {
    Preferences().SetInt(VEWCASC, value);
}

int PlayerUpdate::StandartCase() {
    return Preferences().GetInt(STANDART_CASE);
}
void PlayerUpdate::SetStandartCase(int value) {
    Preferences().SetInt(STANDART_CASE, value);
}

int PlayerUpdate::WeaponCase() {
    return Preferences().GetInt(WEAPON_CASE);
}
void PlayerUpdate::SetWeaponCase(int value) {
    Preferences().SetInt(WEAPON_CASE, value);
}

int PlayerUpdate::PremiumCase() {
    return Preferences().GetInt(PREMIUM_CASE);
}
void PlayerUpdate::SetPremiumCase(int value) {
    Preferences().SetInt(PREMIUM_CASE, value);
}

int PlayerUpdate::DailyStreak() {
    return Preferences().GetInt(DAILY_STREAK);
}
void PlayerUpdate::SetDailyStreak(int value) {
    Preferences().SetInt(DAILY_STREAK, value);
}

// This key has no default either. That fits the default streak of 0, with which CheckDaily returns
// before it parses the text.
std::string PlayerUpdate::DailyDatetime() {
    return Preferences().GetString(DAILY_DATETIME);
}
void PlayerUpdate::SetDailyDatetime(const std::string& value) {
    Preferences().SetString(DAILY_DATETIME, value);
}

void PlayerUpdate::StartFill() {
    FillInt(SELECTED_SKIN, 0);
    FillFloat(KEY_SOUNDS, kFullVolume);
    FillInt(SELECTED_QUALITY, kDefaultQuality);
    FillInt(NEED_TUTORIAL, 1);
    // OnStart looks for exactly 1, so a fresh device gets the community invitation.
    FillInt(NEED_TELEGRAM, 1);
    FillInt(STANDART_CASE, 0);
    FillInt(WEAPON_CASE, 0);
    FillInt(PREMIUM_CASE, 0);
    FillInt(DAILY_STREAK, 0);
}

}  // namespace Wavebreak

/*
 * Loads the stored settings into the page's controls and writes each change straight back.
 * OnCreate wires the controls, OnStart fills in the language and the two volumes, and OnEnable
 * refreshes the quality. The volume handlers ignore everything until OnStart has set `ready`, so
 * filling the sliders is not taken for a player's change.
 */
#include "menus/settings/SettingsManager.h"

#include <array>

#include "engine/render/RenderSettings.h"
#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Slider.h"
#include "menus/pages/PageHeader.h"
#include "services/profile/PlayerUpdate.h"
#include "services/profile/PreferenceStore.h"
#include "services/sound/MusicManager.h"
#include "services/text/Translation.h"

namespace Wavebreak {
namespace {

constexpr std::array<const char*, 4> kQualityKeys{"VeryLow", "Low", "Medium", "High"};
constexpr int kQualitySteps = static_cast<int>(kQualityKeys.size());
/// Stored volumes run to 100, the sliders to 10.
constexpr float kSliderScale = 10;
constexpr Color kChosenText{0.16470589f, 0.67058825f, 0.67058825f, 1};

}  // namespace

SettingsManager::eLanguage SettingsManager::ParseLanguage(const std::string& stored) {
    return stored == "RU" ? eLanguage::RU : eLanguage::EN;
}

// The inverse of ParseLanguage: it yields the strings that method reads, so a stored choice
// survives the round trip.
const char* SettingsManager::LanguageName(eLanguage language) {
    return language == eLanguage::RU ? "RU" : "EN";
}

// A step past either end lands on the opposite end: 3 + 1 gives 0, and 0 - 1 gives 3. It is no
// modulo, so an out-of-range stored 9 with a step of 0 also gives 0.
int SettingsManager::StepQuality(int current, int value) {
    const int stepped = current + value;
    if (stepped >= kQualitySteps) return 0;
    if (stepped < 0) return kQualitySteps - 1;
    return stepped;
}

// The clamp keeps the index within the table, so at() cannot throw whatever number comes in.
const char* SettingsManager::QualityKey(int quality) {
    return kQualityKeys.at(static_cast<size_t>(std::clamp(quality, 0, kQualitySteps - 1)));
}

void SettingsManager::OnCreate() {
    if (Button* close = _closeButton.Get()) close->onClick.AddListener(SwitchTo(Owner(), _menuWindow));
    if (Button* en = _enButton.button.Get()) en->onClick.AddListener([this] { ChangeLanguage(eLanguage::EN); });
    if (Button* ru = _ruButton.button.Get()) ru->onClick.AddListener([this] { ChangeLanguage(eLanguage::RU); });
    if (Slider* music = _musicSlider.Get()) music->onChanged.AddListener([this](float v) { MusicVolumeChange(v); });
    if (Slider* sound = _soundSlider.Get()) sound->onChanged.AddListener([this](float v) { SoundVolumeChange(v); });
    if (Button* next = _nextGraphics.Get()) next->onClick.AddListener([this] { ChangeQuality(1); });
    if (Button* previous = _previusGraphics.Get()) previous->onClick.AddListener([this] { ChangeQuality(-1); });
}

void SettingsManager::OnStart() {
    // This also writes the parsed language back, so a missing or unknown stored value is replaced
    // by "EN".
    ChangeLanguage(ParseLanguage(Preferences().GetString(Translation::KEY_LANGUAGE)));
    if (Slider* music = _musicSlider.Get())
        music->SetValue(Preferences().GetFloat(MusicManager::KEY_MUSIC) / kSliderScale);
    if (Slider* sound = _soundSlider.Get()) sound->SetValue(PlayerUpdate::Sounds() / kSliderScale);
    // Set last, after both sliders have their values; any earlier, SetValue could set off the tap
    // sound and store the volumes again.
    ready = true;
}

void SettingsManager::OnEnable() {
    // A step of 0 keeps a valid quality, but still writes its translated name and applies it to
    // the render settings.
    ChangeQuality(0);
}

void SettingsManager::ShowLanguage(const LanguageButton& button, bool chosen) {
    if (Label* label = button.label.Get()) label->color = chosen ? kChosenText : kWhite;
    SetShown(button.marker, chosen);
}

void SettingsManager::ChangeLanguage(eLanguage lang) {
    Tap();
    ShowLanguage(_enButton, lang == eLanguage::EN);
    ShowLanguage(_ruButton, lang == eLanguage::RU);
    // The language must be stored before the page is switched off and on below, since that is when
    // the texts are translated again.
    Preferences().SetString(Translation::KEY_LANGUAGE, LanguageName(lang));
    // Shown again, the page's texts translate themselves into the new language.
    if (Owner().ActiveSelf()) {
        Owner().SetActive(false);
        Owner().SetActive(true);
    }
}

void SettingsManager::ChangeQuality(int value) {
    const int quality = StepQuality(PlayerUpdate::SelectedQuality(), value);
    SetText(_graphicsText, Translate(QualityKey(quality)));
    PlayerUpdate::SetSelectedQuality(quality);
    RenderSettings::Current().quality = quality;
}

void SettingsManager::MusicVolumeChange(float value) {
    if (!ready) return;
    Tap();
    // The slider's 7 goes out as 70. Without a music manager the value is passed to nobody.
    if (MusicManager::Instance) MusicManager::Instance->ChangeMusicVolume(value * kSliderScale);
}

void SettingsManager::SoundVolumeChange(float value) {
    if (!ready) return;
    Tap();
    PlayerUpdate::SetSounds(value * kSliderScale);
}

}  // namespace Wavebreak

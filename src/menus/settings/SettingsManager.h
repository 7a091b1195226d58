#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "platform/Namespace.h"

namespace Engine {
class Button;
class Label;
class Slider;
}  // namespace Engine

namespace Wavebreak {

/// The settings page: the interface language, the music and sound volumes, and the graphics quality in four steps
/// that wrap around. Every choice is applied at once and kept. The sliders show a tenth of the stored volumes.
class SettingsManager : public Component {
public:
    enum class eLanguage { EN, RU };
    /// A language button: its text and the marker shown while it is chosen.
    struct LanguageButton {
        Ref<Button> button;
        Ref<Label> label;
        Ref<Object> marker;
    };

    Ref<Button> _closeButton;
    LanguageButton _enButton, _ruButton;
    Ref<Slider> _musicSlider, _soundSlider;
    Ref<Object> _menuWindow;
    Ref<Button> _previusGraphics, _nextGraphics;
    Ref<Label> _graphicsText;

    /// "RU" is Russian; anything else, a missing or unknown value too, is English.
    static eLanguage ParseLanguage(const std::string& stored);
    static const char* LanguageName(eLanguage language);
    /// The quality step `value` away from `current`, wrapping around the four.
    static int StepQuality(int current, int value);
    static const char* QualityKey(int quality);

    void ChangeLanguage(eLanguage lang);
    void ChangeQuality(int value);
    void MusicVolumeChange(float value);
    void SoundVolumeChange(float value);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void ShowLanguage(const LanguageButton& button, bool chosen);

    /// Keeps the sliders' own changes on the first frame from counting as the player's.
    bool ready = false;
};

}  // namespace Wavebreak

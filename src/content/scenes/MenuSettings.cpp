/*
 * Builds the settings dialog: a column of rows for language, music, sound and graphics quality.
 * The controls are stored in a SettingsManager added to the settings object, and no listeners or
 * starting values are set here. The settings entry of the pages must already hold its object,
 * because the screen and the manager are both put on it.
 */
#include "content/scenes/MenuBuild.h"
#include "engine/scene/Object.h"
#include "menus/settings/SettingsManager.h"

namespace Wavebreak::MenuBuild {
namespace {

constexpr Vec2 kPanel{1240, 880};
constexpr Vec2 kRow{1080, 140};
constexpr Vec2 kLanguageButton{360, 132};
constexpr Vec2 kSlider{620, 56};
constexpr float kArrowSize = 132;
constexpr float kRowIcon = 80;
constexpr int kVolumeSteps = 10;
constexpr Vec2 kLeftText{0, 0.5f};

Widget AddRow(Widget column, const char* name, const char* key, Sprite icon) {
    Widget row = column.Group(name).Sized(kRow);
    row.Picture("Icon", std::move(icon), kRowIcon, Palette::kTeal).At(Anchor::kLeft);
    row.Text("Caption", Tr(key), FontSize::kBody).At(Anchor::kLeft, {100, 0}, {300, 80}).Align(kLeftText);
    return row;
}

// The offset x counts from the row's right edge, so the buttons are placed from right to left: 0
// for the first, then -360 - 30 = -390 for the second.
SettingsManager::LanguageButton AddLanguage(Widget row, const char* name, const char* caption, float x) {
    Widget button = row.TextButton(name, caption, Palette::kCard).At(Anchor::kRight, {x, 0}, kLanguageButton);
    SettingsManager::LanguageButton made{.button = button.Get<Button>(), .label = button.Child(0).Get<Label>()};
    // Starts hidden on both buttons, so neither language looks chosen until a marker is shown.
    made.marker = button.Picture("Marker", Icons::Check(), 44, Palette::kTeal).At(Anchor::kRight, {-16, 0}).Hidden();
    return made;
}

}  // namespace

void AddSettingsPage(MenuPages& pages) {
    Widget panel = Widget::Screen(*pages.settings.Get(), SortOrder::kPages).Dialog("SettingsPanel", kPanel);
    panel.Title("Settings", Palette::kSlate);
    SettingsManager& settings = pages.settings.Get()->Add<SettingsManager>();
    settings._closeButton = panel.CloseButton().Get<Button>();
    settings._menuWindow = pages.menu;
    // Four rows of 140 with gaps of 40 need 680 of the 710 that the insets leave in height.
    Widget column = panel.Column("Rows", 40).Stretch(Edges{60, 60, 60, 110});

    Widget language = AddRow(column, "Language", "Language", Icons::Globe());
    settings._ruButton = AddLanguage(language, "RuBtn", "Русский", 0);
    settings._enButton = AddLanguage(language, "EnBtn", "English", -kLanguageButton.x - 30);

    Widget music = AddRow(column, "Music", "Music", Icons::Music());
    settings._musicSlider = music.NumberSlider("MusicSlider", 0, kVolumeSteps).At(Anchor::kRight, {-20, 0}, kSlider);
    Widget sound = AddRow(column, "Sound", "Sound", Icons::Speaker());
    settings._soundSlider = sound.NumberSlider("SoundSlider", 0, kVolumeSteps).At(Anchor::kRight, {-20, 0}, kSlider);

    Widget graphics = AddRow(column, "Graphics", "Graphics", Icons::Display());
    settings._nextGraphics =
        graphics.IconButton("NextGraphicsBtn", Icons::Next()).At(Anchor::kRight, {0, 0}, {kArrowSize, kArrowSize});
    settings._graphicsText = graphics.Text("Quality", {}, FontSize::kButton)
                                 .At(Anchor::kRight, {-kArrowSize - 10, 0}, {500, 90})
                                 .Get<Label>();
    // The selector is laid out from the right: next arrow 0 to 132, text 142 to 642, then this
    // arrow from 652, which leaves gaps of 10.
    settings._previusGraphics = graphics.IconButton("PreviousGraphicsBtn", Icons::Back())
                                    .At(Anchor::kRight, {-kArrowSize - 520, 0}, {kArrowSize, kArrowSize});
}

}  // namespace Wavebreak::MenuBuild

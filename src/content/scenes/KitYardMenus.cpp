// The kit yard's pause, options and game-over menus, filled into the HUD root's records.
#include <array>

#include "content/scenes/KitYard.h"
#include "content/theme/Icons.h"
#include "content/theme/Widget.h"
#include "engine/scene/Object.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollView.h"
#include "kit/hud/UIManager.h"

namespace Wavebreak {
namespace {

using Halvorn::Brask::Scripts::UIManager;
using SettingsButton = Halvorn::Brask::Scripts::UIHelper::GameOptions::SettingsButton;

// Panels must hold their columns: three pause buttons of 110 with two gaps of 24 take 378 of the
// 560.
constexpr Vec2 kPauseSize{620, 560}, kOverSize{620, 600}, kOptionsSize{1180, 760};
constexpr Vec2 kButtonSize{420, 110}, kChoiceSize{230, 90}, kResolutionSize{300, 80};
constexpr Vec2 kResolutionListSize{340, 420};
constexpr Vec2 kRowSize{740, 100};
constexpr float kGap = 24;

struct Choice {
    const char* caption;
    int value;
};
constexpr std::array kQualities{Choice{"Low", 0}, Choice{"Medium", 1}, Choice{"High", 2}};
/// Frames a second; 0 leaves the rate uncapped at the fixed target.
constexpr std::array kFrameRates{Choice{"30 fps", 30}, Choice{"60 fps", 60}, Choice{"No cap", 0}};

// The name serves as the caption too, so renaming the object changes what the player reads.
Widget Button(Widget column, const char* name, Color color, Vec2 size = kButtonSize) {
    return column.TextButton(name, name, color).Sized(size);
}

void BuildPause(Widget screen, UIManager& hud) {
    Widget panel = screen.Dialog("PauseMenu", kPauseSize);
    panel.Title("Paused");
    Widget column = panel.Column("Buttons", kGap);
    auto& record = hud.SinglePlayerGame.SinglePlayerGamePause;
    // The dialog call returns the inner panel, while its parent is the whole menu. The parent is
    // what gets recorded and hidden, so that everything belonging to the menu shows and hides
    // together.
    record.MainObject = panel.Parent();
    record.Resume = Button(column, "Resume", Palette::kGreen);
    record.Options = Button(column, "Options", Palette::kBlue);
    record.Exit = Button(column, "Exit", Palette::kRed);
    panel.Parent().Hidden();
}

void BuildGameOver(Widget screen, UIManager& hud) {
    Widget panel = screen.Dialog("GameOverMenu", kOverSize);
    panel.Title("Game over", Palette::kRed);
    AddPlayersList(panel);
    // The large inset leaves room for the players' list. Of the panel's 600, 340 remain, and the
    // two buttons with their gap need 244.
    Widget column = panel.Column("Buttons", kGap).Stretch(Edges{40, 40, 40, 220});
    auto& record = hud.SinglePlayerGame.SinglePlayerGameGameOver;
    record.MainObject = panel.Parent();
    record.Restart = Button(column, "Restart", Palette::kGreen);
    record.Exit = Button(column, "Exit", Palette::kRed);
    panel.Parent().Hidden();
}

// Used for both the placeholder and the template, so the two look alike. The caption is empty
// because no resolution is known at this point.
Widget ResolutionButton(Widget parent) {
    return parent.TextButton("Resolution", "", Palette::kTeal).Sized(kResolutionSize);
}

// Makes one button per choice and stores its value in the field picked by `frameRates`: "60 fps"
// sets `frameRate` to 60 and leaves `qualitySettings` at its default. The returned entries keep
// the order of the table.
template <size_t N>
std::vector<SettingsButton> ChoiceRow(Widget row, const std::array<Choice, N>& choices, bool frameRates) {
    std::vector<SettingsButton> entries;
    for (const Choice& choice : choices) {
        SettingsButton entry;
        entry.button = row.TextButton(choice.caption, choice.caption, Palette::kTeal).Sized(kChoiceSize);
        (frameRates ? entry.frameRate : entry.qualitySettings) = choice.value;
        entries.push_back(entry);
    }
    return entries;
}

void BuildOptions(Widget screen, UIManager& hud) {
    Widget panel = screen.Dialog("OptionsMenu", kOptionsSize);
    panel.Title("Options");
    auto& options = hud.gameOptions;
    options.MainObject = panel.Parent();
    Widget choices = panel.Column("Choices", kGap).At(Anchor::kLeft, {40, 0}, {760, 560});
    // Three choices of 230 with two gaps of 24 take 738 of the row's 740, so a fourth choice or a
    // longer button needs a wider row.
    options.graphicsButtons = ChoiceRow(choices.Row("Quality", kGap).Sized(kRowSize), kQualities, false);
    options.frameRateButtons = ChoiceRow(choices.Row("Frame rate", kGap).Sized(kRowSize), kFrameRates, true);
    Widget modes = choices.Row("Window mode", kGap).Sized(kRowSize);
    options.fullscreenMode.button = modes.TextButton("Full screen", "Full screen", Palette::kPurple).Sized({330, 90});
    options.windowedMode.button = modes.TextButton("Windowed", "Windowed", Palette::kPurple).Sized({330, 90});
    options.frameRate = choices.Text("Frame rate label", "", FontSize::kBody).Sized({600, 60});
    // The scroll list call returns its innermost content. Two steps up reach the list's own root,
    // which is the part that has to be placed in the panel.
    Widget list =
        panel.ScrollList("Resolutions", kResolutionListSize, 12).Parent().Parent().At(Anchor::kRight, {-40, 20});
    // Back down the same two levels to the content, where the buttons belong.
    Widget content = list.Child(0).Child(0);
    options.resolutionsScrollRect = list;
    options.resolutionButtonPlaceholder.button = ResolutionButton(content);
    // The builder captures nothing, so it can run long after this function has returned. It gives
    // the new root a rectangle first, then stretches the button over it.
    options.resolutionButtonTemplate = {"Resolution", [](Object& root) {
                                            root.Add<UiRect>().size = kResolutionSize;
                                            ResolutionButton(Widget(root)).Stretch();
                                        }};
    options.back = panel.IconButton("Back", Icons::Back(), Palette::kOrange).At(Anchor::kBottomLeft, {30, 30});
    panel.Parent().Hidden();
}

}  // namespace

// Each menu fills its own record and ends hidden, so nothing shows until one of them is opened.
void AddKitMenus(Widget screen, UIManager& hud) {
    BuildPause(screen, hud);
    BuildOptions(screen, hud);
    BuildGameOver(screen, hud);
}

}  // namespace Wavebreak

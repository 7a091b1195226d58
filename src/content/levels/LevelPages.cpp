/*
 * Builds the pause, win, lose, revive and tutorial pages under one root object. Each builder lays
 * out its widgets first, then adds the page's manager component and hands it references to the
 * buttons and labels it drives. The root is inactive during all of this and is switched on once
 * every reference is set. Texts of the dialogs go through the text table by key, while the
 * tutorial carries its own texts in both languages.
 */
#include "content/levels/LevelPages.h"

#include <string>

#include "content/levels/TutorialTexts.h"
#include "content/theme/Surfaces.h"
#include "content/theme/Theme.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/widgets/Toggle.h"
#include "platform/Device.h"
#include "world/pages/LosePageManager.h"
#include "world/pages/Pause.h"
#include "world/pages/RebornPageManager.h"
#include "world/pages/TutorialManager.h"
#include "world/pages/WinPageManager.h"

namespace Wavebreak::LevelBuild {
namespace {

constexpr Vec2 kPauseDialog{860, 540};
constexpr Vec2 kResultDialog{1040, 660};
constexpr Vec2 kTutorialPanel{1500, 820};
constexpr Vec2 kWideButton{520, 140};
// The text starts 136 in from the row's left edge, the icon's 96 plus a gap of 40, which leaves
// 1084 of the 1220 for words.
constexpr Vec2 kLine{1220, 130};
constexpr float kLineIcon = 96;
/// Two buttons side by side on a result dialog, and half the distance between their middles.
constexpr Vec2 kPairButton{440, 140};
// With buttons 440 wide, middles 500 apart leave a gap of 60. Each outer edge lies 470 from the
// centre, inside the dialog's half width of 520.
constexpr float kButtonsApart = 250;

void AddPause(Widget screen, Button* pauseButton) {
    Widget panel = screen.Dialog("PausePage", kPauseDialog);
    panel.Title("Paused");
    Widget buttons = panel.Column("Buttons", 40).Stretch(Edges{60, 80, 60, 130});
    Widget continueBtn = buttons.TextButton("ContinueBtn", Tr("Continue"), Icons::Play(), Palette::kGreen);
    continueBtn.Sized(kWideButton).Shortcut(Key::Escape);
    Widget menuBtn = buttons.TextButton("MenuBtn", Tr("ToMenu"), Icons::Home(), Palette::kBlue).Sized(kWideButton);
    // The component sits on the dialog's parent, not on the panel, as the managers of the result
    // and revive pages do. The pause button belongs to the HUD and may be null if the HUD lookup
    // failed.
    Pause& pause = panel.Parent().Add<Pause>();
    pause._pauseBtn = pauseButton;
    pause._continueBtn = continueBtn.Get<Button>();
    pause._menuBtn = menuBtn.Get<Button>();
}

/// A run's last page: a heading ribbon, a big picture, the line of what the run brought and the way to the menu.
template <class Page>
void AddResult(Widget screen, const char* name, const char* title, Sprite picture, Color accent) {
    Widget panel = screen.Dialog(name, kResultDialog);
    panel.Title(title, accent);
    panel.Picture("Picture", std::move(picture), 200, accent).At(Anchor::kTop, {0, -90});
    Widget line = panel.Text("Text", {}, FontSize::kHeading).At(Anchor::kCentre, {0, -40}, {920, 110});
    // Lets the text written into the label later show the chip picture within the line; the label
    // itself starts empty.
    line.Get<Label>().inlineSprites = {Pictures::Chip()};
    Widget menuBtn = panel.TextButton("MenuBtn", Tr("ToMenu"), Icons::Home(), Palette::kGreen)
                         .At(Anchor::kBottom, {0, 56}, kWideButton)
                         .Shortcut(Key::Return);
    Page& page = panel.Parent().Add<Page>();
    page._gettedText = line.Get<Label>();
    page._menuBtn = menuBtn.Get<Button>();
    panel.Parent().Hidden();
}

/// The first death's page: the money so far, a revive for a video whose button drains as the offer runs out, and
/// the way on to the menu.
void AddReborn(Widget screen) {
    Widget panel = screen.Dialog("RebornPage", kResultDialog);
    panel.Title("SecondChance", Palette::kTeal);
    panel.Picture("Picture", Icons::Heart(), 200, Palette::kRed).At(Anchor::kTop, {0, -90});
    Widget line = panel.Text("Text", {}, FontSize::kHeading).At(Anchor::kCentre, {0, -40}, {920, 110});
    line.Get<Label>().inlineSprites = {Pictures::Chip()};
    // A sunken key behind the revive button shows how much of the offer has run out.
    panel.Fill("RebornWell", Palette::kWell, Surfaces::Key()).At(Anchor::kBottom, {-kButtonsApart, 56}, kPairButton);
    Widget revive = panel.TextButton("RebornBtn", Tr("Revive"), Icons::Video(), Palette::kGreen)
                        .At(Anchor::kBottom, {-kButtonsApart, 56}, kPairButton)
                        .Shortcut(Key::Return);
    // A horizontal fill lets the image be drawn in part, uncovering the well behind it. The well
    // must therefore keep the same anchor, offset and size as this button, and be added before it.
    revive.Get<Image>().fill = Image::Fill::Horizontal;
    Widget leave = panel.TextButton("ContinueBtn", Tr("Continue"), Icons::Next(), Palette::kBlue)
                       .At(Anchor::kBottom, {kButtonsApart, 56}, kPairButton)
                       .Shortcut(Key::Escape);
    RebornPageManager& page = panel.Parent().Add<RebornPageManager>();
    page._rebornBtn = revive.Get<Button>();
    page._continueBtn = leave.Get<Button>();
    page._gettedText = line.Get<Label>();
    panel.Parent().Hidden();
}

// What the tutorial manager needs from one page. `box` stays empty on a first page, which has no
// check box.
struct TutorialParts {
    Ref<Object> page;
    Ref<Button> button;
    Ref<Toggle> box;
};

// `last` picks the second row of icons, the green button and the check box; `boxCaption` is read
// only when it is true.
TutorialParts AddTutorialPage(Widget tutorial, const TutorialPage& text, const std::string& name, bool last,
                              const std::string& buttonName, std::string_view boxCaption) {
    // The table holds functions rather than sprites, so an icon is made only when a row asks for
    // it. `last` serves as the index, false being 0 and true 1, and the three columns match the
    // three lines of a page.
    static const std::array<std::array<Sprite (*)(), 3>, 2> kIcons{
        {{Icons::Run, Icons::Eye, Icons::Crosshair}, {Icons::Gun, Icons::Flag, Icons::Trophy}}};
    Widget panel = tutorial.Panel(name).Sized(kTutorialPanel);
    panel.Text("Heading", std::string(text.heading), FontSize::kHeading).At(Anchor::kTop, {0, -40}, {1300, 90});
    Widget lines = panel.Column("Lines", 24).Stretch(Edges{80, 180, 80, 150});
    for (size_t i = 0; i < text.lines.size(); ++i) {
        Widget row = lines.Group("Line" + std::to_string(i)).Sized(kLine);
        row.Picture("Icon", kIcons[last][i](), kLineIcon, Palette::kTeal).At(Anchor::kLeft);
        row.Text("Text", std::string(text.lines[i]), FontSize::kBody)
            .Stretch(Edges{kLineIcon + 40, 0, 0, 0})
            .Align(Anchor::kLeft);
    }
    TutorialParts parts{.page = panel.Owner()};
    // The caption is passed as it stands, not through Tr, because each page is already written in
    // its own language.
    Widget button = panel.TextButton(buttonName, std::string(text.next), last ? Palette::kGreen : Palette::kBlue)
                        .At(Anchor::kBottomRight, {-60, 50}, {420, 130})
                        .Shortcut(Key::Return);
    parts.button = button.Get<Button>();
    if (last) {
        Widget box = panel.CheckBox("NeverAgain", std::string(boxCaption)).At(Anchor::kBottomLeft, {70, 70});
        parts.box = box.Get<Toggle>();
    }
    return parts;
}

// Builds the pages of both languages; choosing between them is left to the manager.
void AddTutorial(Widget screen) {
    Widget tutorial = screen.Page("Tutorial");
    TutorialManager& manager = tutorial.Add<TutorialManager>();
    const auto pages = TutorialPages(Device::IsPhone());
    const auto boxes = NeverAgainCaptions();
    constexpr std::array<const char*, 2> kLanguages{"RU", "EN"};
    for (size_t language = 0; language < kLanguages.size(); ++language) {
        const std::string suffix = kLanguages[language];
        // Each language owns two neighbouring pages: language 1 reads pages[2] and pages[3], and
        // its objects are named Page1EN and Page2EN.
        const TutorialParts first =
            AddTutorialPage(tutorial, pages[language * 2], "Page1" + suffix, false, "NextBtn" + suffix, {});
        const TutorialParts second = AddTutorialPage(tutorial, pages[language * 2 + 1], "Page2" + suffix, true,
                                                     "OkBtn" + suffix, boxes[language]);
        // The page list grows by two per language, the button and check box lists by one. Language
        // 1 thus has its pages at 2 and 3 but its buttons and box at 1, so the push order must not
        // change.
        manager._pages.push_back(first.page);
        manager._pages.push_back(second.page);
        manager._nextBtns.push_back(first.button);
        manager._okBtns.push_back(second.button);
        manager._toggles.push_back(second.box);
    }
}

}  // namespace

void AddLevelPages(Scene& scene, Button* pauseButton) {
    Object& root = scene.CreateObject("Level Pages");
    // Kept inactive so that no page runs while its manager still lacks references.
    root.SetActive(false);
    Widget screen = Widget::Screen(root, SortOrder::kPages);
    AddPause(screen, pauseButton);
    AddResult<WinPageManager>(screen, "WinPage", "Victory", Pictures::Experience(), Palette::kGold);
    AddResult<LosePageManager>(screen, "LosePage", "Defeat", Icons::Skull(), Palette::kRed);
    AddReborn(screen);
    AddTutorial(screen);
    root.SetActive(true);
}

}  // namespace Wavebreak::LevelBuild

// Creation of the HUD root: the scope fills, its name, the input settings, what starts hidden, and the stored
// display choices.
#include "engine/core/Prefs.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/widgets/ScrollView.h"
#include "kit/Helper.h"
#include "kit/hud/DisplaySettings.h"
#include "kit/hud/UIManager.h"
#include "kit/input/ProjectSettings.h"
#include "kit/minimap/MinimapImages.h"
#include "kit/session/GameManager.h"
#include "platform/Device.h"

namespace Halvorn::Brask::Scripts {
namespace {

constexpr std::string_view kCloneSuffix = "(Clone)";

// Each search starts again at the front, so a match formed by joining the two remaining ends is
// removed too: "(Clo(Clone)ne)" ends up empty. The part must not be empty, because an empty match
// is found every time and the loop would not end.
void EraseAll(std::string& text, std::string_view part) {
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part)) text.erase(at, part.size());
}

}  // namespace

void UIManager::OnCreate() {
    // The interface needs no event system of its own: it reads the input devices by itself.
    MakeScopeFills();
    EraseAll(Owner().name, kCloneSuffix);
    projectSettings = ProjectSettings::Load();
    if (UIButtonsMainObject) UIButtonsMainObject->SetActive(false);
    if (grid) grid->Owner().SetActive(false);
    for (const Ref<Image>& marker : CharacterUI.hitMarkers)
        if (marker) marker->Owner().SetActive(false);
    // The resolution list has to be rebuilt before the stored choices are applied, since a stored
    // choice is an index into it.
    InstantiateResolutionButtons();
    UIHelper::ManageSettingsButtons(*this);
    ApplyStoredDisplayChoices();
    // A manager that is already assigned is kept; the scene is searched only when there is none.
    if (!gameManager) gameManager = Owner().OwnerScene().FindAnyOf<GameManager>(true);
    SetUpMinimap();
}

// The fills are created under the scope image's parent, so without an image or a parent nothing is
// made and the image is not hidden.
void UIManager::MakeScopeFills() {
    Image* scope = CharacterUI.aimPlaceholder.Get();
    Object* parent = scope ? scope->Owner().Parent() : nullptr;
    if (!parent) return;
    fillParentRect = parent->Get<UiRect>();
    UIHelper::CreateScopeFill("Left Scope Fill", *parent, leftScopeTextureFill, leftFillImageComponent);
    UIHelper::CreateScopeFill("Right Scope Fill", *parent, rightScopeTextureFill, rightFillImageComponent);
    scope->Owner().SetActive(false);
}

// Passing -1 asks for the stored value of each choice. Resolution goes before window mode, because
// the window mode step reads the resolution index that the earlier step has just stored. Phones
// take only the quality choice.
void UIManager::ApplyStoredDisplayChoices() {
    SetSettingsParameter(gameOptions.graphicsButtons, -1, "CurrentQualityButton", "quality");
    if (Wavebreak::Device::IsPhone()) return;
    SetSettingsParameter(gameOptions.resolutionButtons, -1, "CurrentResolutionButton", "resolution");
    SetSettingsParameter(gameOptions.frameRateButtons, -1, "CurrentFrameRateButton", "framerate");
    SetWindowMode("CurrentWindowModeButton", -1);
}

// Rebuilds the list from the offered resolutions, using one button as the model. Without that
// button the present list stays untouched.
void UIManager::InstantiateResolutionButtons() {
    UIHelper::GameOptions::SettingsButton& model = gameOptions.resolutionButtonPlaceholder;
    if (!model.button) return;
    // The model may itself be in the list. It is spared here because the copies below still need
    // its scene, its parent and perhaps the object itself.
    for (auto& entry : gameOptions.resolutionButtons)
        if (entry.button && entry.button != model.button) Destroy(entry.button->Owner());
    gameOptions.resolutionButtons.clear();
    model.button->Owner().SetActive(false);
    std::vector<std::string> labels;
    const std::vector<UIHelper::Resolution> offered = UIHelper::GetResolutions(labels);
    // Copies go into the scroll view's content if there is one, otherwise beside the model.
    Object* content = gameOptions.resolutionsScrollRect && gameOptions.resolutionsScrollRect->content
                          ? &gameOptions.resolutionsScrollRect->content->Owner()
                          : model.button->Owner().Parent();
    for (size_t i = 0; i < offered.size(); ++i) {
        Scene& scene = model.button->Owner().OwnerScene();
        const Template& build = gameOptions.resolutionButtonTemplate;
        Object& copy = build ? scene.Instantiate(build, Vec3{0}, kIdentity, content)
                             : scene.Instantiate(model.button->Owner(), content);
        // A copy of the model starts out hidden like the model, so it has to be switched on.
        copy.SetActive(true);
        UIHelper::GameOptions::SettingsButton entry;
        entry.button = copy.GetInChildren<Button>(true);
        entry.resolution = {offered[i].width, offered[i].height, 0};
        if (entry.button) entry.textPlaceholder = entry.button->Owner().GetInChildren<Label>(true);
        if (entry.textPlaceholder) entry.textPlaceholder->SetText(labels[i]);
        // An entry is added even if its copy holds no button, so position i here stays position i
        // in the offered list and stored indexes keep their meaning.
        gameOptions.resolutionButtons.push_back(entry);
    }
}

}  // namespace Halvorn::Brask::Scripts

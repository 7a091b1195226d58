#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Sprite.h"
#include "kit/Namespace.h"
#include "kit/hud/FieldWalk.h"

namespace Engine {
class Button;
class Image;
class Label;
class Object;
class ScrollView;
}  // namespace Engine

/// The records of the HUD root's menus: the single-player pause and game-over menus, the options menu with its
/// choice buttons, and a minimap blip. Each points at elements of the HUD template; any may be empty.
namespace Halvorn::Brask::Scripts::UIHelper {

/// The pause menu; the gamepad cursor starts on `currentSelectedButton`, else on `Resume`.
struct SinglePlayerGamePause {
    Ref<Object> MainObject;
    Ref<Button> Exit, Resume, Options;
    Ref<Button> currentSelectedButton;

    /// `Resume`, `Options`, `Exit`, empty ones included.
    std::vector<Ref<Button>> GetAllButtons() const { return {Resume, Options, Exit}; }
    void ActivateAll() { UIHelper::ActivateAll(*this); }
    void DisableAll() { UIHelper::DisableAll(*this); }
    template <class F>
    void Fields(F&& visit) {
        visit(MainObject), visit(Exit), visit(Resume), visit(Options), visit(currentSelectedButton);
    }
};

/// The game-over menu; the gamepad cursor starts on `Restart`.
struct SinglePlayerGameOver {
    Ref<Object> MainObject;
    Ref<Button> Restart, Exit;

    /// `Restart` and `Exit`, empty ones left out.
    std::vector<Ref<Button>> GetAllOptionButtons() const;
    void ActivateAll() { UIHelper::ActivateAll(*this); }
    void DisableAll() { UIHelper::DisableAll(*this); }
    template <class F>
    void Fields(F&& visit) {
        visit(MainObject), visit(Restart), visit(Exit);
    }
};

/// A display resolution; made resolution buttons carry width and height only.
struct Resolution {
    int width = 0, height = 0, refreshRate = 0;
};

/// The options menu: quality, resolution and frame-rate choices and the window mode. Its buttons store their
/// choice in the preferences through the HUD root, which applies the stored choices when it starts.
struct GameOptions {
    /// One choice button; an entry without a button is skipped everywhere.
    struct SettingsButton {
        Ref<Button> button;
        int indexNumber = 0;
        Resolution resolution;
        int qualitySettings = 0;
        int frameRate = 0;  ///< Frames per second; 0 or less asks for the fixed 100.
        Ref<Label> textPlaceholder;
        Color normColor{};
        Sprite normSprite;
    };

    Ref<Object> MainObject;
    Ref<Button> back;
    Ref<Button> resetGameData;  ///< Hidden with the menu and never shown.
    SettingsButton fullscreenMode, windowedMode;
    Ref<Label> frameRate;  ///< "{0} fps", written by the HUD root every frame.
    Ref<Button> currentSelectedSettingsButton;
    SettingsButton resolutionButtonPlaceholder;
    /// Builds one resolution button, a button with a label below it; without it the placeholder's object is copied,
    /// which only serves for elements that can be copied.
    Template resolutionButtonTemplate;
    Ref<ScrollView> resolutionsScrollRect;
    std::vector<SettingsButton> graphicsButtons, resolutionButtons, frameRateButtons;
    bool firstTimeMenuOpened = false;

    /// The gamepad's list: quality, resolution and frame-rate buttons, then full screen and windowed.
    std::vector<Ref<Button>> GetAllOptionButtons() const;
    void ActivateAll();
    void DisableAll();
};

/// One blip of the kit minimap: its picture and the arrows shown when its object is well above or below.
struct MinimapImage {
    Ref<Component> controller;  ///< The character a character blip belongs to.
    Ref<Image> image, upArrow, downArrow;
    bool isBlipComponent = false;
};

}  // namespace Halvorn::Brask::Scripts::UIHelper

#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "kit/HelperRecords.h"
#include "kit/Namespace.h"

namespace Engine {
class Camera;
}

namespace Halvorn::Brask::Scripts {

class CameraController;
class CharacterInventory;
class Controller;
class ProjectSettings;
class UIManager;

/// The kit's own session for a level that runs without the game: it finds or makes the HUD root, spawns the listed
/// characters at their zones (the first one controlled), pauses with a menu and options, shows a game-over menu
/// with restart and exit when the controlled character dies (or reloads the level a second later without one),
/// and carries the kit minimap's settings. The game's own levels hold none. Times are seconds.
class GameManager : public Component {
public:
    std::vector<Helper::CharacterInGameManager> Characters;
    Ref<UIManager> currentUIManager;
    int inspectorTab = 0;  ///< Not read in play.
    int CurrentCharacter = 0;
    int LastCharacter = 0;  ///< Not read in play.
    std::vector<Ref<Controller>> controllers;
    std::vector<Ref<CharacterInventory>> inventoryManager;
    std::vector<Ref<CameraController>> cameraController;
    bool gameStarted = false;
    bool isPause = false;
    bool isOptions = false;  ///< The options menu is open over the pause menu.
    ProjectSettings* projectSettings = nullptr;
    Helper::MinimapParameters minimapParameters;
    Ref<Camera> cameraForSwitching;  ///< Made at creation and kept hidden.
    Ref<Camera> defaultCamera;       ///< The scene's own camera, hidden at creation.

    /// Pauses or resumes; with `showUI` the pause menu shows while paused.
    void Pause(bool showUI);
    /// Goes between the pause menu and the options menu.
    void OptionsMenu();
    /// Hides the single-player menus, then shows "pause", "options" or "gameOver"; any other type only hides.
    void SwitchMenu(std::string_view type);
    /// Reloads the active scene.
    void RestartScene();
    void ExitGame();
    /// Switching between characters is not offered.
    void SwitchCharacter() {}

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void FindOrMakeHud();
    void MakeSwitchingCamera();
    void BindMenuButtons();
    void Spawn(size_t index);
    bool PausePressed() const;
    void RefreshMobileButtons();
    Controller* Current() const;
    Routine rotationTimeout();
    Routine ControllerPauseDelay();
    Routine FastRestart();
};

}  // namespace Halvorn::Brask::Scripts

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"
#include "kit/Namespace.h"
#include "kit/controller/CharacterPeers.h"
#include "kit/hud/CharacterUI.h"
#include "kit/hud/MenuRecords.h"
#include "kit/hud/MobileButtons.h"
#include "kit/hud/MultiplayerMenus.h"
#include "kit/input/HudSticks.h"
#include "kit/session/GameManager.h"
#include "kit/weapons/WeaponPeers.h"

namespace Engine {
class UiRect;
}

namespace Halvorn::Brask::Scripts {

/// The root of the kit's interface in a level scene, one per scene: placed in the scene, or made by the character
/// from the resource "UI Manager" when the scene has none. It holds the HUD record, the seventeen on-screen
/// buttons and the sticks, the options, pause and game-over menus, the scope fills and the minimap state. At
/// creation it prepares them and applies the stored display choices; every frame it fits the scope fills, counts
/// frames, follows the open menu and moves the gamepad cursor. The character drives it through `CharacterHud`.
///
/// The work lies in topic files: creation, the frame, display choices, menus and the gamepad, the character's side.
class UIManager : public CharacterHud, public HudSticks, public WeaponHud {
public:
    /// The name of the resource a character copies when its scene has no HUD root.
    static constexpr std::string_view kResourceName = "UI Manager";

    struct singlePlayerGame {
        UIHelper::SinglePlayerGamePause SinglePlayerGamePause;
        UIHelper::SinglePlayerGameOver SinglePlayerGameGameOver;
    };

    UIHelper::GameOptions gameOptions;
    singlePlayerGame SinglePlayerGame;
    UIHelper::MultiplayerMenus multiplayerMenus;  ///< Only ever hidden.
    UIHelper::CharacterUI CharacterUI;
    MobileButtons uiButtons;
    /// The HUD shows the minimap when the character and the camera rig show the HUD.
    bool useMinimap = false;
    Ref<Object> UIButtonsMainObject;  ///< Parent of the on-screen buttons; hidden at creation.
    Ref<Image> gamepadCursor;         ///< Marks the menu button under gamepad control.
    Ref<Image> grid;                  ///< Hidden at creation.
    bool useGamepad = false;          ///< The gamepad was the last device moved.
    bool canSwitchButton = false;     ///< The menu stick has come back to rest since the last move.
    /// "null", "singlePlayerPause", "gameOptions" or "singlePlayerGameOver"; empty until a session manager sets it.
    std::string currentMenuType, lastMenuType;
    std::vector<Ref<Button>> allButtonsInCurrentMenu;
    Ref<Button> currentButton;
    /// Kit minimap state, read and written by the minimap.
    Vec3 mapCenterPosition{0, 0, 0}, mapCornerPosition{0, 0, 0}, mapMiddleCenterPosition{0, 0, 0};
    Vec3 targetPosition{0, 0, 0};  ///< Where the gamepad cursor glides, in screen pixels.
    float deltaAngle = 0, mapDistanceScale = 0, characterHeight = 0;
    Ref<Object> convertDirectionObject;
    std::vector<UIHelper::MinimapImage> allMinimapImages;
    /// The scene's session manager; none in a scene without one, which leaves the menus and the minimap to the game.
    Ref<GameManager> gameManager;
    ProjectSettings* projectSettings = nullptr;
    // The frame-rate counter: frames and unscaled seconds of the current window, and the last rate.
    int frameCount = 0;
    float deltaTime = 0;
    float currentFrameRate = 0;
    // The fills beside the scope picture, made at creation under its parent.
    Ref<UiRect> leftScopeTextureFill, rightScopeTextureFill, fillParentRect;
    Ref<Image> leftFillImageComponent, rightFillImageComponent;

    // Display choices, stored in the preferences and applied at creation.
    /// Stores and applies entry `index` of `settingsButtons` (-1: the stored one) under `key`; `type` is "quality",
    /// "resolution" or "framerate". Nothing for an empty list.
    void SetSettingsParameter(std::vector<UIHelper::GameOptions::SettingsButton>& settingsButtons, int index,
                              std::string_view key, std::string_view type);
    /// Stores and applies the window mode: 0 full screen, 1 windowed, -1 the stored one.
    void SetWindowMode(std::string_view key, int index);
    /// Rebuilds the resolution buttons from the resolutions offered.
    void InstantiateResolutionButtons();

    // Menus.
    void HideAllSinglePlayerMenus();
    void HideAllMultiplayerLobbyUI();
    void HideAllMultiplayerRoomUI();
    /// Makes the menu current for the gamepad.
    void SwitchMenu(std::string_view type, std::string_view multiplayerKind);
    /// Follows the open menu; only with a session manager.
    void GetCurrentMenuType();
    /// The gamepad's confirm and back keys in the open menu, and the cursor's glide.
    void ManageButtonsInCurrentMenu();
    /// Moves between the open menu's buttons with the menu stick, one button per push.
    void GamepadNavigation();

    // The kit minimap; only in a scene whose session manager switches it on.
    /// Sizes, turns and places one blip of `type` "positionOnly", "rotationOnly" (the local character, at the
    /// frame's centre) or any other (placed, and turned when blips turn); `record` may be null, then `picture` is it.
    void SetBlip(const Transform& owner, std::string_view type, const UIHelper::MinimapImage* record, Image* picture);
    /// Moves and turns the map picture so that `character` stands at the frame's centre.
    void PlaceAndRotateMinimap(const Transform& camera, const Transform& character, float scale, bool rotate);
    /// Where `owner` lies on the map, in interface units.
    Vec3 GetUIPosition(const Transform& owner) const;
    void SetBlipRotation(const Transform& owner, Image& picture) const;
    /// Places a blip: held at the frame's edge outside the frame when `alwaysVisible`, else clipped by the frame.
    void SetBlipPosition(Image& picture, Vec3 position, bool alwaysVisible);
    void DisableAllBlips();
    void EnableAllBlips();
    /// Removes the blips of characters that are gone or dead.
    void ResetMinimap();

    // The character's side.
    HudSticks* Sticks() override { return this; }
    void SetHealthText(std::string_view text) override;
    void SetHealthBar(float fill, Color color) override;
    void SetBlood(float alpha) override;
    void ShowMobileButtons(bool show) override;
    void BindMobileButtons(Component& character) override;
    void DisableCharacterUI() override;
    void ActivateCharacterUI() override;
    Object* NewBlip(Component& character, const std::shared_ptr<Texture>& picture, bool remote) override;
    void SetBlip(Transform& target, std::string_view mode, Object& blip) override;
    void SetBlipPicture(Object& blip, const std::shared_ptr<Texture>& picture) override;

    // What weapons show.
    /// Shows the flash overlay, opaque white.
    void ShowFlash() override;
    /// A hit marker, toward `from`, for each character this HUD shows.
    void CreateHitMarker(Vec3 from) override;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void EnsureEventSystem();
    void MakeScopeFills();
    void SetUpMinimap();
    void UpdateMinimap();
    const Helper::MinimapParameters* Minimap() const;
    void ApplyStoredDisplayChoices();
    void FitScopeFills();
    void CountFrames();
    void ShowGamepadCursor();
    void GlideCursor();
    void MoveTo(Vec2 direction);
};

namespace UIHelper {

/// Fits the scope picture and its fills into their parent: the picture as wide as the parent is high, the fills
/// over the rest of its width. `scopeHeight` is the picture's height before the fit.
void FitScope(UiRect& scope, UiRect* left, UiRect* right, const Rect& parent, float scopeHeight);
/// The frame rate to show: the measured one, lowered to the target less 3; negative when it is not to be shown.
float ShownFrameRate(float measured, int targetFrameRate);
/// Among `candidates`, the nearest one lying within the navigation cone of `direction` from `from`, or -1.
int NextButtonIndex(Vec3 from, const std::vector<Vec3>& candidates, Vec2 direction);

}  // namespace UIHelper
}  // namespace Halvorn::Brask::Scripts

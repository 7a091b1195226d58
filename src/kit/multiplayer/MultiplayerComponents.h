#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "kit/Namespace.h"
#include "kit/multiplayer/MultiplayerHelper.h"

namespace Engine {
class AnimatorController;
class Texture;
}  // namespace Engine

/// Components of networked play that have no behaviour in single play. Other code still looks for them (a
/// character and its inventory test for `CharacterSync`, the kit AI looks up `EventsManager`), and templates may
/// carry them, so they exist with their data and their defaults.
namespace Halvorn::Brask::Scripts {

class Controller;
class ProjectSettings;
class SpawnZone;
class UIManager;
class UIPreset;

class LobbyManager : public Component {
public:
    /// Where the lobby would check its connection; empty, since single play never connects.
    static inline std::string configuredCheckServer;

    std::vector<MultiplayerHelper::MultiplayerLevel> allMaps{MultiplayerHelper::MultiplayerLevel{}};
    Ref<UIManager> currentUIManager;
    std::vector<Ref<Controller>> characters;
    std::vector<std::shared_ptr<Texture>> defaultAvatars;
    std::vector<Ref<UIPreset>> allAvatarsPlaceholders, allMapsPlaceholders;
    std::shared_ptr<ProjectSettings> projectSettings;
    std::shared_ptr<AnimatorController> characterAnimatorController;
    Ref<Object> defaultCamera, characterSelectionCamera, currentCharacter, characterSpawnPoint;
    std::string checkConnectionServer = configuredCheckServer;
    bool checkInternetConnection = true;
    float matchTimeLimit = 0;
    bool canAttackTeammates = false;
    MultiplayerHelper::CameraPosition currentCameraPositions, mainMenuCameraPosition, characterSelectorCameraPosition;
    int currentInspectorTab = 0, lastInspectorTab = 0, currentCameraMode = 0, lastCameraMode = 0;
    int currentMapIndex = 0, currentCharacterIndex = 0, currentAvatarIndex = 0, maxPlayers = 0;
    float matchTime = 0;
};

class RoomManager : public Component {
public:
    std::vector<Ref<SpawnZone>> PlayersSpawnAreas;
    Ref<UIManager> currentUIManager;
    std::shared_ptr<ProjectSettings> projectSettings;
    Ref<Object> Player, DefaultCamera;
    int currentInspectorTab = 0, startTime = 0;
    float matchTime = -1;
    bool hasStartTime = false;
    Ref<Object> minimapParameters;
    Ref<Controller> controller;
    bool isPause = false;
};

class CharacterSync : public Component {};
class EventsManager : public Component {};

class UIManagerItemIcon : public Component {
public:
    std::shared_ptr<Texture> itemIcon;
};

}  // namespace Halvorn::Brask::Scripts

#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "kit/Namespace.h"

namespace Engine {
class Texture;
}

namespace Halvorn::Brask::Scripts {

class AIController;
class Controller;

/// The kit's friendly-fire rule, which is live in single play, and the multiplayer declarations that nothing in
/// single play reads but other code still names.
namespace MultiplayerHelper {

/// Who a character may hurt.
enum class CanKillOthers : int { OnlyOpponents, Everyone, NoOne };
/// A character's team.
enum class Teams : int { Null, FirstTeam, SecondTeam };

// Dormant: the match and lobby data of networked play.
enum class MatchTarget : int { Score, Kills, Domination, Survive, WithoutTarget };
enum class ContentType : int { Player, Match, Weapon, GameMode, Map, Avatar, Room };
enum class MultiplayerEventCodes : int {
    ChangeHealth,
    ChangeWeapon,
    PickUp,
    Grenade,
    DropWeapon,
    Bullets,
    Fire,
    Rocket,
    BulletHit,
    ChangeCameraType,
    DamagePlayer,
    PlayerDeath,
    Reload,
    Aim,
    ChangeAttack,
    Crouch,
    MeleeAttack,
    UpdatePlayerList,
    SetKillAssistants,
    UpdateKillAssistants,
    ChangeMovementType,
    CreateHitMark,
    ResetMinimap,
    ChangeEnemyAnimation,
    SyncWayPoints,
    SyncAllPointsToCheck,
    SyncPlayers,
    SyncEnemiesTargets,
    SyncGlobalAttackState,
    SyncEnemyHealth,
    SyncInstantiatedEnemy,
    SyncEnemiesHealthWhenNewPlayerJoins,
    SyncBotsParametersWhenNewPlayerJoins,
    EnemyDeath,
    UpdateBotsList
};
struct MultiplayerLevel {
    std::string name;
    std::shared_ptr<Engine::Texture> image;
    int requiredRankLevel = 0;
};
struct CameraPosition {
    Vec3 position{0};
    Quat rotation = kIdentity;
};
struct EditorScenes {};

inline const std::vector<std::string> MultiplayerRegions{"Asia",          "Australia",   "Canada, East", "Europe",
                                                         "India",         "Japan",       "Russia",       "Russia, East",
                                                         "South America", "South Korea", "USA, East",    "USA, West"};
inline const std::string EmptyLine(72, ' ');

/// Whether `attacker` may damage the other party. In single play no one is a multiplayer bot, so a character may
/// always hurt a kit enemy, kit enemies never hurt each other, and characters hurt each other unless a rule is
/// `NoOne`.
bool CanDamageInMultiplayer(const AIController& attacker, const AIController& victim);
bool CanDamageInMultiplayer(const Controller& attacker, const Controller& victim);
bool CanDamageInMultiplayer(const Controller& attacker, const AIController& victim);

/// The rule itself on plain values: the attacker's rule and team against the victim's team.
bool RuleAllows(CanKillOthers rule, Teams attackerTeam, Teams victimTeam);

}  // namespace MultiplayerHelper
}  // namespace Halvorn::Brask::Scripts

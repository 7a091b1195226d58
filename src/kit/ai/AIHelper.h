#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Ref.h"
#include "kit/HelperRecords.h"
#include "kit/Namespace.h"

namespace Engine {
class AnimationClip;
class AudioClip;
class Animator;
class BoxCollider;
class Object;
class Transform;
struct RaycastHit;
}  // namespace Engine

namespace Halvorn::Brask::Scripts {
class AIController;
class BodyPartCollider;
class Controller;
class Cover;
}  // namespace Halvorn::Brask::Scripts

/// The records of the kit's enemy AI and its stateless helpers: the vision cone and the obstacle ray, nearest-point
/// searches, the eight-way movement blend, points on the navigation mesh, an enemy bullet's hit and what becomes of
/// an enemy's body at death. Helpers keep no state and work only on what they are given.
namespace Halvorn::Brask::Scripts::AIHelper {

enum class EnemyStates { Waypoints, Warning, Attack, FindAfterAttack };
enum class AttackTypes { Bullets, Rockets, Fire, Melee };
enum class CommunicationBetweenAIs { CommunicateWithEachOther, IndependentOpponents };
enum class OpponentsDetectionType { Vision, Hearing, CloseRange, All };
/// How an enemy's bullets fly; the same numbers as the kit weapons' shooting methods.
enum class ShootingMethod { Raycast, InstantiateBullet };

using Clip = std::shared_ptr<const AnimationClip>;

/// One stop of an enemy's waypoint route.
struct CheckPoint {
    Ref<Object> point;
    float waitTime = 0;
    Helper::NextPointAction action = Helper::NextPointAction::NextPoint;
    Helper::NextPointAction curAction = Helper::NextPointAction::NextPoint;
};

/// One place behind a cover, held by at most one enemy.
struct CoverPoint {
    bool isSuitablePoint = false;
    Ref<AIController> aIController;
    Ref<Cover> parentCover;
    Ref<Object> pointTransform;
};
using CoverPointPtr = std::shared_ptr<CoverPoint>;

/// An enemy's attack; every step reads the first entry of the enemy's list.
struct EnemyAttack {
    AttackTypes AttackType = AttackTypes::Bullets;
    int Damage = 5;
    float Scatter = 1;  ///< Half-width of the random aim offset on world x and y.
    float RateOfAttack = 0.5f;
    float flightSpeed = 20;
    float InventoryAmmo = 20;
    float CurrentAmmo = 20;  ///< Shots, rockets or seconds of flame.
    ShootingMethod shootingMethod = ShootingMethod::Raycast;
    Ref<Object> rocket, fire, muzzleFlash, explosion, bulletTrail, bullet;
    std::vector<Ref<Object>> AttackSpawnPoints;
    std::shared_ptr<const AudioClip> AttackAudio;
    std::vector<Clip> MeleeAttackAnimations;
    Clip HandsAttackAnimation, HandsIdleAnimation, HandsReloadAnimation;
    /// Trigger boxes that hurt on contact; for flame, entry i belongs to spawn point i.
    std::vector<Ref<BoxCollider>> DamageColliders;
    bool UseReload = false;
};

/// Copied into the enemy's navigation agent when it is created.
struct NavigationAgentParameters {
    float radius = 0.5f;
    float height = 2;
    int agentType = 0;
};

/// What one zone or one enemy knows of one player character; records of one player are matched by `controller`.
struct Opponent {
    Ref<Object> player;
    Ref<Controller> controller;
    std::vector<Ref<AIController>> enemiesWhoAttackPlayer;
    bool seePlayerHead = false, seePlayerHips = false, seeDirectly = false;
    bool inAttentionZone = false, inSight = false, hearPlayer = false, isObstacle = false;
};
using OpponentPtr = std::shared_ptr<Opponent>;
using Opponents = std::vector<OpponentPtr>;

/// One hit zone of an enemy described by hand: a collider and its damage factor, in place of the bone table.
struct GenericCollider {
    std::string name;
    Ref<Object> collider;  ///< The object that carries the collider.
    float damageMultiplier = 1;
};

/// A new record of this character, with every flag clear.
OpponentPtr NewOpponent(Controller& controller);
/// The first record of the list for that controller; null when none.
OpponentPtr FindByController(const Opponents& list, const Controller* controller);

// Vision. The hit buffer belongs to the caller; nothing here allocates.
/// The signed difference of two euler angles, each first folded into (-180, 180], wrapped into (-180, 180].
float AngleDifference(float a, float b);
bool IsObstacle(Vec3 targetPosition, const Transform& from, bool considerGrass, std::span<RaycastHit> hits);
bool IsObstacle(Vec3 targetPosition, const Transform& from, std::span<RaycastHit> hits);
/// Inside the peripheral cone and the height band, and not blocked.
bool CheckRaycast(const Transform& target, const Transform& from, float peripheralAngleToSee, float directAngleToSee,
                  float heightToSee, float distanceToSee, std::span<RaycastHit> hits);
/// As above, also reporting the cone (`inSight`), the ray (`isObstacle`) and direct sight; the caller clears
/// `directVision` before each scan.
bool CheckRaycast(const Transform& target, const Transform& from, float peripheralAngleToSee, float directAngleToSee,
                  float heightToSee, float distanceToSee, bool attack, bool& directVision, bool& isObstacle,
                  std::span<RaycastHit> hits, bool& inSight);

// Nearest points.
/// The nearest of a non-empty list; the first on ties.
Transform* GetNearestPoint(std::span<Transform* const> points, Vec3 position);
/// The index of the nearest route point other than the two given; 0 when none qualifies.
int GetNearestPoint(const std::vector<CheckPoint>& points, Vec3 position, int curIndex, int previousIndex);

// Movement blend and speed.
void UILookAtCharacter(AIController& enemy, const Controller& character);
void SetAnimsAxes(Animator& animator, float horizontalValue, float verticalValue);
/// The eight-way blend target of a movement at that angle from the facing.
Vec2 AllSidesBlend(float angle);
void AllSidesMovement(float angle, Animator& animator);
void GetCurrentSpeed(AIController& enemy);

// Points on the navigation mesh. A point is an empty scene object named "Point to check".
Transform& CreatePointToCheck(Vec3 position, std::string_view type);
/// position + (sin a * right - cos a * forward) * radius: angle 0 lies straight behind.
Vec3 RandomPointInCircle(const Transform& transform, float radius, float angle);
Vec3 GetPointOnUnitSphereCap(const Quat& targetDirection);
/// A point sampled near base + a random direction * radius; none when the mesh has no point there.
Transform* RandomNavigationPoint(const Transform& baseTransform, int radius, std::string_view type, int areaMask,
                                 Transform* point, const Transform& aiTransform);
Transform* GenerateAttackMovementPointOnNavigationMesh(const Transform& target, float distance, int& functionCount,
                                                       int curAngle);

// Bullets of an enemy.
void BulletDamage(const Transform& owner, const BodyPartCollider& bodyPart, const RaycastHit& hit,
                  const Transform* hipsBone, float damage, const Helper::ActorID& attacker, AIController* enemy,
                  Controller* character);
void CheckBulletRaycast(AIController& owner, const RaycastHit& hit, Vec3 direction);

// Death.
void DisableAllComponentsAfterDeath(AIController& enemy);
void AddRagdollScripts(AIController& enemy);
void AddRagdollScripts(Object& ragdoll, AIController& enemy);

}  // namespace Halvorn::Brask::Scripts::AIHelper

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "kit/Namespace.h"

namespace Engine {
class Object;
class Texture;
class Image;
}  // namespace Engine

namespace Halvorn::Brask::Scripts {

class AIController;
class BodyPartCollider;
class MovementBehavior;
class SpawnZone;

/// The plain records and enumerations the kit's parts share: attacker identities, melee bookkeeping, spawn
/// entries, minimap settings and a few small enumerations.
namespace Helper {

/// The attacker behind kit damage. In single play `actorID` is the attacking object's instance id and `type` is
/// "instanceID".
struct ActorID {
    int actorID = 0;
    std::string type;
};

/// One melee or fire attacker touching a character, so that one swing damages each hit zone once.
struct Attacker {
    Ref<Object> attackerGO;  ///< The attacking character's root.
    Ref<Object> collider;    ///< The object that carries the attacking collider.
    std::vector<Ref<BodyPartCollider>> collidersThatTakingDamage;
};

/// One spawn entry of an AI zone. `spawnedEnemiesCount` never falls, so without `spawnConstantly` an entry spawns
/// `count` enemies in all.
struct EnemyToSpawn {
    Ref<AIController> aiTemplate;  ///< An inactive enemy in the scene, copied at each spawn.
    int count = 0;
    float spawnTimeout = 0;
    float currentTime = 0;
    int currentSpawnMethodIndex = 0;  ///< 0: a random zone of the area; otherwise `spawnZone`.
    int spawnedEnemiesCount = 0;
    Ref<SpawnZone> spawnZone;
    Ref<MovementBehavior> movementBehavior;
    bool spawnConstantly = false;
};

/// A character the kit's session manager spawns; without a zone it appears at the origin, unturned. An entry
/// without a template is skipped.
struct CharacterInGameManager {
    Template characterPrefab;
    Ref<SpawnZone> spawnZone;
};

/// The kit minimap's settings.
struct MinimapParameters {
    std::shared_ptr<Texture> mapTexture;
    Ref<Image> mapExample;  ///< Its position and corners give the map's centre and extent.
    float mapScale = 1;
    float blipsScale = 1;  ///< A blip is 30 times this wide.
    float blipsVisibleDistance = 70;
    bool rotateMinimap = true;
    bool blipsAreAlwaysVisible = false;
    bool rotateBlips = true;
    bool adjustMapScale = false;  ///< Set-up only.
    bool useMinimap = false;
    bool scaleBlipsByDistance = false;
};

/// Colours of the set-up tools; the game does not read them.
struct EditorColors {
    Color linkColor;
    Color textColor;
    Color statusColor;
};

/// The corners of a camera's near clip plane.
struct ClipPlanePoints {
    Vec3 UpperRight{0, 0, 0};
    Vec3 UpperLeft{0, 0, 0};
    Vec3 LowerRight{0, 0, 0};
    Vec3 LowerLeft{0, 0, 0};
};

enum class NextPointAction { NextPoint, RandomPoint, ClosestPoint, Stop };
enum class RotationAxes { X, Y, Z };
enum class AxisButtonValue { Plus, Minus, Both };
enum class CubeSolid { Solid, Wire };

namespace ChangeShaderMode {
enum class BlendMode { Opaque, Cutout, Fade, Transparent };
}  // namespace ChangeShaderMode

}  // namespace Helper
}  // namespace Halvorn::Brask::Scripts

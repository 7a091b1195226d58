#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/scene/Ref.h"
#include "kit/BodyPartCollider.h"
#include "kit/HelperRecords.h"
#include "kit/Namespace.h"
#include "kit/ai/AIHelper.h"

namespace Engine {
class Animator;
class Button;
class Camera;
class Canvas;
class LineRenderer;
class Object;
class SphereCollider;
class Sprite;
class Transform;
struct Material;
}  // namespace Engine

/// The kit's shared helpers: ray-cast masks, the angle conventions by which characters, cameras and enemies turn,
/// reached-position tests, small object factories and a few utilities. Everything is stateless and runs on the
/// main thread; helpers handed an absent object fail in the engine call.
namespace Halvorn::Brask::Scripts {
class AIController;
}

namespace Halvorn::Brask::Scripts::Helper {

// Layer names the kit relies on; their numbers are project data.
inline constexpr const char* kCharacterLayer = "Character";
inline constexpr const char* kEnemyLayer = "Enemy";
inline constexpr const char* kGrassLayer = "Grass";
inline constexpr const char* kHeadLayer = "Head";
inline constexpr const char* kNoiseLayer = "Noise Collider";
inline constexpr const char* kSmokeLayer = "Smoke";
inline constexpr const char* kMultiplayerCharacterLayer = "MultiplayerCharacter";
/// Fixed numbers: the interface, what the rig's layer camera draws, the noise sphere.
inline constexpr int kInterfaceLayer = 5;
inline constexpr int kLayerCameraLayer = 8;
inline constexpr int kNoiseSphereLayer = 12;

/// Editor colours of the kit; nothing reads them in play.
inline constexpr std::array<std::array<uint8_t, 4>, 3> colors{
    {{255, 190, 0, 255}, {188, 140, 0, 255}, {0, 67, 255, 255}}};

// Layer masks. The default mask of the kit's casts skips the character, grass, head, noise and smoke layers.
int LayerMask();
int MultiplayerLayerMask(bool isMultiplayerWeapon);
bool HasLayer(int layerMask, int layer);
std::array<bool, 32> HasLayers(int layerMask);

// Angles, in degrees. Euler angles read in [0, 360); fold maps them into (-180, 180].
float Fold(float angle);
/// The signed difference a - b of two euler angles, in (-180, 180]; exactly 180 stays 180.
float AngleDelta(float a, float b);
/// The euler y and x angles of a direction's look rotation with world up, in [0, 360).
float YawOf(Vec3 direction);
float PitchOf(Vec3 direction);
/// The horizontal turn from direction1 to direction2, positive clockwise seen from above; 0 for a zero vector.
float AngleBetween(Vec3 direction1, Vec3 direction2);
/// (pitch, yaw) of the object's rotation relative to the direction's look rotation.
Vec2 AngleBetween(Vec3 direction1, const Transform& obj);
/// position1.y read as a yaw, relative to the direction's.
float AngleBetween(Vec3 direction1, Vec3 position1, std::string_view empty);
/// Small negative angles become their magnitude, larger ones their positive equivalent.
float ConvertAngle(float angle);
/// Brought into [-360, 360] by whole turns, then clamped to [min, max].
float ClampAngle(float angle, float min, float max);
bool IsBetween(double testValue, double bound1, double bound2);
/// Half of a count of pixels, rounded down to a whole pixel, as screen centres are measured.
float WholeHalf(int pixels);
Vec2 RadianToVector2(float radian);
Vec2 DegreeToVector2(float degree);

// Reached tests; every per-axis difference must be strictly below the bound.
bool ReachedPositionAndRotation(Vec3 position1, Vec3 position2, Vec3 angles1, Vec3 angles2);
bool ReachedPositionAndRotation(Vec3 position1, Vec3 position2, float positionDelta);
/// Angle differences are folded once across 360; on success the first pair snaps onto the second.
bool ReachedPositionAndRotationAccurate(Vec3& position1, Vec3 position2, Vec3& angles1, Vec3 angles2,
                                        float rotationError, float positionError);

// Camera geometry.
/// The corners of the camera's near plane as if it stood at `pos` with its current orientation.
ClipPlanePoints NearPoints(Vec3 pos, const Camera& camera);
/// Whether the object's position lies inside all six planes of the camera's view.
bool canSeeObject(const Object& go, const Camera& camera);

// Factories.
enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane, Quad };
/// An invisible marker primitive of `size` hundredths of a metre under `parent`, on the character layer.
Transform& NewObject(Transform& parent, std::string_view name, PrimitiveType type, Color color, float size,
                     CubeSolid mode);
Transform& NewObject(Transform& parent, std::string_view name);
/// A see-through material of that colour.
std::shared_ptr<Material> NewMaterial(Color color);
/// A camera under `parent`; unless `type` is "GameManager" it draws only the layer camera's layer over the scene.
Camera& NewCamera(std::string_view name, Transform& parent, std::string_view type);
/// An interface element under `parent`, placed at `position` with `size` and `scale`, on the interface layer.
Object& NewUIElement(std::string_view name, Transform& parent, Vec2 position, Vec2 size, Vec3 scale);
/// The thin line that shows a grenade's path, off until used.
LineRenderer& SetLineRenderer(Object& parent, std::shared_ptr<Material> trailMaterial);
/// The trigger sphere by which enemies hear a character; the character keeps the returned collider.
SphereCollider& CreateNoiseCollider(Transform& parent);

/// The engine's blend settings for each mode of a standard material.
struct BlendSettings {
    int srcBlend;
    int dstBlend;
    int zWrite;
    bool alphaTest;
    bool alphaBlend;
    bool alphaPremultiply;
    int renderQueue;
};
namespace ChangeShaderMode {
/// False, with nothing set, for a value outside the enumeration.
bool SettingsOf(BlendMode blendMode, BlendSettings& settings);
void ChangeRenderMode(Material& standardShaderMaterial, BlendMode blendMode);
}  // namespace ChangeShaderMode

// Culling masks of a camera; the named forms use the single layer's mask.
namespace CameraExtensions {
void LayerCullingShow(Camera& cam, int layerMask);
void LayerCullingShow(Camera& cam, std::string_view layer);
void LayerCullingHide(Camera& cam, int layerMask);
void LayerCullingHide(Camera& cam, std::string_view layer);
void LayerCullingToggle(Camera& cam, int layerMask);
void LayerCullingToggle(Camera& cam, std::string_view layer);
bool LayerCullingIncludes(const Camera& cam, int layerMask);
bool LayerCullingIncludes(const Camera& cam, std::string_view layer);
void LayerCullingToggle(Camera& cam, int layerMask, bool isOn);
void LayerCullingToggle(Camera& cam, std::string_view layer, bool isOn);
}  // namespace CameraExtensions

/// Shows the object and every ancestor up to its root.
void EnableAllParents(Object& childObject);

/// A screen canvas scaled to fit `size`, kept where it is under its new parent.
Canvas& NewCanvas(std::string_view name, Vec2 size, Transform& parent);
/// A canvas in the world under `parent`.
Canvas& NewCanvas(std::string_view name, Transform& parent);
/// Replaces the button's normal tint, or its image's picture when it swaps pictures and one is given.
void ChangeButtonColor(Button& button, Color color, const Sprite* sprite);

// Hit zones. An enemy's eleven bones get zones by the body-part table and its damage factors; an empty bone is
// skipped, and the zone on bone 0 keeps the attacker list.
void ManageBodyColliders(const std::vector<Ref<Object>>& BodyParts, AIController& controller);
void ManageBodyCollider(Object* bodyPart, AIController& controller, BodyPartCollider::BodyPart bodyPartType,
                        float multiplier);
/// The hand-made form: one zone per listed collider, the first keeping the attacker list; no bone is touched.
void ManageBodyColliders(const std::vector<AIHelper::GenericCollider>& colliders, AIController& controller);
void ManageBodyCollider(Object* collider, AIController& controller, float multiplier, bool firstCollider);
/// A character's eleven bones, by the same table and the character's damage factors.
void ManageBodyColliders(const std::vector<Ref<Object>>& BodyParts, Controller& controller);

// Utilities.
std::vector<bool> ButtonsStatus(int size);
bool HasParameter(std::string_view paramName, const Animator& animator);
Vec3 MoveObjInNewPosition(Vec3 position, Vec3 newPosition, float Speed);
void CopyTransformsRecurse(const Transform& src, Transform& dst);
/// A random index in [0, count) other than the last one, which it becomes.
int GetRandomIndex(int& index, int count);
/// Sets the layer on the tree; with "Character", a subtree on the head layer keeps its layers.
void ChangeLayersRecursively(Transform& trans, std::string_view name);
std::string GenerateRandomString(int count);
/// Without the engine's "(Clone)" marks.
std::string CorrectName(std::string_view currentName);
/// Asks `url` and waits for the answer, at most 5 s: true for a successful reply, false on any failure (time-out,
/// refusal, bad address). It blocks the frame, so nothing in play calls it.
bool CheckConnection(std::string_view url);
int Bit(int a, int b);
/// A display colour per navigation-area index.
Color GetAreaColor(int i);
/// "connected" while the device reports any internet reachability, else empty.
std::string GetHtmlFromUrl(std::string_view resource);

}  // namespace Halvorn::Brask::Scripts::Helper

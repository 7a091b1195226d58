#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "content/characters/HumanoidSkeleton.h"
#include "engine/animation/HumanBone.h"
#include "engine/math/Color.h"
#include "engine/render/MeshData.h"
#include "world/enemies/EnemyStats.h"

namespace Wavebreak {

/// The colour slots of an enemy's palette.
enum class Paint : uint8_t { Skin, Top, Trim, Bottom, Shoes, Hair, Eyes, Accent };
inline constexpr size_t kPaintCount = 8;

/// The shape builders an enemy part is made with. Sizes: a box's edges; a ball's radius in x; a cylinder's, cone's
/// or capsule's radius in x and height in y.
enum class PartShape : uint8_t { Box, Rounded, Ball, Cylinder, Cone, Capsule };

/// One rigid piece of an enemy, bound wholly to a bone: placed at `offset` from the bone's bind position and turned
/// by `degrees`, in metres of the default 1.8 m body (they grow with the body's height). A paired part is also put
/// on the other side, mirrored.
/// A look's eight paints from their hex values, in paint order.
std::array<Engine::Color, kPaintCount> PaintColors(const std::array<uint32_t, kPaintCount>& hex);

struct EnemyPart {
    Engine::HumanBone bone;
    PartShape shape;
    Engine::Vec3 size;
    Engine::Vec3 offset;
    Engine::Vec3 degrees{0};
    Paint paint = Paint::Skin;
    bool paired = false;
};

/// One enemy kind's model as data: its body, limb thickness and colours, and the parts that make its silhouette.
struct EnemyLook {
    std::string_view name;
    eEnemyType type = eEnemyType::Default;
    BodyProportions body;
    float limbBulk = 1;  ///< Factor on the limbs' thickness.
    Paint arms = Paint::Top;
    Paint legs = Paint::Bottom;
    std::array<Engine::Color, kPaintCount> colors;
    std::vector<EnemyPart> parts;
};

/// Every enemy kind's look, in `eEnemyType` order.
std::span<const EnemyLook> EnemyLooks();
const EnemyLook& EnemyLookOf(eEnemyType type);

/// The enemy's skinned mesh in the bind pose of `skeleton` (built from `look.body`): capsule limbs, hands and feet,
/// then the look's parts, in the vertex colours.
Engine::MeshData BuildEnemyMesh(const EnemyLook& look, const Engine::Skeleton& skeleton);

}  // namespace Wavebreak

#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "content/characters/HumanoidSkeleton.h"
#include "engine/math/Color.h"
#include "engine/render/MeshData.h"

namespace Wavebreak {

/// What sits on a hero's shoulders; each kind has its own builder.
enum class HeadKind { VideoCamera, Loudspeaker, Television, Plunger, WarHelm };

/// Pieces of clothing and kit worn over the body, any number at once; each has its own builder.
enum class Gear : uint16_t {
    None = 0,
    Zip = 1 << 0,           ///< A zip and a pocket badge on the jacket front.
    Tie = 1 << 1,           ///< A shirt front and a tie.
    Overalls = 1 << 2,      ///< A bib and braces in the trousers' colour.
    Skirt = 1 << 3,         ///< A flared skirt over the hips.
    ShoulderPads = 1 << 4,  ///< Armour plates on the upper arms.
    KneePads = 1 << 5,      ///< Plates on the knees.
    Backpack = 1 << 6,      ///< A pack on the back with two nozzles.
    Cape = 1 << 7,          ///< A cape hanging from the shoulders.
    Scarf = 1 << 8,         ///< A scarf round the neck with a tail behind.
    Bandolier = 1 << 9,     ///< A strap across the chest with pouches.
};

constexpr Gear operator|(Gear a, Gear b) {
    return static_cast<Gear>(static_cast<uint16_t>(a) | static_cast<uint16_t>(b));
}
constexpr bool Has(Gear set, Gear piece) {
    return (static_cast<uint16_t>(set) & static_cast<uint16_t>(piece)) != 0;
}

/// How heavily a body is built, as factors on the default body's parts (1 is the default).
struct BodyBulk {
    float limbs = 1;  ///< Thickness of arms and legs.
    float chest = 1;  ///< Depth of the chest.
    float waist = 1;  ///< Width and depth of the belly and the hips.
    float hands = 1;  ///< Size of hands and feet.
};

/// A hero's colours. The head builders read `headBody`, `headTrim`, `lens` (the face: lens, cone, screen, band)
/// and `light` (a glowing accent); the gear is drawn in `gear`.
struct HeroColors {
    Engine::Color skin, jacket, jacketTrim, trousers, shoes, soles;
    Engine::Color headBody, headTrim, lens, light, gear;
};

/// One hero's model as data: its body measures and build, head, gear and colours. Skins are rows of `HeroLooks()`.
struct HeroLook {
    std::string_view name;
    BodyProportions body;
    BodyBulk bulk;
    HeadKind head = HeadKind::VideoCamera;
    Gear gear = Gear::None;
    HeroColors colors;
};

/// Every hero's look, indexed by skin: 27 rows in the order of the skin numbers.
std::span<const HeroLook> HeroLooks();

/// The hero's skinned mesh in the bind pose of `skeleton` (built from `look.body` with jointed fingers): box, lathe
/// and capsule parts, each bound wholly to one bone, in the vertex colours.
Engine::MeshData BuildHeroMesh(const HeroLook& look, const Engine::Skeleton& skeleton);

}  // namespace Wavebreak

#pragma once

#include <span>
#include <string_view>

#include "content/characters/HumanoidSkeleton.h"
#include "engine/math/Color.h"
#include "engine/render/MeshData.h"

namespace Wavebreak {

/// What sits on a hero's shoulders; each kind has its own builder.
enum class HeadKind { VideoCamera };

/// One hero's model as data: its body measures, head and colours. Skins are rows of `HeroLooks()`.
struct HeroLook {
    std::string_view name;
    BodyProportions body;
    HeadKind head = HeadKind::VideoCamera;
    Engine::Color skin, jacket, jacketTrim, trousers, shoes, soles;
    Engine::Color headBody, headTrim, lens, light;
};

/// Every hero's look, indexed by skin.
std::span<const HeroLook> HeroLooks();

/// The hero's skinned mesh in the bind pose of `skeleton` (built from `look.body`): box, lathe and capsule parts,
/// each bound wholly to one bone, in the vertex colours.
Engine::MeshData BuildHeroMesh(const HeroLook& look, const Engine::Skeleton& skeleton);

}  // namespace Wavebreak

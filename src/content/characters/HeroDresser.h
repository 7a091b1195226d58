#pragma once

#include <vector>

#include "content/characters/HeroLooks.h"
#include "engine/render/MeshBuilder.h"

namespace Wavebreak {

/// Puts shapes on the bones of a skeleton in its bind pose, each part bound wholly to its bone. Offsets are in
/// metres of the default body and scale with the body's height unit; part sizes are given already scaled.
class Dresser {
public:
    Dresser(const Engine::Skeleton& skeleton, float unit);

    /// A shape placed at `offset` from the bone and turned by `degrees`.
    void Put(Engine::HumanBone bone, Engine::MeshData part, Engine::Vec3 offset,
             Engine::Vec3 degrees = Engine::Vec3{0});
    /// A limb segment from a bone down to its child, as a capsule of `radius` metres of the default body.
    void Limb(Engine::HumanBone bone, Engine::HumanBone child, float radius, Engine::Color color);
    /// Where a bone sits in the bind pose, in the character's own space.
    Engine::Vec3 Place(Engine::HumanBone bone) const;
    float Unit() const { return unit; }

    Engine::MeshData mesh;

private:
    const Engine::Skeleton& skeleton;
    std::vector<Engine::Vec3> places;
    float unit;
};

/// The torso's blocks, in metres of the default body: the gear is laid on them.
struct Torso {
    float chestWidth, chestHeight, chestFront;  ///< The chest block; its front face is `chestFront` ahead of the bone.
    float bellyFront;                           ///< The belly block's front face ahead of the spine bone.
    float hipsWidth;                            ///< The hips block's width.
    float chestMiddle;                          ///< The chest block's middle above the chest bone.
};
Torso TorsoOf(const HeroLook& look, float unit);

/// A flat-shaded look in one colour.
inline Engine::MeshBuilder::Style Flat(Engine::Color color) {
    return {.color = color};
}

/// The head of the look's kind, on the head bone.
void DressHead(Dresser& dresser, const HeroLook& look);
/// Every piece of the look's gear.
void DressGear(Dresser& dresser, const HeroLook& look);

}  // namespace Wavebreak

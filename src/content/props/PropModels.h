#pragma once

#include "engine/render/MeshData.h"

/// The props' meshes, built from the shape builders in the props' own space (y up, +z the front).
namespace Wavebreak::PropModels {

/// A bottle-necked brass case, 25 mm long, along +z from its base.
Engine::MeshData BrassShell();
/// A red shotgun hull on a brass head, 45 mm long, along +z from its head.
Engine::MeshData ShotgunShell();

/// The door's dimensions, metres: the opening, the frame's thickness and the leaf's travel when it opens.
struct DoorSize {
    static constexpr float kWidth = 1.6f, kHeight = 2.4f, kFrame = 0.25f, kDepth = 0.35f;
    static constexpr float kLeafDepth = 0.12f;
    /// The leaf clears the lintel and stands on the sill.
    static constexpr float kLeafHeight = kHeight - 0.06f, kLeafFoot = 0.02f;
};
/// Two posts and a lintel round the opening, with a pocket on the right for the leaf.
Engine::MeshData DoorFrame();
/// The leaf, centred on its own origin, with a window and a handle bar.
Engine::MeshData DoorLeaf();

struct PortalSize {
    static constexpr float kRadius = 1.3f, kThickness = 0.22f, kDepth = 0.3f;
    static constexpr float kCentreHeight = 1.6f;
};
/// The stone ring on its plinth.
Engine::MeshData PortalFrame();
/// The ring of light inside the stone ring, drawn with a glowing material.
Engine::MeshData PortalGlow();
/// The faint sheet across the ring.
Engine::MeshData PortalSheet();

}  // namespace Wavebreak::PropModels

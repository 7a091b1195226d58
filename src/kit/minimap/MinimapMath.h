#pragma once

#include "engine/math/Vector.h"
#include "engine/ui/Rect.h"
#include "kit/Namespace.h"
#include "kit/hud/CharacterUI.h"

/// The kit minimap's plain rules: blip sizes, holding far blips at the frame's edge, the height arrows and turning
/// map vectors. Lengths are interface units, heights world units, angles degrees counter-clockwise.
namespace Halvorn::Brask::Scripts::UIHelper::Minimap {

inline constexpr float kMapSize = 512, kBlipSize = 30;

/// A blip's side: 30 × `blipsScale`, less half a `blipsScale` for each unit its distance from the frame's centre
/// exceeds `visibleDistance` when `shrink` is on; never below 0.
float BlipSize(float blipsScale, float distance, float visibleDistance, bool shrink);
/// `point` held inside the frame: clamped into the rectangle, or pulled onto the circle inscribed in its height.
Vec2 HoldAtEdge(Vec2 point, const Rect& frame, MiniMapType shape);
/// +1 when the owner stands more than a unit above the character, -1 more than a unit below, else 0.
int HeightArrow(float ownerHeight, float characterHeight);
/// `v` turned by `degrees`.
Vec2 Turn(Vec2 v, float degrees);
/// The offset of a world direction on the map: `localDirection` in map north's frame, its (x, z) turned by the
/// map's rotation, scaled to `length` units; zero when the direction vanishes.
Vec2 MapOffset(Vec3 localDirection, float mapRotation, float length);

}  // namespace Halvorn::Brask::Scripts::UIHelper::Minimap

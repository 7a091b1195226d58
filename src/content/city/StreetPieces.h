#pragma once

#include "engine/math/Vector.h"

namespace Engine {
class Object;
}

/// The pieces street templates are made of, each a child of the template's root.
namespace Wavebreak::StreetPieces {

/// A carriageway from `from` to `to` (x-z points, the ends where the crossings begin) with lane markings, zebra
/// crossings at both ends, and a road waypoint on each lane.
void Road(Engine::Object& root, Engine::Vec2 from, Engine::Vec2 to);
/// The raised pavement around a lot whose middle is `centre` and half-size `half`, with its kerbs, street trees
/// and lamps, and loot points at two opposite corners (which follows `corner`, 0 to 3). With `yard` the lot itself gets
/// a plain surface just below the buildings' floors, so that no road shows between them.
void Pavement(Engine::Object& root, Engine::Vec2 centre, Engine::Vec2 half, int corner, bool yard = true);
/// A flat plain of asphalt from `min` to `max` at road level, under everything else.
void Asphalt(Engine::Object& root, Engine::Vec2 min, Engine::Vec2 max);

}  // namespace Wavebreak::StreetPieces

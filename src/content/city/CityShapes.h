#pragma once

#include "engine/math/Color.h"
#include "engine/render/MeshData.h"

/// Shape pieces the city's buildings, streets and props are put together from, each appended to a mesh in the space
/// of the object that will carry it.
namespace Wavebreak::CityShapes {

/// How a wall's window texture is laid: one window per `spacing` metres across and one row per `storey`.
struct Windows {
    float spacing = 3;
    float storey = 3.2f;
};

/// A box centred on `center` whose sides show windows whole from corner to corner; top and bottom stay plain.
void FacadeBox(Engine::MeshData& into, Engine::Vec3 center, Engine::Vec3 size, Engine::Color color,
               Windows windows = {});
/// A box in one colour, at the plain spot of its material's texture (`spot`).
void PlainBox(Engine::MeshData& into, Engine::Vec3 center, Engine::Vec3 size, Engine::Color color, Engine::Vec2 spot);
/// A plain upright cylinder standing on `foot`.
void PlainCylinder(Engine::MeshData& into, Engine::Vec3 foot, float radius, float height, int segments,
                   Engine::Color color);
/// A roof ridge along x over a footprint `width` by `depth`, standing on `base`.
void PitchedRoof(Engine::MeshData& into, Engine::Vec3 base, float width, float depth, float rise, Engine::Color color);
/// A round-topped street tree on `foot`, `height` tall.
void Tree(Engine::MeshData& into, Engine::Vec3 foot, float height, Engine::Color crown);
/// A street lamp on `foot` whose arm reaches along +x.
void Lamp(Engine::MeshData& into, Engine::Vec3 foot);
/// A small car standing on `foot`, its nose along +z.
void Car(Engine::MeshData& into, Engine::Vec3 foot, float turnDegrees, Engine::Color body);

}  // namespace Wavebreak::CityShapes

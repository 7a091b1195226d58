#pragma once

#include <array>
#include <span>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/MeshData.h"

namespace Wavebreak {

/// The game's guns, numbered as the weapon types are: the same number keys ammunition, pictures and owned guns.
enum class GunKind { Pistol, Uzi, AK74, Shotgun, M4, SniperRifle, MachineGun };
inline constexpr int kGunKinds = 7;

/// How a gun is held, in the gun's own frame: metres, z along the barrel, y up, origin at the right hand's grip.
struct GunHold {
    Engine::Vec3 muzzle{0};     ///< Where shots and the flash leave the barrel.
    Engine::Vec3 support{0};    ///< Where the left hand takes the fore-end; the grip itself for one-handed guns.
    Engine::Vec3 shellPort{0};  ///< Where spent cases fly out, to the right.
    Engine::Vec3 sight{0};      ///< The rear sight or the scope's eyepiece, for aiming down the barrel.
    Engine::Vec3 stock{0};      ///< The stock's butt, against the shoulder; the grip for guns without one.
    bool oneHanded = false;
    bool scope = false;
};

/// One gun's model: its low-poly mesh in vertex colours and where it is held.
struct GunModel {
    GunKind kind;
    std::string_view name;
    Engine::MeshData mesh;
    GunHold hold;
    /// Overall length along z, metres.
    float length = 0;
};

/// Builds the model of one gun; cheap enough to call at load.
GunModel BuildGunModel(GunKind kind);

}  // namespace Wavebreak

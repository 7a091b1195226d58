#pragma once

#include "content/characters/ClipBaking.h"

namespace Wavebreak {

/// The clips of every humanoid on the shared skeleton. Locomotion clips carry root motion at the speeds below;
/// the weapon clips are upper-body stand-ins that a held weapon's own clips replace by their names.
struct HeroClips {
    Engine::ClipPtr idle, walk, run, crouchIdle, crouchWalk, walkBackward, strafeLeft, strafeRight;
    Engine::ClipPtr jumpUp, jumpMoving, startFalling, fall, land, landMoving, crouchToIdle;
    Engine::ClipPtr weaponIdle, weaponWalk, weaponRun, weaponReload, takeWeapon, weaponAttack;
    Engine::ClipPtr grenade, grenadeCrouch, melee;
};

/// Root travel of the walking clips, metres a second.
inline constexpr float kWalkSpeed = 4;
inline constexpr float kRunSpeed = 8;
inline constexpr float kCrouchSpeed = 2;
inline constexpr float kBackwardSpeed = 3;
inline constexpr float kStrafeSpeed = 2.5f;
/// The reload stand-in lasts this long; a weapon stretches it to its reload time.
inline constexpr float kReloadLength = 3.667f;

// The recipes, one topic each (LocomotionClips.cpp, AirClips.cpp, WeaponClips.cpp).
ClipRecipe IdleRecipe();
ClipRecipe WalkRecipe();
ClipRecipe RunRecipe();
ClipRecipe CrouchIdleRecipe();
ClipRecipe CrouchWalkRecipe();
ClipRecipe StrafeLeftRecipe();
ClipRecipe WalkBackwardRecipe();
ClipRecipe StrafeRightRecipe();
std::vector<ClipRecipe> AirRecipes();
std::vector<ClipRecipe> WeaponRecipes();

/// Bakes every clip on a skeleton.
HeroClips BuildHeroClips(const Engine::Skeleton& skeleton);

}  // namespace Wavebreak

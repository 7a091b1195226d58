#pragma once

#include "content/characters/HeroLooks.h"
#include "content/guns/GunModels.h"
#include "kit/weapons/ik/WeaponInfo.h"

namespace Wavebreak {

/// How one gun sits in one hero's hands, found from the hero's measures and the gun's hold: the right hand closes
/// on the grip, the left takes the fore-end (or cups the right hand on a pistol) as far forward as the arm reaches
/// with its elbow bent, the stock keeps clear of the chest, and the barrel points straight ahead of the upper body.
/// Positions are local to the spine bone (the kit's upper-body bone); the weapon's own placement is in the right
/// hand. The pose slot of a skin is `GunHandSlot(kind, HeroLooks()[skin])`.
Halvorn::Brask::Scripts::WeaponsHelper::WeaponInfo GunHandSlot(GunKind kind, const HeroLook& look);

/// Where the left hand holds, as a fraction of the way from the grip to the gun's support point; 1 is the full
/// hold, lower values mean the arm could not reach that far and the hand holds nearer the grip.
float GunSupportReach(GunKind kind, const HeroLook& look);

/// The point of a hand, in its own frame, that the hold puts on the gun: the middle of the palm.
Engine::Vec3 GunPalmPoint(const HeroLook& look);
/// Where on the gun, in the gun's frame, the right and the left palm hold in the standing pose.
Engine::Vec3 GunRightHold(GunKind kind);
Engine::Vec3 GunLeftHold(GunKind kind, const HeroLook& look);

}  // namespace Wavebreak

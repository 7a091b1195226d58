/*
 * Bakes the whole set of hero clips for one skeleton. Ground movement is baked straight into its
 * fields, while air and weapon recipes come as lists and are picked out by name.
 */
#include "content/characters/HeroClips.h"

#include <map>

namespace Wavebreak {

using namespace Engine;

ClipRecipe WalkBackwardRecipe() {
    ClipRecipe walk = WalkRecipe();
    walk.name = "Walk Backward";
    walk.reversed = true;
    // The root covers the same distance per cycle as in the walk, so another speed only changes
    // the clip's length.
    walk.speedOrLength = kBackwardSpeed;
    return walk;
}

ClipRecipe StrafeRightRecipe() {
    ClipRecipe strafe = StrafeLeftRecipe();
    strafe.name = "Strafe Right";
    // Foot contacts are mirrored along with the poses, so step events stay on the right feet.
    strafe.mirrored = true;
    return strafe;
}

HeroClips BuildHeroClips(const Skeleton& skeleton) {
    HeroClips clips;
    const auto bake = [&](const ClipRecipe& recipe) { return BakeClip(recipe, skeleton); };
    clips.idle = bake(IdleRecipe());
    clips.walk = bake(WalkRecipe());
    clips.walkBackward = bake(WalkBackwardRecipe());
    clips.run = bake(RunRecipe());
    clips.crouchIdle = bake(CrouchIdleRecipe());
    clips.crouchWalk = bake(CrouchWalkRecipe());
    clips.strafeLeft = bake(StrafeLeftRecipe());
    clips.strafeRight = bake(StrafeRightRecipe());

    // Each name looked up below must match a recipe's name letter for letter; two recipes of one
    // name would leave only the later.
    std::map<std::string, ClipPtr, std::less<>> named;
    for (const ClipRecipe& recipe : AirRecipes()) named[recipe.name] = bake(recipe);
    for (const ClipRecipe& recipe : WeaponRecipes()) named[recipe.name] = bake(recipe);
    clips.jumpUp = named["Jump Up"];
    clips.jumpMoving = named["Jump Moving"];
    clips.startFalling = named["Start Falling"];
    clips.fall = named["Fall"];
    clips.land = named["Land"];
    clips.landMoving = named["Land Moving"];
    clips.crouchToIdle = named["Crouch To Idle"];
    clips.weaponIdle = named["_WeaponIdle"];
    clips.weaponWalk = named["_WeaponWalk"];
    clips.weaponRun = named["_WeaponRun"];
    clips.takeWeapon = named["_TakeWeapon"];
    clips.weaponAttack = named["_WeaponAttack"];
    clips.grenade = named["_GrenadeFullBody"];
    clips.grenadeCrouch = named["_GrenadeCrouchFullBody"];
    clips.melee = named["_FullbodyMeleeAttack"];
    // The hand clip of a reload tells the hero when it ends.
    auto reload = std::make_shared<AnimationClip>(*named["_WeaponReload"]);
    // The event goes on a copy, leaving the baked clip as it was, and sits at the very end.
    reload->events.push_back({reload->length, "DisableHandLayer"});
    clips.weaponReload = reload;
    return clips;
}

}  // namespace Wavebreak

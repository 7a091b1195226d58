/*
 * Bakes the full clip set of an AI enemy for one skeleton. Recipes, some shared with other
 * characters and some written here, go through BakeClip; each result is then copied, renamed to
 * its override key and given its own loop flag. Walk and run get a footfall volume before baking,
 * and the melee swing gets timed events after it. BuildAIClips drives all of this and returns the
 * clips that the animation graph places in its states.
 */
#include "content/ai/AIClips.h"

#include "content/characters/ClipBaking.h"
#include "content/characters/HeroClips.h"
#include "content/enemies/EnemyClips.h"

namespace Wavebreak {

using namespace Engine;

namespace {

// Lengths are in seconds, while the pose keys in the recipes below run from 0 to 1 over that
// length.
constexpr float kDeathLength = 1.2f;
constexpr float kSearchLength = 2.5f;
constexpr float kJumpLength = 0.5f;
// A share of the swing clip's length, not seconds; the hit window is placed around it.
constexpr float kSwingDamageAt = 0.45f;
/// The swing's rush of air starts a little before its blow.
constexpr float kSwingSoundAt = 0.3f;
/// Footfall loudness of a walking and of a running enemy; the feet's events carry it to the footstep sound.
constexpr float kWalkStep = 0.4f, kRunStep = 0.8f;

/// A gait with footfall events at each foot's contact.
ClipRecipe Stepping(ClipRecipe recipe, float volume) {
    recipe.stepVolume = volume;
    return recipe;
}

/// A copy of a baked clip under an override key.
ClipPtr Named(const ClipPtr& baked, const char* key, bool loop) {
    // The copy keeps the baked clip as it was for any other holder, since the name and loop flag
    // are changed here. The source must not be null.
    auto clip = std::make_shared<AnimationClip>(*baked);
    clip->name = key;
    clip->loop = loop;
    return clip;
}

/// The body sinks to its knees and slumps forward.
ClipRecipe DeathRecipe() {
    using enum HumanBone;
    // The knees are down at key 0.5, that is 0.6 s into the 1.2 s clip. The last key is the slump
    // and not the rest pose, so the clip ends with the body down.
    return {.name = "Death",
            .loop = false,
            .gait = Gait::Stand,
            .speedOrLength = kDeathLength,
            .poses = {{0, {}},
                      {0.5f,
                       {{LeftUpperLeg, {-70, 0, 0}},
                        {LeftLowerLeg, {100, 0, 0}},
                        {RightUpperLeg, {-70, 0, 0}},
                        {RightLowerLeg, {100, 0, 0}},
                        {Spine, {20, 0, 0}}}},
                      {1,
                       {{LeftUpperLeg, {-95, 0, 0}},
                        {LeftLowerLeg, {140, 0, 0}},
                        {RightUpperLeg, {-95, 0, 0}},
                        {RightLowerLeg, {140, 0, 0}},
                        {Spine, {45, 0, 10}},
                        {Chest, {20, 0, 0}},
                        {Head, {30, 0, 0}},
                        {LeftUpperArm, {0, 0, 70}},
                        {RightUpperArm, {0, 0, -70}}}}}};
}

/// Looking left and right with the head and chest.
ClipRecipe SearchRecipe() {
    using enum HumanBone;
    // The head is turned furthest to one side at 0.3 × 2.5 = 0.75 s and to the other at 1.75 s.
    // The empty last pose brings it back to face ahead.
    return {.name = "Search",
            .loop = false,
            .gait = Gait::Stand,
            .speedOrLength = kSearchLength,
            .poses = {{0, {}},
                      {0.3f, {{Chest, {0, -30, 0}}, {Head, {5, -35, 0}}}},
                      {0.7f, {{Chest, {0, 30, 0}}, {Head, {5, 35, 0}}}},
                      {1, {}}}};
}

/// Crouched, arms drawn in: the jump over a gap and its landing.
ClipRecipe JumpRecipe(const char* name) {
    using enum HumanBone;
    // Starts tucked and opens to the rest pose over half a second. Take-off and landing share
    // these poses and differ only in the name passed in.
    return {.name = name,
            .loop = false,
            .gait = Gait::Air,
            .speedOrLength = kJumpLength,
            .poses = {{0,
                       {{LeftUpperLeg, {-40, 0, 0}},
                        {LeftLowerLeg, {60, 0, 0}},
                        {RightUpperLeg, {-20, 0, 0}},
                        {RightLowerLeg, {40, 0, 0}}}},
                      {1, {}}}};
}

ClipPtr Swing(const Skeleton& skeleton) {
    // Works on a copy of the first enemy attack recipe's clip, because events are added to it
    // below.
    auto clip = std::make_shared<AnimationClip>(*BakeClip(EnemyAttackRecipes()[0], skeleton));
    clip->name = "_EnemyAttack";
    clip->loop = false;
    // The swing switches its hit boxes on and off itself.
    clip->events.push_back({kSwingDamageAt * clip->length * 0.8f, "MeleeColliders", "on"});
    // The window runs from 0.45 × 0.8 = 0.36 to 0.45 × 1.4 = 0.63 of the clip. In a one-second
    // swing the boxes go on at 0.36 s and off at 0.63 s, and the sound starts at 0.3 s.
    clip->events.push_back({kSwingDamageAt * clip->length * 1.4f, "MeleeColliders", "off"});
    clip->events.push_back({kSwingSoundAt * clip->length, "PlayAttackSound"});
    // The sound event is added last but falls before the other two, so the list has to be put in
    // time order.
    clip->SortEvents();
    return clip;
}

}  // namespace

AIClips BuildAIClips(const Skeleton& skeleton) {
    AIClips c;
    const auto bake = [&skeleton](const ClipRecipe& recipe) { return BakeClip(recipe, skeleton); };
    c.idle = Named(bake(EnemyIdleRecipe()), "_EnemyIdle", true);
    c.walk = Named(bake(Stepping(EnemyWalkRecipe(), kWalkStep)), "_EnemyWalk", true);
    c.run = Named(bake(Stepping(EnemyRunRecipe(), kRunStep)), "_EnemyRun", true);
    c.attack = Swing(skeleton);
    c.find = Named(bake(SearchRecipe()), "_EnemyFind", false);
    c.damage = Named(bake(EnemyFlinchRecipe()), "_EnemyDamage", false);
    c.death = Named(bake(DeathRecipe()), "_EnemyDeath", false);
    c.crouchIdle = Named(bake(CrouchIdleRecipe()), "_EnemyCrouchIdle", true);
    c.strafeLeft = Named(bake(StrafeLeftRecipe()), "_EnemyMoveLeft", true);
    c.strafeRight = Named(bake(StrafeRightRecipe()), "_EnemyMoveRight", true);
    c.backward = Named(bake(WalkBackwardRecipe()), "_EnemyMoveBackward", true);
    c.jumpStart = Named(bake(JumpRecipe("Jump")), "_EnemyJumpStart", false);
    c.jumpEnd = Named(bake(JumpRecipe("Land")), "_EnemyJumpEnd", false);
    // The same flinch as the damage clip, but looping: the graph stays in this reaction for as
    // long as its flag is on.
    c.grenade = Named(bake(EnemyFlinchRecipe()), "_EnemyGrenadeReaction", true);
    // Weapon clips are picked by recipe name, so their order in the list does not matter and other
    // recipes are passed over.
    for (const ClipRecipe& recipe : WeaponRecipes()) {
        if (recipe.name == "_WeaponIdle") c.handsIdle = Named(bake(recipe), "_EnemyHandsIdle", true);
        if (recipe.name == "_WeaponReload") c.handsReload = Named(bake(recipe), "_EnemyHandsReload", false);
        if (recipe.name == "_WeaponAttack") c.handsAttack = Named(bake(recipe), "_EnemyHandsAttack", false);
    }
    // Without a "_WeaponAttack" recipe the hands attack with a copy of their idle clip, so the
    // graph's attack state still has a clip. This relies on "_WeaponIdle" having been found, as
    // Named reads its source.
    if (!c.handsAttack) c.handsAttack = Named(c.handsIdle, "_EnemyHandsAttack", false);
    return c;
}

}  // namespace Wavebreak

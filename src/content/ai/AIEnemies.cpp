/*
 * Turns a row of a design table into a working AI enemy on a given root object. BuildAIEnemy
 * copies the design's numbers to the controller, dresses the model with a cached rig, then hangs
 * hit zones, eyes, status bars, a weapon and sound sources on it. The order matters: the zones and
 * weapons look up bones by name, so the model must be there first, and the generic zones reuse the
 * body parts filled just before. Skeleton, clips and graph are shared by enemies of the same look
 * and kind; the objects and colliders belong to each enemy.
 */
#include "content/ai/AIEnemies.h"
#include "content/scenes/KitYard.h"

#include <array>
#include <map>

#include "content/ai/AIClips.h"
#include "content/ai/AISounds.h"
#include "content/enemies/EnemyClips.h"
#include "content/enemies/EnemyLooks.h"
#include "content/enemies/EnemyRig.h"
#include "content/theme/Palette.h"
#include "content/theme/Widget.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "kit/ai/AIController.h"
#include "kit/weapons/DestroyObject.h"

namespace Wavebreak {

using namespace Engine;
using Halvorn::Brask::Scripts::AIController;
namespace AIHelper = Halvorn::Brask::Scripts::AIHelper;
using Attack = AIHelper::AttackTypes;

namespace {

constexpr float kEyeHeight = 0.92f;  // share of the body's height
constexpr float kLimbRadius = 0.07f;
constexpr float kHeadRadius = 0.13f;
constexpr float kTrunkRadius = 0.16f;
constexpr Vec3 kGunSize{0.08f, 0.12f, 0.55f};
constexpr Vec3 kMuzzle{0, 0.02f, 0.32f};
constexpr Vec3 kMeleeBox{0.35f, 0.35f, 0.6f};
constexpr Vec3 kFlameBox{0.8f, 0.8f, 3.5f};
constexpr float kFlameReach = 1.9f;
constexpr float kBlastRadius = 1.2f;
constexpr float kPuffLife = 0.25f;
constexpr float kStatsAbove = 0.45f;  // metres between the crown and the bars
constexpr Vec2 kStatsSize{220, 70};
constexpr float kStatsWidth = 0.9f;
constexpr float kBarHeight = 18, kBarGap = 4;

// Fields are given by position, so reordering AIEnemyDesign would change these rows. Those left
// out take the struct's defaults: the Gunner's row stops at damage 8, which leaves it 100 health,
// no observing and a humanoid rig.
const std::array kDesigns{
    AIEnemyDesign{"Rifleman", eEnemyType::Cop, Attack::Bullets, AIHelper::ShootingMethod::Raycast, 50, 0.4f, 6, 100,
                  false, true, true},
    AIEnemyDesign{"Gunner", eEnemyType::Glasses, Attack::Bullets, AIHelper::ShootingMethod::InstantiateBullet, 50, 0.6f,
                  8},
    AIEnemyDesign{"Rocketeer", eEnemyType::DJ, Attack::Rockets, AIHelper::ShootingMethod::Raycast, 60, 3, 25},
    AIEnemyDesign{"Torcher", eEnemyType::SilentHook, Attack::Fire, AIHelper::ShootingMethod::Raycast, 15, 0.1f, 20},
    AIEnemyDesign{"Brawler", eEnemyType::Large, Attack::Melee, AIHelper::ShootingMethod::Raycast, 6, 1.2f, 15, 160},
    AIEnemyDesign{"Sentry", eEnemyType::Default, Attack::Bullets, AIHelper::ShootingMethod::Raycast, 70, 0.5f, 5, 100,
                  true},
    AIEnemyDesign{"Hound", eEnemyType::Cat, Attack::Melee, AIHelper::ShootingMethod::Raycast, 6, 0.9f, 10, 80, false,
                  false, false, AIHelper::OpponentsDetectionType::CloseRange},
};

struct AIRig {
    std::shared_ptr<const Skeleton> skeleton;
    AIClips clips;
    std::shared_ptr<AnimatorController> graph;
};

/// A rig per look and kind of map: the hound's skeleton has the same bones without the humanoid map.
const AIRig& RigOf(eEnemyType look, bool human) {
    // Rigs are baked on first use and kept for the life of the program. A std::map does not move
    // its elements when others are added, so the references handed out stay valid.
    static std::map<std::pair<eEnemyType, bool>, AIRig> rigs;
    auto found = rigs.find({look, human});
    if (found != rigs.end()) return found->second;
    AIRig rig;
    const Skeleton& humanoid = *EnemyRigOf(look).skeleton;
    auto skeleton = std::make_shared<Skeleton>(humanoid);
    // Clears the humanoid map on this copy only; the look's own skeleton, used for baking below,
    // keeps its map.
    if (!human) skeleton->human.fill(-1);
    rig.skeleton = skeleton;
    // Clips are baked on the humanoid map and played by bone names, which both rigs share.
    rig.clips = BuildAIClips(humanoid);
    rig.graph = AIEnemyGraph(rig.clips);
    return rigs.emplace(std::make_pair(look, human), std::move(rig)).first->second;
}

/// A bone of the model, however deep it hangs.
Object* Bone(Object& root, std::string_view name) {
    // Searches depth first, starting with the root itself, and returns the first match or null. It
    // looks at every object and not just bones, so a part added under the root with a bone's name
    // could be found instead of the bone.
    if (root.name == name) return &root;
    for (const auto& child : root.Children())
        if (Object* found = Bone(*child, name)) return found;
    return nullptr;
}

Object& Solid(Object& parent, const char* name, Vec3 at, Vec3 size, Color color) {
    // The part is created under its parent, so the position that follows is in the parent's space.
    Object& part = parent.OwnerScene().CreateObject(name, &parent);
    part.transform.SetLocalPosition(at);
    part.Add<MeshRenderer>(std::make_shared<Mesh>(MeshBuilder::Box(size, {.color = color})), nullptr);
    return part;
}

/// A kinematic hit zone on a bone; the kit's set-up links it to the enemy.
void HitZone(Object* bone, float radius, float length) {
    // A model without this bone simply goes without the zone.
    if (!bone) return;
    // A zone with a length is a capsule centred half that length along the bone's Y axis, so it
    // covers the limb from its joint onwards; length 0 gives a sphere on the joint.
    if (length > 0)
        bone->Add<CapsuleCollider>(radius, length, Axis::Y, Vec3{0, length / 2, 0});
    else
        bone->Add<SphereCollider>(radius);
    // Kinematic, so that physics does not pull the zone away from the bone that the animation
    // moves.
    bone->Add<Rigidbody>().isKinematic = true;
}

}  // namespace

void AddBodyZones(Object& root, std::vector<Ref<Object>>& parts, float height) {
    // The sizes below are for a body 1.8 m tall. At 2.7 m the unit is 1.5, so an upper leg's
    // length grows from 0.42 to 0.63 and its radius from 0.07 to 0.105.
    const float unit = height / 1.8f;
    const std::array<std::pair<const char*, float>, AIController::kBodyPartCount> bones{{
        {"Hips", 0},
        {"Spine", 0.35f},
        {"Head", 0},
        {"LeftUpperLeg", 0.42f},
        {"LeftLowerLeg", 0.42f},
        {"RightUpperLeg", 0.42f},
        {"RightLowerLeg", 0.42f},
        {"LeftUpperArm", 0.28f},
        {"LeftLowerArm", 0.26f},
        {"RightUpperArm", 0.28f},
        {"RightLowerArm", 0.26f},
    }};
    // The position in this table is the index in `parts`, and other code here relies on 0 being
    // the hips, 1 the spine and 2 the head. The vector is written by index and not grown, so it
    // must already hold an entry for each bone.
    for (size_t i = 0; i < bones.size(); ++i) {
        Object* bone = Bone(root, bones[i].first);
        // Hips and head have radii of their own; the spine takes the limb radius times 2.2, about
        // 0.154 before scaling.
        const float radius = i == 0 ? kTrunkRadius : i == 2 ? kHeadRadius : kLimbRadius * (i == 1 ? 2.2f : 1);
        HitZone(bone, radius * unit, bones[i].second * unit);
        // A bone that was not found is stored as null, which keeps the later entries at their own
        // index.
        parts[i] = bone;
    }
}

namespace {

/// The generic zones of the hound: its trunk and head, the head hurting most.
void AddGenericZones(AIController& enemy) {
    // Reads the body parts, so AddBodyZones must have run on this enemy before.
    enemy.genericColliders = {
        {"Trunk", enemy.BodyParts[1], 1}, {"Head", enemy.BodyParts[2], 2}, {"Hips", enemy.BodyParts[0], 1}};
    enemy.genericAvatarBody = enemy.BodyParts[1];
}

void ArmWithGun(Object& root, AIController& enemy, const AIEnemyDesign& design, Color color) {
    // Without a right hand the enemy gets no weapon and no spawn points; ArmWithFlame tests for
    // this.
    Object* hand = Bone(root, "RightHand");
    if (!hand) return;
    Object& gun = Solid(*hand, "Weapon", {0, -0.05f, 0.18f}, kGunSize, color);
    enemy.weapon = &gun;
    // The muzzle is a child of the gun, so shots start from wherever the hand has carried it.
    Object& muzzle = gun.OwnerScene().CreateObject("Muzzle", &gun);
    muzzle.transform.SetLocalPosition(kMuzzle);
    AIHelper::EnemyAttack& attack = enemy.A();
    attack.AttackSpawnPoints = {&muzzle};
    // What the attack copies: kept hidden under the enemy, so copies of the enemy carry their own.
    Object& kept = root.OwnerScene().CreateObject("Attack templates", &root);
    // Being inactive, the parent hides all the templates below it without a flag on each.
    kept.SetActive(false);
    Object& flash = Solid(kept, "Muzzle flash", {}, {0.15f, 0.15f, 0.2f}, Color::Hex(0xFFE27A));
    attack.muzzleFlash = &flash;
    Object& trail = Solid(kept, "Tracer", {}, {0.03f, 0.03f, 0.6f}, Color::Hex(0xFFF1B0));
    attack.bulletTrail = &trail;
    Object& bullet = Solid(kept, "Bullet", {}, {0.05f, 0.05f, 0.25f}, Color::Hex(0xFFC94D));
    attack.bullet = &bullet;
    Object& rocket = Solid(kept, "Rocket", {}, {0.12f, 0.12f, 0.5f}, Color::Hex(0xD94F3D));
    rocket.Add<SphereCollider>(0.1f).SetTrigger(true);
    attack.rocket = &rocket;
    Object& blast = root.OwnerScene().CreateObject("Blast", &kept);
    blast.Add<MeshRenderer>(
        std::make_shared<Mesh>(MeshBuilder::Sphere(kBlastRadius, 10, 6, {.color = Color::Hex(0xFF9A3C)})), nullptr);
    attack.explosion = &blast;
    // All the templates are made whatever the design; these settings tell the attacks apart. Only
    // bullets use reloading, and rockets start with 3 rounds where the rest get 12.
    attack.shootingMethod = design.shooting;
    attack.UseReload = design.attack == Attack::Bullets;
    attack.InventoryAmmo = attack.CurrentAmmo = design.attack == Attack::Rockets ? 3 : 12;
}

void ArmWithFlame(Object& root, AIController& enemy, Color color) {
    // The flame-thrower borrows the gun for its body, muzzle and hidden templates. The default
    // design passed here only fills in settings, and the fire-specific ones are set below.
    ArmWithGun(root, enemy, AIEnemyDesign{}, color);
    AIHelper::EnemyAttack& attack = enemy.A();
    // Spawn points exist only if the gun was built, and the "Attack templates" object looked up
    // below is made in the same pass.
    if (attack.AttackSpawnPoints.empty()) return;
    Object& muzzle = *attack.AttackSpawnPoints.front();
    // The hurting volume is unseen; each frame of flame leaves a short-lived puff at the nozzle.
    Object& fire = root.OwnerScene().CreateObject("Flame", &muzzle);
    // The box is 3.5 long and centred 1.9 ahead, so it reaches from 0.15 to 3.65 in front of the
    // muzzle and leaves the nozzle itself clear.
    fire.transform.SetLocalPosition({0, 0, kFlameReach});
    fire.tag = "Fire";
    BoxCollider& box = fire.Add<BoxCollider>(kFlameBox);
    box.SetTrigger(true);
    Object& puff = Solid(*Bone(root, "Attack templates"), "Flame puff", {}, kFlameBox * 0.35f, Color::Hex(0xFF7B22));
    // Each copy of the puff removes itself after a quarter of a second, so a steady flame does not
    // pile up objects.
    puff.Add<Halvorn::Brask::Scripts::DestroyObject>().destroyTime = kPuffLife;
    attack.fire = &puff;
    attack.DamageColliders = {&box};
    attack.UseReload = false;
}

void ArmForMelee(Object& root, AIController& enemy, const AIRig& rig) {
    AIHelper::EnemyAttack& attack = enemy.A();
    // Set before the hand is looked up, so the enemy has its swing even on a model without a right
    // hand.
    attack.MeleeAttackAnimations = {rig.clips.attack};
    Object* hand = Bone(root, "RightHand");
    if (!hand) return;
    Object& fist = root.OwnerScene().CreateObject("Melee Collider", hand);
    fist.tag = "Melee Collider";
    BoxCollider& box = fist.Add<BoxCollider>(kMeleeBox);
    box.SetTrigger(true);
    // These boxes are what the swing clip's "MeleeColliders" events are meant to switch.
    attack.DamageColliders = {&box};
}

void DressModel(Object& root, const AIEnemyDesign& design, const AIRig& rig, AIController& enemy) {
    Animator& animator = DressEnemyModel(root, design.look);
    // Puts the rig's skeleton in place of the one the model came with; for the hound this is the
    // copy without the humanoid map.
    animator.SetSkeleton(rig.skeleton);
    animator.SetController(rig.graph);
    // The body walks by its clips; the agent follows what they travel.
    animator.applyRootMotion = true;
    enemy.AnimatorController = rig.graph;
    const AIClips& c = rig.clips;
    // The same clip objects that the graph's states hold, so the controller and the animator agree
    // on what is playing.
    enemy.IdleAnimation = c.idle;
    enemy.WalkAnimation = c.walk;
    enemy.RunAnimation = c.run;
    enemy.CrouchIdleAnimation = c.crouchIdle;
    enemy.DeathAnimation = c.death;
    enemy.GrenadeReaction = c.grenade;
    enemy.FindAnimations = {c.find};
    enemy.DamageAnimations = {c.damage};
    enemy.A().HandsIdleAnimation = c.handsIdle;
    enemy.A().HandsAttackAnimation = c.handsAttack;
    enemy.A().HandsReloadAnimation = c.handsReload;
}

/// The bars above the head, turned to the hero's camera by the enemy: health, then attention in yellow (calm to
/// alerted) and red (alerted to fighting).
void AddStatsCanvas(Object& root, AIController& enemy, float height) {
    Scene& scene = root.OwnerScene();
    Object& stats = scene.CreateObject("Stats", &root);
    // Measured from the body's height: a 1.8 m enemy carries its bars at 2.25 m.
    stats.transform.SetLocalPosition({0, height + kStatsAbove, 0});
    Object& canvas = scene.CreateObject("Canvas", &stats);
    // The half turn sits on the child, so the enemy can turn the outer object towards the camera
    // without undoing it.
    canvas.transform.SetLocalRotation(Euler(0, 180, 0));
    const Widget panel = Widget::InWorld(canvas, kStatsSize, kStatsWidth);
    const Widget health = panel.Bar("Health", Palette::kRed);
    health.Band(1, 0, kBarHeight);
    const Widget alert = panel.Bar("Alert", Palette::kGold);
    alert.Band(1, kBarHeight + kBarGap, kBarHeight);
    const Widget fight = panel.Bar("Fight", Palette::kOrange);
    // Each bar starts 18 + 4 = 22 units below the one before, at 0, 22 and 44. The last ends at
    // 62, inside the panel's 70.
    fight.Band(1, 2 * (kBarHeight + kBarGap), kBarHeight);
    // Bars this thin keep the rounded ends of the screen's bars at their full width and read as ellipses: here
    // they are plain strips.
    for (const Widget& bar : {health, alert, fight}) {
        bar.Get<Image>().sprite = {};
        bar.Parent().Get<Image>().sprite = {};
    }
    enemy.statsCanvas = &stats;
    enemy.healthBarValue = Ref<Image>(health);
    enemy.yellowImg = Ref<Image>(alert);
    enemy.redImg = Ref<Image>(fight);
    // The images above are the fills, whose parents are the bars' frames; showing or hiding a
    // frame takes its fill along.
    enemy.healthBarMainObject = &health.Parent().Owner();
    enemy.attentionStatusMainObject = &alert.Parent().Owner();
}

/// The footsteps' own voice at the ground, apart from the body's voice that carries the attacks and the hurts.
void AddFeet(Object& root, AIController& enemy) {
    Object& feet = root.OwnerScene().CreateObject("Feet", &root);
    AudioSource& steps = feet.Add<AudioSource>();
    // Stays silent until a step is played, and is fully positional so that steps come from where
    // the enemy walks.
    steps.playOnEnable = false;
    steps.spatialBlend = 1;
    enemy.FeetAudioSource = &steps;
}

void AddEyes(Object& root, AIController& enemy, float height) {
    Object& eyes = root.OwnerScene().CreateObject("Eyes", &root);
    // At 0.92 of the height, about 1.66 m for a 1.8 m body, and slightly forward of the root's
    // axis.
    eyes.transform.SetLocalPosition({0, height * kEyeHeight, 0.1f});
    enemy.directionObject = &eyes;
}

}  // namespace

std::span<const AIEnemyDesign> AIEnemyDesigns() {
    return kDesigns;
}

// Returns a pointer into the table, valid for the whole run, or null for an unknown name; case
// counts.
const AIEnemyDesign* FindAIEnemyDesign(std::string_view name) {
    for (const AIEnemyDesign& design : kDesigns)
        if (design.name == name) return &design;
    return nullptr;
}

AIController& BuildAIEnemy(Object& root, const AIEnemyDesign& design) {
    const EnemyLook& look = EnemyLookOf(design.look);
    const AIRig& rig = RigOf(design.look, design.human);
    root.name = std::string(design.name);
    AIController& enemy = root.Add<AIController>();
    enemy.nickname = std::string(design.name);
    enemy.health = design.health;
    enemy.observer = design.observer;
    enemy.opponentsDetectionType = design.senses;
    enemy.useCovers = design.useCovers;
    enemy.attackDistancePercent = design.attackDistancePercent;
    // Strafing is for gunners that move: the Rifleman and the Gunner get it, the Sentry does not
    // because it is an observer.
    enemy.allSidesMovement = design.attack == Attack::Bullets && !design.observer;
    enemy.setNavigationHeightMoreAccurately = true;
    // A rig without the humanoid map yields no root motion: its agent moves it at the pace of its walk and run
    // clips instead, so that the feet keep to the ground.
    enemy.rootMotionMovement = design.human;
    if (!design.human) {
        enemy.walkForwardSpeed = kEnemyWalkSpeed;
        enemy.runForwardSpeed = kEnemyRunSpeed;
    }
    AIHelper::EnemyAttack& attack = enemy.A();
    attack.AttackType = design.attack;
    attack.Damage = design.damage;
    attack.RateOfAttack = design.rateOfAttack;
    DressModel(root, design, rig, enemy);
    // Needs the bones that DressModel has just put under the root.
    AddBodyZones(root, enemy.BodyParts, look.body.height);
    // A rig without the humanoid map also gets the named zones, built from the parts filled in the
    // line before.
    if (!design.human) AddGenericZones(enemy);
    AddEyes(root, enemy, look.body.height);
    AddStatsCanvas(root, enemy, look.body.height);
    // Shared by every enemy: the pictures are small and made once.
    static const auto alive = BlipPicture(BlipShape::Arrow), fallen = BlipPicture(BlipShape::Cross);
    enemy.blipMainTexture = alive;
    enemy.blipDeathTexture = fallen;
    const Color steel = Color::Hex(0x3A3F4A);
    switch (design.attack) {
        case Attack::Bullets:
        case Attack::Rockets: ArmWithGun(root, enemy, design, steel); break;
        case Attack::Fire: ArmWithFlame(root, enemy, steel); break;
        case Attack::Melee: ArmForMelee(root, enemy, rig); break;
    }
    // Null for the flame-thrower, as AIAttackSound has no sound for fire.
    attack.AttackAudio = AIAttackSound(design.attack);
    AudioSource& voice = root.Add<AudioSource>();
    voice.playOnEnable = false;
    voice.spatialBlend = 1;
    AddFeet(root, enemy);
    return enemy;
}

}  // namespace Wavebreak

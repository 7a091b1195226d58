#include "content/heroes/PlayableHero.h"

#include "content/camera/HeroCamera.h"
#include "content/characters/Hero.h"
#include "content/perks/SkinPerks.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Ragdoll.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "kit/camera/CameraController.h"
#include "kit/controller/Controller.h"
#include "kit/inventory/InventoryManager.h"
#include "services/profile/Skin.h"

namespace Wavebreak {

using namespace Engine;
using Halvorn::Brask::Scripts::Controller;

namespace {

/// The facing object stands at chest height; its forward is the character's facing.
constexpr Vec3 kDirectionPoint{0, 1.3f, 0};
constexpr float kTitanScale = 5;
/// Share of the ground offset the feet take per frame: all of it, so a foot lands on a step as it is planted.
constexpr float kFeetEasing = 1;

Object* BoneObject(const Animator& animator, HumanBone bone) {
    Transform* transform = animator.GetBoneTransform(bone);
    return transform ? &transform->Owner() : nullptr;
}

void AddBodyParts(Object& hero, Controller& controller, const Animator& animator) {
    Ragdoll& ragdoll = hero.Add<Ragdoll>();
    ragdoll.Build();
    auto& bones = controller.BodyObjects;
    bones.Chest = BoneObject(animator, HumanBone::Chest);
    bones.LeftHand = BoneObject(animator, HumanBone::LeftHand);
    bones.RightHand = BoneObject(animator, HumanBone::RightHand);
    // The ragdoll's parts come in the order of the hit-zone slots: body, head, legs, arms.
    for (int part = 0; part < Ragdoll::kPartCount; ++part)
        if (Rigidbody* body = ragdoll.Body(part)) controller.BodyParts[static_cast<size_t>(part)] = &body->Owner();
}

/// The controller, body parts, camera and inventory on a dressed hero.
PlayableHero EquipPlayableHero(Object& hero, int skin) {
    Scene& scene = hero.OwnerScene();
    Animator& animator = *hero.Get<Animator>();
    // A scene being loaded is not live yet, and an animator finds its bones only when it goes live; they are
    // needed now.
    if (!animator.GetBoneTransform(HumanBone::Hips)) animator.Rebind();
    const bool titan = IsTitan(skin);
    if (titan) hero.transform.SetLocalScale(Vec3{kTitanScale});
    // The controller finds its inventory when it is created.
    hero.Add<Halvorn::Brask::Scripts::InventoryManager>();
    Controller& controller = AddHeroController(hero, skin);
    controller.IKVariables.feetToIKPositionSpeed = kFeetEasing;
    AddBodyParts(hero, controller, animator);
    Object& direction = scene.CreateObject("Direction", &hero);
    direction.transform.SetLocalPosition(kDirectionPoint);
    controller.DirectionObject = &direction;
    Object& feet = scene.CreateObject("Feet Audio", &hero);
    controller.FeetAudioSource = &feet.Add<AudioSource>();
    Halvorn::Brask::Scripts::CameraController& camera = AttachHeroCamera(hero, controller, titan);
    return {hero, controller, camera};
}

}  // namespace

PlayableHero SpawnPlayableHero(Scene& scene, int skin, Vec3 position) {
    return EquipPlayableHero(SpawnHero(scene, skin, position), skin);
}

PlayableHero BuildPlayableHero(Object& hero, int skin) {
    DressHero(hero, skin);
    PlayableHero built = EquipPlayableHero(hero, skin);
    AddSkinPerks(hero, skin);
    return built;
}

}  // namespace Wavebreak

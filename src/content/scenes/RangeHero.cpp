#include "content/camera/HeroCamera.h"
#include "content/characters/Hero.h"
#include "content/scenes/Range.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Ragdoll.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "kit/controller/Controller.h"

namespace Wavebreak {

using namespace Engine;
using Halvorn::Brask::Scripts::Controller;

namespace {

constexpr int kSkin = 0;
/// The direction object stands at chest height; its forward is the character's facing.
constexpr Vec3 kDirectionPoint{0, 1.3f, 0};
/// Share of the ground offset the feet take per frame.
constexpr float kFeetEasing = 1;

Object* BoneObject(const Animator& animator, HumanBone bone) {
    Transform* transform = animator.GetBoneTransform(bone);
    return transform ? &transform->Owner() : nullptr;
}

}  // namespace

Object& SpawnRangeHero(Scene& scene, Vec3 position) {
    Object& hero = SpawnHero(scene, kSkin, position);
    Animator& animator = *hero.Get<Animator>();
    // A scene being loaded is not live yet, and an animator finds its bones only when it goes live; they are
    // needed now.
    if (!animator.GetBoneTransform(HumanBone::Hips)) animator.Rebind();
    Ragdoll& ragdoll = hero.Add<Ragdoll>();
    ragdoll.Build();
    Object& direction = scene.CreateObject("Direction", &hero);
    direction.transform.SetLocalPosition(kDirectionPoint);
    Object& feet = scene.CreateObject("Feet Audio", &hero);
    AudioSource& steps = feet.Add<AudioSource>();
    Controller& controller = AddHeroController(hero);
    controller.FeetAudioSource = &steps;
    // The range's camera only keeps beside the hero. A fixed heading stands in for a camera rig, so the move keys
    // read as north, south, west and east and the hero turns to walk that way.
    Object& heading = scene.CreateObject("Heading");
    controller.CameraController = &heading.Add<Halvorn::Brask::Scripts::CharacterCamera>();
    controller.thisCamera = &heading;
    controller.DirectionObject = &direction;
    controller.IKVariables.feetToIKPositionSpeed = kFeetEasing;
    auto& bones = controller.BodyObjects;
    bones.Chest = BoneObject(animator, HumanBone::Chest);
    bones.LeftHand = BoneObject(animator, HumanBone::LeftHand);
    bones.RightHand = BoneObject(animator, HumanBone::RightHand);
    // The ragdoll's parts come in the order of the hit-zone slots: body, head, legs, arms.
    for (int part = 0; part < Ragdoll::kPartCount; ++part)
        if (Rigidbody* body = ragdoll.Body(part)) controller.BodyParts[static_cast<size_t>(part)] = &body->Owner();
    return hero;
}

}  // namespace Wavebreak

#include "content/camera/HeroCamera.h"

#include "content/characters/Hero.h"
#include "engine/animation/Skeleton.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "kit/camera/CameraController.h"
#include "kit/controller/Controller.h"
#include "platform/Device.h"

namespace Wavebreak {

using Halvorn::Brask::Scripts::CameraController;
using Halvorn::Brask::Scripts::Controller;
using Halvorn::Brask::Scripts::CharacterHelper::CameraOffset;

namespace {

/// One set of placements, in metres along the pivot's axes: x to the right, y up, and distance from the pivot
/// toward the head (the pivot stands about five metres behind it, so a larger distance is a closer camera).
struct Placement {
    float sideOffset, heightOffset, distance;
};

struct CameraSet {
    Placement normal, aim;
    Engine::Vec3 rotation;  ///< The camera's tilt against the pivot, degrees; positive pitch looks down.
    Engine::Vec3 lookAtOffset;
};

constexpr CameraSet kHeroSet{
    .normal = {0.6f, 0.15f, 2.6f},
    .aim = {0.7f, 0.05f, 3.5f},
    .rotation = {0, 0, 0},
    .lookAtOffset = {0, 0, 0},
};
// A titan is five times the hero's size: the camera stands well behind the pivot, higher up, and tilts down so the
// feet stay in view.
constexpr CameraSet kTitanSet{
    .normal = {2.0f, 1.0f, -8.0f},
    .aim = {2.6f, 0.6f, -4.0f},
    .rotation = {15, 0, 0},
    .lookAtOffset = {0, -2.5f, 0},
};

/// Look sensitivities, the same on both axes. With a mouse, third person turns a twentieth of its sensitivity in
/// degrees per pixel and first person 0.03 of it; a full look stick turns third person 60 times its sensitivity in
/// degrees a second and first person about 37 times; a finger turns third person by 2/75 of the sensitivity per
/// pixel of drag and first person by 0.02 of it.
struct LookSet {
    float thirdPerson, thirdPersonAim, firstPerson, firstPersonAim;
    float topDown;  ///< Turns the free top-down camera as third person does, and paces the cursor's aim point.
};

/// About 0.12 degrees a pixel, so a hand's sweep of the mouse turns the view by a useful angle rather than round,
/// and two thirds of that or less while aiming, to match the narrower view. A full stick turns 150 degrees a second.
constexpr LookSet kMouseLook{
    .thirdPerson = 2.5f, .thirdPersonAim = 1.6f, .firstPerson = 4, .firstPersonAim = 2.5f, .topDown = 2.5f};
/// A finger dragged from the middle of a 1280-pixel screen to its edge turns the view about 135 degrees in third
/// person and 100 in first.
constexpr LookSet kTouchLook{
    .thirdPerson = 8, .thirdPersonAim = 5, .firstPerson = 8, .firstPersonAim = 5, .topDown = 8};

/// The eye point on the head bone: just in front of the camera head's lens, so the view looks out through it.
constexpr Engine::Vec3 kEyeOnHead{0, 0.1f, 0.33f};
constexpr float kFieldOfView = 60;
constexpr float kNearClip = 0.1f;

void ApplyLook(Halvorn::Brask::Scripts::CharacterHelper::CameraParameters& parameters) {
    const LookSet& look = Device::IsPhone() ? kTouchLook : kMouseLook;
    parameters.tpXMouseSensitivity = parameters.tpYMouseSensitivity = look.thirdPerson;
    parameters.tpAimXMouseSensitivity = parameters.tpAimYMouseSensitivity = look.thirdPersonAim;
    parameters.fpXMouseSensitivity = parameters.fpYMouseSensitivity = look.firstPerson;
    parameters.fpAimXMouseSensitivity = parameters.fpAimYMouseSensitivity = look.firstPersonAim;
    parameters.tdXMouseSensitivity = look.topDown;
}

}  // namespace

CameraOffset HeroCameraOffset(bool titan) {
    const CameraSet& set = titan ? kTitanSet : kHeroSet;
    CameraOffset offset;
    offset.normCameraOffsetX = offset.tpCameraOffsetX = set.normal.sideOffset;
    offset.normCameraOffsetY = offset.tpCameraOffsetY = set.normal.heightOffset;
    offset.normDistance = offset.Distance = set.normal.distance;
    offset.aimCameraOffsetX = set.aim.sideOffset;
    offset.aimCameraOffsetY = set.aim.heightOffset;
    offset.aimDistance = set.aim.distance;
    offset.cameraNormRotationOffset = offset.tpCameraRotationOffset = set.rotation;
    offset.lookAtPositionOffset = set.lookAtOffset;
    offset.cameraObjPos = kEyeOnHead;
    return offset;
}

Controller& AddHeroController(Engine::Object& hero, int skin) {
    using Engine::HumanBone;
    const HeroRig& rig = HeroRigOf(skin);
    // The bone objects exist from the spawn on, while the animator only maps them once it goes live.
    const std::vector<Engine::Object*> bones = rig.skeleton->BuildObjects(hero);
    auto bone = [&](HumanBone role) { return bones.at(size_t(rig.skeleton->Find(role))); };
    auto& controller = hero.Add<Controller>();
    controller.characterAnimatorController = rig.graph;
    // Guns keep a hand pose for each skin's body under the skin's number.
    controller.characterTag = skin;
    controller.BodyObjects.Hips = bone(HumanBone::Hips);
    controller.BodyObjects.TopBody = bone(HumanBone::Spine);
    controller.BodyObjects.Head = bone(HumanBone::Head);
    controller.BodyObjects.Chest = bone(HumanBone::Chest);
    // Weapons go into the right hand; the hands also carry the fists' hit volumes.
    controller.BodyObjects.RightHand = bone(HumanBone::RightHand);
    controller.BodyObjects.LeftHand = bone(HumanBone::LeftHand);
    return controller;
}

CameraController& AttachHeroCamera(Engine::Object& hero, Controller& controller, bool titan) {
    Engine::Scene& scene = hero.OwnerScene();
    Engine::Object& eye = scene.CreateObject("CameraPosition", &hero);
    Engine::Object& object = scene.CreateObject("Camera", &hero);
    // Built hidden, so the rig is linked to its character before its creation step runs.
    object.SetActive(false);
    object.tag = "MainCamera";
    auto& camera = object.Add<Engine::Camera>();
    camera.fieldOfView = kFieldOfView;
    camera.nearClip = kNearClip;
    auto& rig = object.Add<CameraController>();
    rig.Controller = &controller;
    rig.CameraPosition = &eye;
    rig.CameraOffset = HeroCameraOffset(titan);
    ApplyLook(controller.CameraParameters);
    // Looks along the main camera; the rig zooms it and sends its picture to a scope while one is in hand.
    Engine::Object& aim = scene.CreateObject("AimCamera", &object);
    auto& aimCamera = aim.Add<Engine::Camera>();
    aimCamera.fieldOfView = kFieldOfView;
    aimCamera.nearClip = kNearClip;
    rig.AimCamera = &aimCamera;
    object.SetActive(true);
    return rig;
}

}  // namespace Wavebreak

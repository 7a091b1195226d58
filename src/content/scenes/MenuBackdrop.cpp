/*
 * Builds the world seen behind the menu and returns its camera and the parent of the hero models.
 * The sky and fog go into the current render settings, and the sun is registered there as well
 * once its light exists. The scenery is made of generated meshes, with the colour given to the
 * mesh and only the smoothness to the material. The island, palms, stone and camera are placed by
 * fixed numbers that depend on one another, so moving one usually means moving others.
 */
#include <array>

#include "content/characters/Hero.h"
#include "content/scenes/MenuBuild.h"
#include "engine/audio/AudioListener.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Scene.h"

namespace Wavebreak::MenuBuild {
namespace {

constexpr float kFieldOfView = 50;
constexpr int kPalms = 3;
// The hero stands on a round stone on the island's near slope, turned towards the camera, which frames it to the
// right of the upgrades panel with the palms and the lighthouse behind.
constexpr Vec3 kHeroSpot{0.9f, 1.62f, 2.0f};
// A yaw of 180 would point straight against the camera's own direction, so the extra 38 shows the
// hero partly from the side.
constexpr float kHeroFacing = 218;
constexpr float kStoneRadius = 0.75f;
constexpr float kStoneHeight = 0.4f;
constexpr Vec3 kCameraPlace{0.3f, 2.9f, -2.1f};
constexpr Vec3 kCameraTurn{3, 0, 0};

std::shared_ptr<Material> Lit(float smoothness = 0.2f) {
    auto material = std::make_shared<Material>();
    material->smoothness = smoothness;
    return material;
}

// Takes the mesh by value and moves it into shared ownership, and makes a new material on each
// call, so changing one object's look leaves the others alone. The colour has to be set in the
// mesh before it gets here.
Object& Solid(Scene& scene, std::string name, MeshData mesh, Vec3 position, float smoothness = 0.2f) {
    Object& object = scene.CreateObject(std::move(name));
    object.transform.SetPosition(position);
    object.Add<MeshRenderer>(std::make_shared<Mesh>(std::move(mesh)), Lit(smoothness));
    return object;
}

void SetTheSky() {
    RenderSettings& look = RenderSettings::Current();
    look.skyTop = Color::Hex(0x1F4FB8);
    look.skyHorizon = Color::Hex(0xFFC98A);
    look.skyGround = Color::Hex(0x1B6E8C);
    // The fog colour is close to the horizon's, so the distant sea fades into the sky.
    look.fogColor = Color::Hex(0xF2B98A);
    look.fogStart = 40;
    // The sea reaches 200 from the middle, so its edge lies beyond the fog's end and does not show
    // as a line.
    look.fogEnd = 160;
}

Object& AddCameraAndSun(Scene& scene) {
    Object& camera = scene.CreateObject("Main Camera");
    camera.tag = "MainCamera";
    camera.transform.SetPosition(kCameraPlace);
    camera.transform.SetRotation(Euler(kCameraTurn));
    camera.Add<Camera>().fieldOfView = kFieldOfView;
    camera.Add<AudioListener>();

    Object& sun = scene.CreateObject("Sun");
    sun.transform.SetRotation(Euler(28, -40, 0));
    Light& light = sun.Add<Light>();
    light.color = Color::Hex(0xFFE2B8);
    light.intensity = 1.2f;
    RenderSettings::Current().sun = light;
    return camera;
}

void AddIsland(Scene& scene) {
    Solid(scene, "Sea", MeshBuilder::Plane({400, 400}, {1, 1}, {.color = Color::Hex(0x1E8FB8)}), {0, 0, 0}, 0.8f);
    // The profile runs from the rim to the peak as radius and height. The rim starts at -0.5,
    // under the sea's surface at 0, so no gap opens along the shore.
    Solid(scene, "Island",
          MeshBuilder::Lathe({{13, -0.5f}, {12, 0.4f}, {9, 1.1f}, {5, 1.6f}, {0, 1.8f}}, 20,
                             {.color = Color::Hex(0xF3D79C)}),
          {0, 0, 8});
    Solid(scene, "Rock", MeshBuilder::Sphere(2.4f, 7, 5, {.color = Color::Hex(0x8E8A99)}), {-7, 1, 10});
    // The shape builders centre their meshes, so each part stands at its middle.
    Solid(scene, "Lighthouse", MeshBuilder::Cone(1.3f, 7, 10, {.color = Color::Hex(0xF4F4F4)}, 0.8f), {7, 4.5f, 11});
    Solid(scene, "Band", MeshBuilder::Cylinder(0.95f, 0.8f, 10, {.color = Color::Hex(0xE84545)}), {7, 8.4f, 11});
    Solid(scene, "Lamp", MeshBuilder::Cylinder(0.7f, 1, 8, {.color = Color::Hex(0xFFD645)}), {7, 9.3f, 11}, 0.9f);
    Solid(scene, "Roof", MeshBuilder::Cone(1.1f, 1, 10, {.color = Color::Hex(0xE84545)}), {7, 10.3f, 11});
}

void AddPalms(Scene& scene) {
    // A larger kPalms without a new entry here still compiles and puts the extra palm at the
    // origin.
    static constexpr std::array<Vec3, kPalms> kPlaces{{{-3, 1.5f, 7}, {-1, 1.5f, 10}, {3, 1.4f, 6.5f}}};
    for (int i = 0; i < kPalms; ++i) {
        const Vec3 at = kPlaces[static_cast<size_t>(i)];
        Object& trunk = Solid(scene, "Palm" + std::to_string(i),
                              MeshBuilder::Cylinder(0.2f, 4, 6, {.color = Color::Hex(0x9A6B3F)}), at + Vec3{0, 2, 0});
        // The tilts come out as 8, 0 and -8 degrees for the three palms.
        trunk.transform.SetRotation(Euler(0, 0, 8.0f - 8.0f * static_cast<float>(i)));
        for (int leaf = 0; leaf < 5; ++leaf) {
            Object& frond =
                Solid(scene, "Frond",
                      MeshBuilder::BevelledBox({2.6f, 0.12f, 0.7f}, 0.04f, 1, {.color = Color::Hex(0x3FB85A)}),
                      at + Vec3{0, 4, 0});
            // Five fronds 72 degrees apart close the circle; the 15 degrees added per palm keep
            // the crowns from looking alike.
            frond.transform.SetRotation(
                Euler(0, 72.0f * static_cast<float>(leaf) + 15.0f * static_cast<float>(i), -18));
        }
    }
}

Object& AddHeroStand(Scene& scene) {
    // The stone's middle is lowered by half its height, to 1.42, so that its top is at 1.62,
    // exactly where the models' parent stands.
    Solid(scene, "HeroStone", MeshBuilder::Cylinder(kStoneRadius, kStoneHeight, 12, {.color = Color::Hex(0xC9B28A)}),
          kHeroSpot - Vec3{0, kStoneHeight / 2, 0});
    Object& heroes = scene.CreateObject("Characters");
    heroes.transform.SetPosition(kHeroSpot);
    heroes.transform.SetRotation(Euler(0, kHeroFacing, 0));
    AddHeroModels(scene, heroes);
    return heroes;
}

}  // namespace

Backdrop AddBackdrop(Scene& scene) {
    SetTheSky();
    Object& camera = AddCameraAndSun(scene);
    AddIsland(scene);
    AddPalms(scene);
    return {camera, AddHeroStand(scene)};
}

}  // namespace Wavebreak::MenuBuild

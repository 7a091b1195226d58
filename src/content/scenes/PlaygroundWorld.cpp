/*
 * Builds the playground's world: sky and fog, camera and sun, ground with a ramp, a spark fountain
 * and the first falling shapes, then adds the page over it. Solid makes only the visible part of
 * an object, and its callers add the collider, with a rigidbody just on the dropped shapes, so the
 * rest stays put. DropShape also serves the page's button, which carries on the numbering from
 * kFirstDrop. Sky, fog and sun go into the current render settings, which are shared and not owned
 * by the scene's objects.
 */
#include <array>

#include "content/scenes/Playground.h"
#include "content/scenes/PlaygroundParts.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Random.h"
#include "engine/math/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Scene.h"

namespace Wavebreak::Playground {

using namespace Engine;

namespace {

constexpr Vec3 kGroundSize{40, 1, 40};
// Shapes start between 9 and 12 up and at most 4 from the middle on either axis, well inside a
// ground that reaches 20 each way.
constexpr float kDropHeight = 9;
constexpr float kDropSpread = 4;

// Makes a new material per call, so changing one object's look leaves the others alone. White is
// passed where the mesh already carries its colour.
std::shared_ptr<Material> Lit(Color color, float smoothness = 0.3f) {
    auto material = std::make_shared<Material>();
    material->color = color;
    material->smoothness = smoothness;
    return material;
}

// The object has no collider yet: a caller that wants it solid must add one that fits the mesh.
Object& Solid(Scene& scene, std::string name, MeshData mesh, std::shared_ptr<Material> material, Vec3 position) {
    Object& object = scene.CreateObject(std::move(name));
    object.transform.SetPosition(position);
    object.Add<MeshRenderer>(std::make_shared<Mesh>(std::move(mesh)), std::move(material));
    return object;
}

void AddSky() {
    RenderSettings& look = RenderSettings::Current();
    look.skyTop = Color::Hex(0x2B6FD6);
    look.skyHorizon = Color::Hex(0xCDEBF7);
    look.skyGround = Color::Hex(0x5E7A4A);
    // The fog takes the horizon's colour, so that distant things fade into the sky instead of
    // standing out against it.
    look.fogColor = look.skyHorizon;
    look.fogStart = 30;
    look.fogEnd = 120;
}

void AddCameraAndSun(Scene& scene) {
    Object& camera = scene.CreateObject("Main Camera");
    camera.tag = "MainCamera";
    // The camera stands left of the middle and looks straight ahead, tilted 20 degrees down, so
    // the scene's middle appears right of the screen's centre, away from the page's panel at the
    // left.
    camera.transform.SetPosition({-5.5f, 7.5f, -16});
    camera.transform.SetRotation(Euler(20, 0, 0));
    camera.Add<Camera>().fieldOfView = 55;
    camera.Add<AudioListener>();

    Object& sun = scene.CreateObject("Sun");
    sun.transform.SetRotation(Euler(50, -35, 0));
    Light& light = sun.Add<Light>();
    light.color = Color::Hex(0xFFF2D9);
    light.intensity = 1.15f;
    RenderSettings::Current().sun = light;
}

void AddGround(Scene& scene) {
    MeshBuilder::Style grass{.color = Color::Hex(0x7CC46A)};
    // The box is 1 thick and centred at -0.5, so its top lies at height 0, where the fountain's
    // foot stands.
    Object& ground =
        Solid(scene, "Ground", MeshBuilder::BevelledBox(kGroundSize, 0.2f, 1, grass), Lit(kWhite, 0.1f), {0, -0.5f, 0});
    ground.Add<BoxCollider>().SetSize(kGroundSize);

    // A ramp that the falling shapes tumble down.
    MeshBuilder::Style stone{.color = Color::Hex(0xE8D8B0)};
    Object& ramp =
        Solid(scene, "Ramp", MeshBuilder::BevelledBox({6, 0.6f, 8}, 0.1f, 1, stone), Lit(kWhite), {3, 1.2f, 2});
    // The tilt turns mesh and collider together. Half the width times sin 18 is about 0.93, so the
    // ramp's middle plane runs from about 0.27 at its low end to 2.13 at its high end.
    ramp.transform.SetRotation(Euler(0, 0, 18));
    ramp.Add<BoxCollider>().SetSize({6, 0.6f, 8});
}

void AddFountain(Scene& scene) {
    MeshBuilder::Style basin{.color = Color::Hex(0x8A94A6)};
    Object& plinth =
        Solid(scene, "Fountain",
              MeshBuilder::Lathe({{1.4f, 0}, {1.5f, 0.3f}, {1.2f, 0.6f}, {0.5f, 0.7f}, {0.3f, 1.4f}}, 16, basin),
              Lit(kWhite, 0.5f), {1, 0, 10});
    plinth.Add<CapsuleCollider>();

    Object& sparks = scene.CreateObject("Sparks", &plinth);
    // Just above the plinth's tip, which ends at 1.4. The turn by -90 degrees points the emitter's
    // forward axis up, so that the cone sprays upwards.
    sparks.transform.SetLocalPosition({0, 1.5f, 0});
    sparks.transform.SetLocalRotation(Euler(-90, 0, 0));
    ParticleSystem& system = sparks.Add<ParticleSystem>();
    system.main.startLifetime = {1.2f, 2.0f};
    system.main.startSpeed = {4, 6};
    system.main.startSize = {0.25f, 0.45f};
    system.main.startColor = {Color::Hex(0xFFE066), Color::Hex(0xFF7A3D)};
    system.main.gravityModifier = 0.8f;
    // Sparks already in flight keep their own path in the world and do not follow the emitter.
    system.main.simulationSpace = ParticleMain::Space::World;
    // With lives of 1.2 to 2 seconds, 90 sparks a second keep at most about 180 alive at once.
    system.emission.rateOverTime = 90;
    system.shape.type = ParticleShape::Type::Cone;
    system.shape.angle = 14;
    system.shape.radius = 0.1f;
    system.sizeOverLifetime.enabled = true;
    system.colorOverLifetime.enabled = true;
    system.collision.enabled = true;
    system.collision.bounce = 0.4f;
}

}  // namespace

// The index must not be negative. It gives the colour by its remainder by 6 and the kind by its
// remainder by 3, so index 10 is a ball in the fifth colour. As 6 is a multiple of 3, a kind only
// ever shows two of the colours: boxes take the first and the fourth.
void DropShape(Scene& scene, int index) {
    static const std::array<Color, 6> kColors{Color::Hex(0xFF5A5F), Color::Hex(0xFFB400), Color::Hex(0x00A699),
                                              Color::Hex(0x3D7EFF), Color::Hex(0xB45CFF), Color::Hex(0xFF7EB6)};
    const Vec3 at{Random::Range(-kDropSpread, kDropSpread), kDropHeight + Random::Range(0.0f, 3.0f),
                  Random::Range(-kDropSpread, kDropSpread)};
    const auto material = Lit(kColors[static_cast<size_t>(index) % kColors.size()], 0.55f);
    const std::string name = "Shape" + std::to_string(index);
    Object* shape = nullptr;
    // The collider repeats the mesh's measures by hand in these branches, so a change to one must
    // be made to the other, or the shape will float or sink on contact.
    switch (index % 3) {
        case 0: {
            shape = &Solid(scene, name, MeshBuilder::BevelledBox({1.2f, 1.2f, 1.2f}, 0.12f, 2), material, at);
            shape->Add<BoxCollider>().SetSize({1.2f, 1.2f, 1.2f});
            break;
        }
        case 1: {
            shape = &Solid(scene, name, MeshBuilder::Sphere(0.7f, 16, 10, {.smooth = true}), material, at);
            shape->Add<SphereCollider>().SetRadius(0.7f);
            break;
        }
        default: {
            shape = &Solid(scene, name, MeshBuilder::Capsule(0.45f, 1.8f, 12, 3, {.smooth = true}), material, at);
            shape->Add<CapsuleCollider>();
            CapsuleCollider& capsule = *shape->Get<CapsuleCollider>();
            capsule.SetRadius(0.45f);
            capsule.SetHeight(1.8f);
            break;
        }
    }
    // A random turn makes the shapes land on different edges and tumble. The mass is the same for
    // the three kinds.
    shape->transform.SetRotation(Random::Rotation());
    shape->Add<Rigidbody>().mass = 2;
}

}  // namespace Wavebreak::Playground

namespace Wavebreak {

void BuildPlayground(Engine::Scene& scene) {
    using namespace Playground;
    AddSky();
    AddCameraAndSun(scene);
    AddGround(scene);
    AddFountain(scene);
    // Indices 0 to 8 give three of each kind. The page's button counts on from the same constant,
    // so the names do not repeat.
    for (int i = 0; i < kFirstDrop; ++i) DropShape(scene, i);
    AddPage(scene);
}

}  // namespace Wavebreak

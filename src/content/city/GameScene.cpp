#include "content/city/GameScene.h"
#include "content/levels/LevelFrame.h"

#include <ctime>

#include "content/city/CityTemplates.h"
#include "content/city/OverviewCamera.h"
#include "content/city/StreetGrid.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "world/city/CityBaking.h"
#include "world/city/CityGenerator.h"
#include "world/city/RunTimeSample.h"

namespace Wavebreak {

using namespace Engine;

namespace {

constexpr float kFieldOfView = 55;
constexpr float kFarClip = 900;
constexpr float kStartHeight = 0.2f;

/// Builds the city once the scene is up, as the map's starter will: streets, then buildings, then the bake.
class CityShowcase : public Copyable<CityShowcase> {
protected:
    void OnStart() override {
        RunTimeSample* sample = Get<RunTimeSample>();
        if (!sample || !sample->generator) return;
        const std::clock_t start = std::clock();
        sample->GenerateCityAtRuntime(1);
        sample->GenerateBuildings();
        if (Object* city = sample->generator->cityMaker.Get()) {
            const CityBake bake = BakeCity(*city, CitySettings());
            const double cpu = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
            Log::Info("City built in {:.2f} s of CPU: {} batches, navigation {} in {:.2f} s", cpu, bake.batches,
                      bake.walkable ? "built" : "missing", bake.navSeconds);
        }
    }

public:
    static CityBakeSettings CitySettings() {
        CityBakeSettings settings;
        settings.batchCell = 96;
        settings.navigation.agentRadius = 0.5f;
        settings.navigation.voxelSize = 1.0f;
        settings.navigation.tileSize = 64;
        settings.navigation.partition = NavPartition::Monotone;
        return settings;
    }
};

void SetTheSky(Scene& scene) {
    RenderSettings& look = RenderSettings::Current();
    look.skyTop = Color::Hex(0x2E78E6);
    look.skyHorizon = Color::Hex(0xCFEAF7);
    look.skyGround = Color::Hex(0x8A8478);
    look.fogColor = Color::Hex(0xC6E2F2);
    look.fogStart = 170;
    look.fogEnd = 330;
    look.ambientIntensity = 0.5f;
    Object& sun = scene.CreateObject("Sun");
    sun.transform.SetRotation(Euler(48, -35, 0));
    Light& light = sun.Add<Light>();
    light.color = Color::Hex(0xFFF0D6);
    light.intensity = 1.1f;
    light.shadowStrength = 0.7f;
    look.sun = light;
}

/// The hero's start points: four corners of the ring road for most heroes, numbered so that the diagonal
/// partner is the one three apart; for titans one start and two finishes.
void StartPoints(Scene& scene) {
    const float ring = StreetGrid::kRing;
    Object& spawner = scene.CreateObject("PlayerSpawner");
    Object& corners = scene.CreateObject("Corners", &spawner);
    for (const Vec2 at : {Vec2{-ring, ring}, Vec2{ring, ring}, Vec2{-ring, -ring}, Vec2{ring, -ring}})
        scene.CreateObject("Point", &corners).transform.SetPosition({at.x, kStartHeight, at.y});
    Object& titan = scene.CreateObject("Titan", &spawner);
    for (const Vec2 at : {Vec2{-ring, -ring}, Vec2{ring, ring}, Vec2{ring, -ring}})
        scene.CreateObject("Point", &titan).transform.SetPosition({at.x, kStartHeight, at.y});
}

void Viewer(Scene& scene) {
    Object& camera = scene.CreateObject("Main Camera");
    camera.tag = "MainCamera";
    Camera& lens = camera.Add<Camera>();
    lens.fieldOfView = kFieldOfView;
    lens.farClip = kFarClip;
    camera.Add<AudioListener>();
    auto& viewer = camera.Add<OverviewCamera>();
    viewer.views[0] = {{-70, 80, -150}, {0, 0, -30}};  // over the rooftops
    viewer.views[1] = {{3, 1.7f, -170}, {0, 4, 0}};    // down a street
    viewer.views[2] = {{-90, 34, 90}, {-35, 0, 35}};   // a block from above its corner crossing
    viewer.views[3] = {{0, 115, -25}, {0, 0, 0}};      // nearly straight down
}

}  // namespace

void BuildGameScene(Scene& scene) {
    LevelBuild::AddLevelFrame(scene);
    SetTheSky(scene);
    Object& generatorObject = scene.CreateObject("CityGenerator");
    FillCityGenerator(generatorObject.Add<CityGenerator>());
    Object& starter = scene.CreateObject("StartGenerateMap");
    auto& sample = starter.Add<RunTimeSample>();
    sample.cg = generatorObject;
    starter.Add<CityShowcase>();
    StartPoints(scene);
    Viewer(scene);
}

}  // namespace Wavebreak

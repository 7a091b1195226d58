#include "content/scenes/HeroStage.h"

#include <array>

#include "content/characters/Hero.h"
#include "content/city/Places.h"
#include "content/scenes/SceneLook.h"
#include "content/scenes/StageCamera.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Scene.h"

namespace Wavebreak {

using namespace Engine;

namespace {

/// One stretch of the show: what the hero is asked to do and for how long.
struct Act {
    float seconds;
    bool move, sprint, crouch, jump;
};

constexpr std::array kActs{
    Act{2.0f, false, false, false, false},  // idle
    Act{3.0f, true, false, false, false},   // walk
    Act{3.0f, true, true, false, false},    // run
    Act{1.2f, false, false, false, false},  // stop
    Act{1.5f, false, false, true, false},   // crouch
    Act{2.5f, true, false, true, false},    // crouch walk
    Act{1.5f, false, false, false, false},  // stand up
    Act{0.7f, false, false, false, true},   // jump
    Act{1.8f, false, false, false, false},  // land and settle
};
constexpr float kJumpHeight = 0.7f;

/// Walks the hero through the acts in a loop, back at its start each round. A jump is a hop of the whole object,
/// since the stage has no character physics.
class HeroShowcase : public Component {
protected:
    void OnStart() override { start = GetTransform().Position(); }

    void OnUpdate() override {
        Animator* animator = Get<Animator>();
        if (!animator) return;
        clock += Time::DeltaTime();
        while (clock >= kActs[act].seconds) {
            clock -= kActs[act].seconds;
            act = (act + 1) % kActs.size();
            if (act == 0) GetTransform().SetPosition(start);
        }
        const Act& now = kActs[act];
        animator->SetBool("Move", now.move);
        animator->SetBool("Sprint", now.sprint);
        animator->SetBool("Crouch", now.crouch);
        animator->SetBool("Jump", now.jump);
        animator->SetBool("OnFloor", !now.jump);
        animator->SetFloat("Vertical", now.move ? 1.0f : 0.0f);
        Vec3 position = GetTransform().Position();
        const float s = now.jump ? clock / now.seconds : 0.0f;
        position.y = start.y + kJumpHeight * 4 * s * (1 - s);
        GetTransform().SetPosition(position);
    }

private:
    Vec3 start{0};
    size_t act = 0;
    float clock = 0;
};

constexpr Vec3 kFloorSize{12, 0.2f, 240};
constexpr float kMarkSpacing = 1;

void AddFloor(Scene& scene) {
    MeshData floor = MeshBuilder::Box(kFloorSize, {.color = Color::Hex(0x9FD28C)});
    // Cross lines every metre show how far the feet travel and whether they slide.
    const MeshData line = MeshBuilder::Box({kFloorSize.x, 0.01f, 0.04f}, {.color = Color::Hex(0xF4F1E4)});
    for (const float z : Places(-kFloorSize.z / 2 + 1, kFloorSize.z / 2, kMarkSpacing))
        floor.Append(line, TRS({0, kFloorSize.y / 2, z}, kIdentity, Vec3{1}));
    Object& ground = scene.CreateObject("Floor");
    ground.transform.SetPosition({0, -kFloorSize.y / 2, kFloorSize.z / 2 - 20});
    auto material = std::make_shared<Material>();
    material->smoothness = 0.1f;
    ground.Add<MeshRenderer>(std::make_shared<Mesh>(std::move(floor)), std::move(material));
}

}  // namespace

void AddStageLook(Scene& scene) {
    ApplyLook(scene, {.skyTop = Color::Hex(0x3C7FE0),
                      .skyHorizon = Color::Hex(0xD6EEF8),
                      .skyGround = Color::Hex(0x6B7F5A),
                      .fogColor = Color::Hex(0xD6EEF8),
                      .fogStart = 40,
                      .fogEnd = 160,
                      .sunTurn = {45, -40, 0}});
}

void BuildHeroStage(Scene& scene) {
    AddStageLook(scene);
    AddFloor(scene);
    Object& hero = SpawnHero(scene, 0, {0, 0, 0});
    hero.Add<HeroShowcase>();
    Object& camera = scene.CreateObject("Main Camera");
    camera.tag = "MainCamera";
    camera.Add<Camera>().fieldOfView = 50;
    AddStageCamera(camera, hero);
}

}  // namespace Wavebreak

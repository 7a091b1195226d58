#include "content/enemies/EnemyStage.h"

#include <array>

#include "content/enemies/EnemyGraph.h"
#include "content/enemies/EnemyLooks.h"
#include "content/enemies/EnemyRig.h"
#include "content/scenes/HeroStage.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "world/enemies/Enemy.h"

namespace Wavebreak {

using namespace Engine;

namespace {

/// One stretch of the show: the ground speed the enemies act out, the attack (0 for none) they start, and whether
/// they take a hit.
struct Act {
    float seconds;
    float speed;
    int attack;
    bool hit;
};

constexpr std::array kActs{Act{2.5f, 0, 0, false},
                           Act{2.5f, kEnemyWalkSpeed, 0, false},
                           Act{2.0f, kEnemyRunSpeed, 0, false},
                           Act{1.4f, 0, 1, false},
                           Act{1.4f, 0, 2, false},
                           Act{1.6f, 0, 3, false},
                           Act{1.2f, 0, 0, true}};
constexpr int kShowHit = 7;
constexpr float kSpacing = 1.9f;
constexpr Vec3 kFloorSize{40, 0.2f, 30};
constexpr Vec3 kCameraPlace{0, 1.5f, 10.5f};
constexpr float kCameraPitch = 3;
constexpr float kCameraView = 26;

/// Puts an enemy with no hero to chase through the acts in a loop, in place: the chase clips run at their own pace,
/// an attack is asked for in the first frame of its act as the enemy asks, and a hit is a real one.
class EnemyShowcase : public Component {
protected:
    void OnUpdate() override {
        Animator* animator = Get<Animator>();
        if (!animator) return;
        clock += Time::DeltaTime();
        bool started = false;
        while (clock >= kActs[act].seconds) {
            clock -= kActs[act].seconds;
            act = (act + 1) % kActs.size();
            started = true;
        }
        const Act& now = kActs[act];
        animator->SetFloat("Speed", now.speed);
        animator->SetFloat("WalkStride", 1);
        animator->SetFloat("RunStride", 1);
        animator->SetInteger("State", started ? now.attack : 0);
        Enemy* enemy = Get<Enemy>();
        if (started && now.hit && enemy && enemy->Health() > kShowHit) enemy->GetDamage(kShowHit);
    }

private:
    size_t act = 0;
    float clock = 0;
};

void AddFloor(Scene& scene) {
    Object& ground = scene.CreateObject("Floor");
    ground.transform.SetPosition({0, -kFloorSize.y / 2, 0});
    ground.Add<BoxCollider>(kFloorSize);
    auto material = std::make_shared<Material>();
    material->smoothness = 0.1f;
    ground.Add<MeshRenderer>(std::make_shared<Mesh>(MeshBuilder::Box(kFloorSize, {.color = Color::Hex(0xC9B48A)})),
                             std::move(material));
}

}  // namespace

void BuildEnemyStage(Scene& scene) {
    AddStageLook(scene);
    AddFloor(scene);
    const float first = -kSpacing * static_cast<float>(EnemyLooks().size() - 1) / 2;
    float x = first;
    for (const EnemyLook& look : EnemyLooks()) {
        const eEnemyType type = look.type;
        const Template enemy{EnemyTemplateName(type), [type](Object& root) {
                                 BuildEnemy(root, type);
                                 root.Add<EnemyShowcase>();
                             }};
        scene.Instantiate(enemy, {x, 0, 0});
        x += kSpacing;
    }
    Object& camera = scene.CreateObject("Main Camera");
    camera.tag = "MainCamera";
    camera.transform.SetPositionAndRotation(kCameraPlace, Euler(kCameraPitch, 180, 0));
    camera.Add<Camera>().fieldOfView = kCameraView;
}

}  // namespace Wavebreak

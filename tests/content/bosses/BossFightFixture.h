#pragma once

#include "../HeroTestScene.h"
#include "services/client/ClientFixture.h"

#include "content/bosses/Bosses.h"
#include "content/hud/Hud.h"
#include "content/levels/FollowCamera.h"
#include "content/levels/LevelPages.h"
#include "content/loot/FinishGroup.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/scene/Runtime.h"
#include "kit/camera/CameraController.h"
#include "services/profile/PlayerUpdate.h"
#include "world/Finish.h"
#include "world/bosses/Boss.h"
#include "world/enemies/EnemySpawner.h"
#include "world/player/Player.h"
#include "world/player/VirtualCamera.h"

namespace Wavebreak::BossFight {

using namespace Engine;

inline constexpr float kStep = 1.0f / 60;
/// Where the finish group stands, turned so that its zone lies 7.5 m toward -x and neither the cage nor the zone
/// stands between the boss, 5 m to either side of the zone along z, and the hero at the origin.
inline constexpr Vec3 kFinishAt{9.5f, 0, 20};
inline constexpr float kFinishTurn = -90;
inline constexpr Vec3 kZone{2, 0.02f, 20};

/// A level at game level 0 with its HUD, pages, follow camera and waves, the first hero with its kit character,
/// camera and game hero, and a finish group whose only boss is `boss`; the backend answers nothing.
class BossFightTest : public ClientFixture {
protected:
    void Build(const Template& boss) {
        PlayerUpdate::GameLvl = 0;
        Finish::ResetRunTotals();
        BuildHeroFloor(world, 80);
        RegisterHud();
        Scene& scene = Scenes::Active();
        hud = &AddLevelHud(scene);
        LevelBuild::AddLevelPages(scene, nullptr);
        LevelBuild::AddFollowCamera(scene);
        spawner = &scene.CreateObject("Waves").Add<EnemySpawner>();
        Object& body = SpawnHero(scene, 0, {0, 0.02f, 0});
        controller = &AddHeroController(body);
        AttachHeroCamera(body, *controller, false);
        hero = &body.Add<Player>();
        hero->MaxHealth = 100;
        hero->SetHealth(100);
        scene.Instantiate(FinishGroupTemplate({boss}), kFinishAt, Euler(0, kFinishTurn, 0));
        Frames(30);
        finish = scene.FindAnyOf<Finish>();
        fighter = dynamic_cast<Boss*>(finish->boss.Get());
    }
    void TearDown() override {
        Finish::ResetRunTotals();
        ClientFixture::TearDown();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.Step(kStep);
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kStep + 0.5f)); }
    /// The hero steps into the finish zone for a few frames, then back out to where it stood.
    void Touch() {
        const Vec3 from = hero->GetTransform().Position();
        hero->GetTransform().SetPosition(kZone);
        Frames(3);
        hero->GetTransform().SetPosition(from);
    }
    VirtualCamera& Lens() const { return *hero->VirtualCamera; }

    Runtime runtime;
    PhysicsWorld world;
    AnimationSystem animation;
    Object* hud = nullptr;
    EnemySpawner* spawner = nullptr;
    Halvorn::Brask::Scripts::Controller* controller = nullptr;
    Player* hero = nullptr;
    Finish* finish = nullptr;
    Boss* fighter = nullptr;
};

}  // namespace Wavebreak::BossFight

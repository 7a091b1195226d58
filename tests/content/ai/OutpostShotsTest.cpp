/*
 * Plays the AI scenes through a real host and saves a PNG at chosen moments. Each test opens a
 * scene, moves the hero to frame the view, steps until an enemy's animator, sound or link flag
 * shows the wanted behaviour, then takes the shot. Opening must come first, because the host and
 * hero pointers are null until then. The checks cover reaching the moment and saving a picture;
 * what the picture shows is left to the person looking at it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "content/Scenes.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Voice.h"
#include "engine/host/Host.h"
#include "engine/math/Math.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"
#include "kit/ai/AIArea.h"
#include "kit/ai/AIController.h"
#include "kit/controller/Controller.h"

namespace Wavebreak {
namespace {

using namespace Engine;
namespace Kit = Halvorn::Brask::Scripts;
using States = Kit::AIHelper::EnemyStates;

constexpr float kFrame = 1.0f / 60;
/// Frames that cover `seconds`, the last one reaching to or past its end.
int FramesIn(float seconds) {
    // Rounds up: 0.02 s is 1.2 frames and gives 2.
    return static_cast<int>(std::ceil(seconds / kFrame));
}
constexpr float kLongLife = 1e6f;

/// Pictures of the AI test grounds at the moments that show each behaviour, seen from behind the hero. They go to
/// the folder named by AI_SHOTS, else to the test's temporary folder.
class OutpostShots : public testing::Test {
protected:
    void Open(const char* scene) {
        std::string error;
        Host::Settings settings;
        settings.size = {960, 540};
        settings.drawEveryFrame = false;
        settings.vsync = false;
        host = Host::Open(settings, error);
        ASSERT_TRUE(host) << error;
        RegisterScenes();
        Scenes::Load(scene);
        Steps(6);
        hero = Scenes::FindAnyOf<Kit::Controller>();
        ASSERT_NE(hero, nullptr);
        // The hero lives through every picture.
        hero->health = kLongLife;
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) host->Step(kFrame);
    }
    // Steps before it asks, so `done` first sees the state after one frame and runs once per frame
    // from then on. The limit is simulated time, not wall time; false means it ran out.
    bool Until(const std::function<bool()>& done, float seconds) {
        for (int frame = 0; frame < FramesIn(seconds); ++frame) {
            host->Step(kFrame);
            if (done()) return true;
        }
        return false;
    }
    void Place(Vec3 at, float yaw) { hero->GetTransform().SetPositionAndRotation(at, Euler(0, yaw, 0)); }
    void Shot(const char* name) {
        const std::optional<Pixels> shot = host->Shot();
        ASSERT_TRUE(shot && !shot->Empty());
        // When AI_SHOTS is set but empty, the path is the bare file name, relative to the working
        // directory.
        const char* folder = std::getenv("AI_SHOTS");
        EXPECT_TRUE(shot->SavePng(std::filesystem::path(folder ? folder : testing::TempDir()) / name));
    }
    // The name must belong to an object with an AIController, since neither lookup is checked.
    static Kit::AIController& Enemy(const char* name) { return *Scenes::Find(name)->Get<Kit::AIController>(); }
    Kit::AIArea& Yard() { return *Scenes::Find("Yard zone")->Get<Kit::AIArea>(); }
    /// The yard knows the hero and attacks it.
    void Rouse() {
        Kit::AIArea& yard = Yard();
        // Needs the hero already listed in the yard's players, which the steps in Open allow for;
        // on an empty list front() would be undefined.
        yard.allKnowPlayersInZone.push_back(yard.allPlayersInScene.front());
        yard.GenerateAttackPoints(nullptr);
    }

    // Owns the running host; `hero` below is only borrowed from the loaded scene.
    std::unique_ptr<Host> host;
    Kit::Controller* hero = nullptr;
};

TEST_F(OutpostShots, PatrolSearchAndTheLink) {
    Open("Outpost");
    Place({-4, 0.02f, 6}, -60);
    Kit::AIController& brawler = Enemy("Brawler");
    // Hidden as in grass, so the yard keeps to its routes while the camera looks on.
    EXPECT_TRUE(Until(
        [&] {
            // Set again after each step, so the flag holds going into the next one whatever the
            // last step did with it.
            hero->inGrass = true;
            return brawler.playStartLinkAnimation;
        },
        30));
    Steps(20);
    Shot("ai-link-jump.png");
    Place({-2, 0.02f, -20}, 0);
    Kit::AIController& rifleman = Enemy("Rifleman");
    // The blow carries the hero's instance id, so the hurt is put down to the hero.
    rifleman.Damage(5, "bullet", {hero->Owner().InstanceId(), "instanceID"});
    Kit::AIController* searching = nullptr;
    EXPECT_TRUE(Until(
        [&] {
            hero->inGrass = true;
            // The loop doesn't stop at a match, so with two enemies searching the later one in the
            // list is taken.
            for (const auto& e : Yard().allEnemiesInZone)
                if (e->anim->GetBool("Find")) searching = e.Get();
            return searching != nullptr;
        },
        40));
    ASSERT_NE(searching, nullptr);
    Steps(40);
    // Yaw 0 looks along +z, so standing 6 m toward -z puts the searcher straight ahead.
    Place(searching->GetTransform().Position() + Vec3{0, 0, -6}, 0);
    // Two frames, about 0.03 s, let the view follow the move while the search hardly advances.
    Steps(2);
    Shot("ai-search.png");
}

TEST_F(OutpostShots, CoverFlameSwingRocketAndDeath) {
    Open("Outpost");
    Place({4, 0.02f, -14}, 0);
    Rouse();
    Kit::AIController& rifleman = Enemy("Rifleman");
    EXPECT_TRUE(Until([&] { return rifleman.anim->GetBool("Covers State"); }, 20));
    Steps(30);
    Shot("ai-cover.png");
    Kit::AIController& torcher = Enemy("Torcher");
    EXPECT_TRUE(Until([&] { return torcher.anim->GetBool("Attack"); }, 20));
    // The offset follows the torcher's own right, whichever way it has turned, while the yaw is a
    // world angle: -90 looks along -x.
    Place(torcher.GetTransform().Position() + torcher.GetTransform().Right() * 3.0f, -90);
    Steps(1);
    Shot("ai-flame.png");
    Kit::AIController& brawler = Enemy("Brawler");
    // The swing's clip sounds its rush of air from the body's voice.
    const auto swingSounds = [&] {
        for (const Voice& voice : brawler.audioSource->OneShots())
            if (voice.clip && voice.clip == brawler.A().AttackAudio) return true;
        return false;
    };
    EXPECT_TRUE(Until(swingSounds, 30));
    // The sound is caught first, then the animator gets a second to be in the state itself, so the
    // ten frames after this count from a swing under way.
    EXPECT_TRUE(Until([&] { return brawler.anim->GetCurrentStateInfo(0).IsName("Attack"); }, 1));
    Steps(10);
    Shot("ai-swing.png");
    Kit::AIController& gunner = Enemy("Gunner");
    gunner.Damage(500, "bullet", {hero->Owner().InstanceId(), "instanceID"});
    Place(gunner.GetTransform().Position() + Vec3{0, 0, -5}, 0);
    Steps(70);
    Shot("ai-death.png");
}

TEST_F(OutpostShots, TheFloorGrowsAroundTheHero) {
    Open("EndlessFloor");
    // The hero goes out in hops of 11 to 12 m and stays 12 frames, 0.2 s, at each, so the floor
    // can grow at one stop before the next. Yaw 180 looks back along -z over the ground just
    // passed.
    for (float z : {9.0f, 20.0f, 32.0f}) {
        Place({-1, 0.02f, z}, 180);
        Steps(12);
    }
    Place({-1, 0.02f, 40}, 180);
    Steps(30);
    Shot("ai-floor.png");
}

}  // namespace
}  // namespace Wavebreak

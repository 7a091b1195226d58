/*
 * Checks enemy behaviour by loading a scene by name and stepping the runtime at 60 frames a
 * second, with no window or drawing. The fixture installs an in-memory preference store, registers
 * the scenes and finds the hero; each test then looks up enemies and zones by name, places the
 * hero, and waits on a condition with a time limit. Load must run before anything uses the hero
 * pointer. Time limits are in simulated seconds, so they don't depend on the machine's speed. Many
 * checks rest on names, positions and counts set up in the scenes, so a change there can fail a
 * test here.
 */
#include <gtest/gtest.h>

#include <cmath>
#include "engine/input/Input.h"

#include "../HeroControllerInput.h"
#include "content/Scenes.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "kit/ai/AIArea.h"
#include "kit/ai/AIController.h"
#include "kit/controller/Controller.h"
#include "kit/inventory/InventoryManager.h"
#include "kit/weapons/WeaponController.h"
#include "services/profile/PreferenceStore.h"

namespace Wavebreak {
namespace {

using namespace Engine;
namespace Kit = Halvorn::Brask::Scripts;
using States = Kit::AIHelper::EnemyStates;

constexpr float kFrame = 1.0f / 60;
/// Frames that cover `seconds`, the last one reaching to or past its end.
int FramesIn(float seconds) {
    // Rounds up, so a short wait is never cut: 0.04 s is 2.4 frames and gives 3.
    return static_cast<int>(std::ceil(seconds / kFrame));
}

/// The Outpost test ground loaded by name and stepped as the game steps it.
class Outpost : public testing::Test {
protected:
    void SetUp() override {
        // The store goes in before any scene loads, so preferences read while loading come from
        // this test's memory.
        InstallPreferences(&store);
        RegisterScenes();
    }
    // The installed pointer refers to a member, so it is cleared here, before the fixture and its
    // store are destroyed.
    void TearDown() override { InstallPreferences(nullptr); }
    void Load(std::string_view name) {
        ASSERT_TRUE(Scenes::Load(name));
        // The hero joins the zones' player lists at its first frame, so a few frames pass before a
        // test looks at anything.
        Seconds(0.1f);
        hero = Scenes::FindAnyOf<Kit::Controller>();
        ASSERT_NE(hero, nullptr);
    }
    void Seconds(float seconds) {
        for (int frame = 0; frame < FramesIn(seconds); ++frame) runtime.Step(kFrame);
    }
    // Steps first and asks second, so a condition that already holds still costs one frame. It
    // returns in the very frame the condition is met, which lets a test check what else is true at
    // that moment.
    template <class Done>
    bool Until(Done done, float seconds) {
        for (int frame = 0; frame < FramesIn(seconds); ++frame) {
            runtime.Step(kFrame);
            if (done()) return true;
        }
        return false;
    }
    // Null both when no object has the name and when the object has no AIController, so tests
    // assert the result before using it.
    static Kit::AIController* Enemy(std::string_view name) {
        Object* found = Scenes::Find(name);
        return found ? found->Get<Kit::AIController>() : nullptr;
    }
    static Kit::AIArea* Zone(std::string_view name) {
        Object* found = Scenes::Find(name);
        return found ? found->Get<Kit::AIArea>() : nullptr;
    }
    void PlaceHero(Vec3 at, float yaw = 0) { hero->GetTransform().SetPositionAndRotation(at, Euler(0, yaw, 0)); }

    MemoryPreferences store;
    // Members are built in this order and destroyed in reverse, so the runtime is there before the
    // physics, navigation and animation systems and outlives them.
    Runtime runtime;
    PhysicsWorld world;
    NavigationSystem navigation;
    AnimationSystem animation;
    TestKeyboard keyboard;
    Kit::Controller* hero = nullptr;
};

TEST_F(Outpost, EnemiesPatrolAndCrossTheGapByTheLink) {
    Load("Outpost");
    Kit::AIArea* yard = Zone("Yard zone");
    ASSERT_NE(yard, nullptr);
    EXPECT_EQ(yard->allEnemiesInZone.size(), 6u);
    EXPECT_EQ(yard->allPlayersInScene.size(), 1u) << "the hero joined at its first frame";
    Kit::AIController* rifleman = Enemy("Rifleman");
    Kit::AIController* brawler = Enemy("Brawler");
    ASSERT_TRUE(rifleman && brawler);
    const Vec3 start = rifleman->GetTransform().Position();
    bool jumped = false, stepped = false;
    float longest = 0;
    const bool crossed = Until(
        [&] {
            // The jump flag and the footstep clip may show for only part of the walk, so each is
            // sampled every frame and kept once seen.
            jumped |= brawler->playStartLinkAnimation;
            stepped |= rifleman->FeetAudioSource && rifleman->FeetAudioSource->clip != nullptr;
            // The greatest distance is kept, not the last, because a patrol can bring the rifleman
            // back near its start.
            longest = std::max(longest, Distance(rifleman->GetTransform().Position(), start));
            return brawler->GetTransform().Position().z > 13;
        },
        40);
    EXPECT_GT(longest, 3) << "the rifleman walks its route";
    EXPECT_TRUE(stepped) << "its footfalls sound on the yard's stone";
    EXPECT_TRUE(jumped) << "the jump ran";
    EXPECT_TRUE(crossed) << "the far side reached, only over the link";
}

// The hound's rig has no humanoid map, so no root motion: its agent must walk it.
TEST_F(Outpost, TheHoundHoldsAtTheEndOfItsRouteAndNosesAHeroBehindIt) {
    Load("Outpost");
    Kit::AIController* hound = Enemy("Hound");
    ASSERT_NE(hound, nullptr);
    // The index alone doesn't show that the hound got there, so its agent must also be stopped and
    // its position past x = 38, all in the same frame.
    const auto arrived = [&] {
        return hound->currentWayPointIndex == 1 && hound->agentIsStopped && hound->GetTransform().Position().x < 38;
    };
    ASSERT_TRUE(Until(arrived, 15)) << hound->GetTransform().Position().x;
    const Vec3 held = hound->GetTransform().Position();
    Seconds(4);
    EXPECT_LT(Distance(hound->GetTransform().Position(), held), 0.5f) << "a stop point ends the walk";
    EXPECT_EQ(hound->currentWayPointIndex, 1);
    // It goes by its nose: a hero who comes up behind it is noticed.
    PlaceHero(held + Vec3{3, 0.02f, 0}, 270);
    // Leaving Waypoints for any other state counts as noticing; a failure prints how far the
    // attention had risen.
    EXPECT_TRUE(Until([&] { return hound->currentState != States::Waypoints; }, 8)) << hound->attentionValue;
}

TEST_F(Outpost, ASeenHeroAlertsTheYardAndTheGroupAttacks) {
    Load("Outpost");
    Kit::AIArea* yard = Zone("Yard zone");
    Kit::AIController* gunner = Enemy("Gunner");
    ASSERT_TRUE(yard && gunner);
    // In front of the gunner, which faces -z from (6, 0, 8).
    PlaceHero({6, 0.02f, 1});
    ASSERT_TRUE(Until([&] { return gunner->currentState != States::Waypoints; }, 8)) << gunner->attentionValue;
    // No frame runs between the wait and this check, so Warning must be the first state after
    // Waypoints; a jump straight to Attack would fail.
    EXPECT_EQ(gunner->currentState, States::Warning);
    EXPECT_FALSE(yard->pointsToCheck.empty());
    ASSERT_TRUE(Until([&] { return yard->globalAttackState; }, 12));
    // Also read in the frame the flag was first seen, so the whole group must already have
    // switched and taken the hero as target, not only the gunner.
    for (const auto& enemy : yard->allEnemiesInZone) {
        EXPECT_EQ(enemy->currentState, States::Attack) << enemy->Owner().name;
        EXPECT_EQ(enemy->globalTarget.Get(), hero) << enemy->Owner().name;
    }
    // Read after the alarm, so only health lost in the next six seconds counts.
    const float health = hero->health;
    Seconds(6);
    EXPECT_LT(hero->health, health) << "the yard fights back";
}

TEST_F(Outpost, TallGrassHidesTheHeroFromACalmEnemy) {
    Load("Outpost");
    Kit::AIController* rifleman = Enemy("Rifleman");
    ASSERT_NE(rifleman, nullptr);
    PlaceHero({-8, 0.02f, -4});
    Seconds(6);
    // The test never sets this flag; it has to come from where the hero stands. Without this
    // check, a hero merely out of sight could pass the two below.
    EXPECT_TRUE(hero->inGrass);
    EXPECT_EQ(rifleman->currentState, States::Waypoints);
    EXPECT_LT(rifleman->attentionValue, 0.01f);
}

TEST_F(Outpost, AKilledEnemyDiesOnceAndLeavesItsZone) {
    Load("Outpost");
    Kit::AIArea* yard = Zone("Yard zone");
    Kit::AIController* torcher = Enemy("Torcher");
    ASSERT_TRUE(yard && torcher);
    const Kit::Helper::ActorID attacker{hero->Owner().InstanceId(), "instanceID"};
    torcher->Damage(60, "bullet", attacker);
    EXPECT_TRUE(torcher->damageTakenFromPlayer) << "the hurt is known to come from the hero";
    // No step runs between the blows, so the death, the disabling and the drop from six enemies to
    // five must happen inside the Damage call itself.
    torcher->Damage(60, "bullet", attacker);
    EXPECT_FALSE(torcher->Enabled());
    EXPECT_EQ(yard->allEnemiesInZone.size(), 5u);
    // A blow to a dead enemy must not run the death again, which could take a second entry out of
    // the zone.
    torcher->Damage(60, "bullet", attacker);
    EXPECT_EQ(yard->allEnemiesInZone.size(), 5u) << "dead once";
    // The animator needs frames to reach the death state; the checks above did not.
    Seconds(1);
    EXPECT_TRUE(torcher->anim->GetCurrentStateInfo(0).IsName("Death Animation"));
}

TEST_F(Outpost, TheHerosKitRifleKillsAnEnemyWithItsBullets) {
    Load("Outpost");
    auto* inventory = hero->Get<Kit::InventoryManager>();
    ASSERT_NE(inventory, nullptr);
    EXPECT_EQ(inventory->allWeaponsCount, 3) << "a rifle, a pistol and a shotgun";
    Kit::AIController* sentry = Enemy("Sentry");
    ASSERT_NE(sentry, nullptr);
    // Six metres in front of the sentry, which stands at (0, 0, 20) facing the hero, with the view over the right
    // shoulder on its line.
    hero->health = 1e6f;
    PlaceHero({-0.6f, 0.02f, 14});
    // The weapon pointer can still be null at first, so it is tested before `canAttack`, and the
    // reference below is taken only once both hold.
    ASSERT_TRUE(Until([&] { return inventory->WeaponController && inventory->WeaponController->canAttack; }, 5));
    Kit::WeaponController& rifle = *inventory->WeaponController;
    // Aimed, the shots follow the view's centre; the level view passes over the sentry's head, so it dips to the
    // chest.
    rifle.Aim(true, true, false);
    Input::InjectMouseMove(0, -15);
    // Gives the aim and the injected mouse move half a second to take effect before the first
    // shot.
    Seconds(0.5f);
    ASSERT_TRUE(rifle.isAimEnabled);
    const float full = sentry->health;
    const bool killed = Until(
        [&] {
            // Asks for a shot after each step, up to about 600 times in the 10 s; the sentry's
            // health, not a count of shots, ends the wait.
            rifle.BulletAttack();
            return sentry->health <= 0;
        },
        10);
    EXPECT_TRUE(killed) << "health left " << sentry->health << " of " << full;
    EXPECT_FALSE(sentry->Enabled());
    ASSERT_NE(sentry->blipRawImage.Get(), nullptr) << "the sentry is on the minimap";
    EXPECT_EQ(sentry->blipRawImage->sprite.GetTexture(), sentry->blipDeathTexture) << "with the fallen picture";
}

TEST_F(Outpost, TheFieldSpawnsItsRiflemenOnItsOwnMesh) {
    Load("Outpost");
    Kit::AIArea* field = Zone("Field zone");
    ASSERT_NE(field, nullptr);
    // Each zone has its own navigation area; with a shared one, an enemy of one zone could be
    // routed over the other's mesh.
    EXPECT_NE(field->navigationArea, Zone("Yard zone")->navigationArea);
    // The riflemen arrive while the scene runs, so the count is taken only after nine seconds.
    Seconds(9);
    EXPECT_EQ(field->allEnemiesInZone.size(), 3u) << "the hound and two riflemen";
    for (const auto& enemy : field->allEnemiesInZone) {
        // An empty entry gives a null bar, so the assert below reports it instead of the test
        // crashing.
        const Image* bar = enemy ? enemy->healthBarValue.Get() : nullptr;
        ASSERT_NE(bar, nullptr) << "a copy keeps its bars";
        // A copied enemy whose reference still pointed at the template's bar would show its health
        // on the wrong body.
        EXPECT_TRUE(bar->Owner().IsChildOf(enemy->Owner())) << "its own bars, not the template's";
    }
}

TEST_F(Outpost, TheParkedCartCutsTheFieldMeshAndTheRouteGoesRoundIt) {
    Load("Outpost");
    Object* cart = Scenes::Find("Supply cart");
    ASSERT_NE(cart, nullptr);
    ASSERT_EQ(cart->Children().size(), 1u);
    const auto* obstacle = cart->Children().front()->Get<NavMeshObstacle>();
    ASSERT_NE(obstacle, nullptr);
    Seconds(1);
    EXPECT_TRUE(obstacle->IsCarving());
    const int field = Zone("Field zone")->navigationArea;
    // The point lies halfway between the route's two stops, x = 52 and x = 38, and the search
    // reaches half a metre around it.
    EXPECT_FALSE(NavMesh::SamplePosition({45, 0, -6}, 0.5f, field)) << "no mesh under the cart";
    // The route's last leg: from its third stop to its fourth, now round the cart.
    const Vec3 from{52, 0, -6}, to{38, 0, -6};
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath(from, to, field, path));
    // A partial path could stop short of the cart and still have a length, so completeness is
    // checked before measuring.
    EXPECT_EQ(path.status, NavMeshPathStatus::Complete);
    float length = 0;
    // Adds up the legs between neighbouring corners, starting at 1 because each leg needs the
    // corner before it. With fewer than two corners the length stays 0 and the check below fails.
    for (size_t i = 1; i < path.corners.size(); ++i) length += Distance(path.corners[i - 1], path.corners[i]);
    // Straight through is 14 m, so the route must be longer than 14.1 m.
    EXPECT_GT(length, Distance(from, to) + 0.1f) << "a detour, not straight through";
}

TEST_F(Outpost, TheEndlessFloorGrowsAndItsMeshFollows) {
    Load("EndlessFloor");
    // Far past the first tile; a search radius wider than a wall finds the new row round any wall.
    const Vec3 ahead{-2.5f, 0, 22.5f};
    constexpr float kReach = 3;
    // Must fail before the hero moves; otherwise the same query succeeding at the end would prove
    // nothing about growth.
    EXPECT_FALSE(NavMesh::SamplePosition(ahead, kReach, NavArea::kAllAreas));
    // Growth toward +z needs the hero on the near side of the +x line.
    PlaceHero({-1, 0.02f, 9});
    Seconds(0.2f);
    // The second hop comes only after 0.2 s at the first stop and leaves the hero 2.5 m short of
    // the queried point in z.
    PlaceHero({-1, 0.02f, 20});
    Seconds(0.2f);
    EXPECT_TRUE(NavMesh::SamplePosition(ahead, kReach, NavArea::kAllAreas)) << "a new row with its mesh";
}

}  // namespace
}  // namespace Wavebreak

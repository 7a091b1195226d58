/*
 * Fires volleys from an enemy with several muzzles and checks their cost in ammunition, the flash
 * made at each muzzle, the push on whatever is hit and the errors logged for missing muzzles. The
 * fixture builds the gunner, an obstacle that is part of its own body and a crate to hit, and each
 * test then calls the attack directly with the enemy's attack record. Log output is captured by
 * swapping the global sink for the duration of a call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "kit/ai/AIAttack.h"
#include "kit/ai/AIController.h"
#include "kit/controller/Controller.h"
#include "kit/weapons/DestroyObject.h"

namespace Halvorn::Brask::Scripts {
namespace {

using Engine::Log::Level;

constexpr int kMuzzles = 3;

/// A gunner whose three muzzles face a crate that stands in for its target's chest, with the gunner's own box
/// between them. Nothing is stepped but physics, so only the attack under test acts.
class AIAttackTest : public testing::Test {
protected:
    void SetUp() override {
        Object& body = Scenes::Active().CreateObject("Gunner");
        // The body stays inactive until its controller and its own box are both in place; the
        // attack component is read only after activation.
        body.SetActive(false);
        enemy = &body.Add<AIController>();
        Object& own = Scenes::Active().CreateObject("Own box", &body);
        // The box spans z 0.9 to 1.1 and x -1 to 1, so it covers the path of all three muzzles,
        // which sit at z = 0 and x -0.3, 0 and 0.3. The crate's near face is at z = 7.
        own.transform.SetPosition({0, 1, 1});
        own.Add<BoxCollider>(Vec3{2, 2, 0.2f});
        body.SetActive(true);
        attack = enemy->aiAttack.Get();
        ASSERT_NE(attack, nullptr) << "made with the enemy";

        Object& crate = Scenes::Active().CreateObject("Crate");
        crate.transform.SetPosition({0, 1, 8});
        crate.Add<BoxCollider>(Vec3{2, 2, 2});
        crateBody = &crate.Add<Rigidbody>();
        // Without gravity the crate stays at rest until something pushes it, so its velocity can
        // be put down to the shots.
        crateBody->useGravity = false;
        Object& hero = Scenes::Active().CreateObject("Hero");
        hero.SetActive(false);
        Controller& target = hero.Add<Controller>();
        target.BodyObjects.TopBody = &crate;
        enemy->globalTarget = &target;

        flash = &Scenes::Active().CreateObject("Flash");
        flash->SetActive(false);
        AIHelper::EnemyAttack& record = enemy->A();
        // Without scatter the rays run the same way on every run, and the hit on the crate does
        // not depend on chance.
        record.Scatter = 0;
        record.UseReload = true;
        record.muzzleFlash = flash;
        for (int i = 0; i < kMuzzles; ++i) {
            Object& muzzle = Scenes::Active().CreateObject("Muzzle", &body);
            muzzle.transform.SetPosition({static_cast<float>(i - 1) * 0.3f, 1, 0});
            record.AttackSpawnPoints.emplace_back(&muzzle);
        }
        // The tests fire before any physics step, so the colliders must be brought to the
        // positions set above here.
        Physics::SyncTransforms();
    }
    void TearDown() override { Engine::Log::SetSink({}); }
    /// The error lines logged while `act` runs.
    template <class Act>
    std::vector<std::string> Errors(Act act) {
        std::vector<std::string> lines;
        // The sink writes to a local vector through a reference, so it has to be removed before
        // this function returns; a later log line would otherwise write to a vector that is gone.
        Engine::Log::SetSink([&](Level level, std::string_view line) {
            if (level == Level::Error) lines.emplace_back(line);
        });
        act();
        Engine::Log::SetSink({});
        return lines;
    }

    Runtime runtime;
    PhysicsWorld world;
    AIController* enemy = nullptr;
    AIAttack* attack = nullptr;
    Rigidbody* crateBody = nullptr;
    Object* flash = nullptr;
};

TEST_F(AIAttackTest, AVolleyCostsOneRoundFlashesAtEachMuzzleAndRaysPassTheEnemysOwnBox) {
    AIHelper::EnemyAttack& record = enemy->A();
    record.CurrentAmmo = 20;
    attack->BulletsAttack(record);
    EXPECT_FLOAT_EQ(record.CurrentAmmo, 19) << "once per volley, not per muzzle";
    for (const auto& muzzle : record.AttackSpawnPoints) {
        // The flash template is inactive and stays shared, so each muzzle gets a copy as its
        // child, switched on and given a short life.
        ASSERT_EQ(muzzle->Children().size(), 1u);
        const Object& copy = *muzzle->Children().front();
        EXPECT_TRUE(copy.ActiveSelf());
        ASSERT_NE(copy.Get<DestroyObject>(), nullptr);
        EXPECT_FLOAT_EQ(copy.Get<DestroyObject>()->destroyTime, 0.17f);
    }
    // One step lets the push show in the crate's velocity before it is read.
    world.Step();
    EXPECT_GT(crateBody->Velocity().z, 0) << "the rays went through the gunner's own box and pushed the crate";
}

TEST_F(AIAttackTest, MissingMuzzlesAreLoggedAndSkipped) {
    AIHelper::EnemyAttack& record = enemy->A();
    // The empty entry goes first, so the volley has to get past it to reach the working muzzles.
    record.AttackSpawnPoints.insert(record.AttackSpawnPoints.begin(), Ref<Object>{});
    const auto unset = Errors([&] { attack->BulletsAttack(record); });
    ASSERT_EQ(unset.size(), 1u);
    EXPECT_EQ(unset.front(),
              "(Enemy) <color=red>Missing components [AttackSpawnPoint]</Color>. Add it, otherwise "
              "the enemy won't shoot.");
    EXPECT_EQ(record.AttackSpawnPoints.back()->Children().size(), 1u) << "the other muzzles still fire";

    record.AttackSpawnPoints.clear();
    // Taken after the earlier volley, which may already have spent a round, so the comparison
    // covers only the call with no muzzles.
    const float ammo = record.CurrentAmmo;
    const auto none = Errors([&] { attack->BulletsAttack(record); });
    ASSERT_EQ(none.size(), 1u);
    // Here the colour closes before the bracketed name, while the message for a single unset
    // muzzle closes it after; comparing the full text tells the two cases apart.
    EXPECT_EQ(none.front(),
              "(Enemy) <color=red>Missing components</color> [AttackSpawnPoint]. Add it, otherwise the enemy won't "
              "shoot.");
    EXPECT_FLOAT_EQ(record.CurrentAmmo, ammo) << "no volley, no round spent";
}

}  // namespace
}  // namespace Halvorn::Brask::Scripts

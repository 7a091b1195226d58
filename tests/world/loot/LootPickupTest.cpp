/*
 * Walks a two-collider hero into trigger boxes and checks what each pick-up grants. Place builds
 * an item, WalkTo moves the hero onto it and steps the world, and the outcome is read from the
 * hero's health, the profile counters and whether the item still exists. Because both colliders
 * enter in one step, each grant is at risk of being counted twice, and the expected figures are
 * chosen to show that.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "services/profile/PlayerUpdate.h"
#include "services/profile/PreferenceStore.h"
#include "world/Finish.h"
#include "world/loot/CasePickup.h"
#include "world/loot/Medkit.h"
#include "world/loot/TwoColliderHero.h"
#include "world/player/Player.h"

namespace Wavebreak {
namespace {

constexpr float kStep = 1.0f / 60;
// Far outside the boxes, which reach one metre from their centres, so the hero touches nothing
// until a test moves it.
const Vec3 kFarAway{50, 0, 0};

/// A hero with two colliders, both entering a pick-up's trigger in the same physics step.
class LootPickup : public testing::Test {
protected:
    void SetUp() override {
        InstallPreferences(&store);
        Finish::ResetRunTotals();
        hero = &TwoColliderHero(kFarAway);
    }
    // The store is a member of the fixture, so the installed pointer is withdrawn before the store
    // is destroyed.
    void TearDown() override { InstallPreferences(nullptr); }
    template <class Pickup>
    Pickup& Place(Vec3 at) {
        Object& item = Scenes::Active().CreateObject("Item");
        item.transform.SetPosition(at);
        item.Add<BoxCollider>(Vec3{2, 2, 2}).SetTrigger(true);
        return item.Add<Pickup>();
    }
    // Sets the position at once instead of moving along a path, then runs three steps so that the
    // physics notices the overlap and the pick-up can act on it.
    void WalkTo(Vec3 at) {
        hero->Owner().transform.SetPosition(at);
        Frames(3);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.Step(kStep);
    }
    int Effects() const {
        int count = 0;
        // A destroyed root may still be listed, so the ones marked destroyed are left out of the
        // count.
        for (Object* root : Scenes::Active().Roots()) count += root->name == "Effect(Clone)" && !root->IsDestroyed();
        return count;
    }

    Runtime runtime;
    PhysicsWorld world;
    MemoryPreferences store;
    Player* hero = nullptr;
    const Template effect{"Effect", [](Object&) {}};
};

TEST_F(LootPickup, AMedkitHealsAWoundedHeroOnceAndIsLeftAloneAtFullHealth) {
    Medkit& full = Place<Medkit>({0, 0, 0});
    Medkit& wounded = Place<Medkit>({0, 0, 20});
    full.SetHealthEffect(effect);
    wounded.SetHealthEffect(effect);
    // These references turn false once their object is destroyed, so they can still be asked after
    // a pick-up, when the plain references above must no longer be used.
    Ref<Object> fullKit = full.Owner();
    Ref<Object> usedKit = wounded.Owner();
    Frames(2);
    hero->MaxHealth = 100;  // past the start, which sets it from the skin
    hero->SetHealth(100);
    WalkTo({0, 0, 0});
    EXPECT_EQ(hero->Health(), 100);
    EXPECT_TRUE(fullKit) << "a full-health hero leaves the medkit lying";
    // Health is lowered out here, away from both kits, so the first one cannot heal the hero
    // before the second is reached.
    WalkTo(kFarAway);
    hero->SetHealth(40);
    WalkTo({0, 0, 20});
    // Half of the missing 60 is added to 40, giving 70; a second heal in the same step would have
    // made it 85.
    EXPECT_EQ(hero->Health(), 70) << "two colliders entering in one step heal once";
    EXPECT_FALSE(usedKit);
    EXPECT_EQ(Effects(), 1);
    // At 60 steps a second, 65 steps are about 1.08 seconds, just past the effect's life.
    Frames(65);
    EXPECT_EQ(Effects(), 0) << "the heal effect lives a second";
}

TEST_F(LootPickup, ACaseAddsOneToItsOwnCounterOnce) {
    CasePickup& standard = Place<CasePickup>({0, 0, 0});
    CasePickup& premium = Place<CasePickup>({0, 0, 20});
    // The other box keeps the type it was created with, which the checks below expect to count as
    // a standard case.
    premium._type = CasePickup::eCaseType::Premium;
    standard.SetDestroyEffect(effect);
    premium.SetDestroyEffect(effect);
    Ref<Object> taken = standard.Owner();
    Frames(2);
    WalkTo({0, 0, 0});
    EXPECT_EQ(PlayerUpdate::StandartCase(), 1) << "two colliders entering in one step grant one case";
    EXPECT_FALSE(taken);
    WalkTo({0, 0, 20});
    EXPECT_EQ(PlayerUpdate::PremiumCase(), 1);
    EXPECT_EQ(PlayerUpdate::WeaponCase(), 0);
    // The standard counter is read again to show that the premium case did not add to it as well.
    EXPECT_EQ(PlayerUpdate::StandartCase(), 1);
}

TEST_F(LootPickup, OnlyTheHeroTakesLoot) {
    CasePickup& box = Place<CasePickup>({0, 0, 0});
    Ref<Object> lying = box.Owner();
    Object& stranger = Scenes::Active().CreateObject("Stranger");
    stranger.transform.SetPosition(kFarAway);
    stranger.Add<SphereCollider>(0.5f);
    // The stranger has a collider and a kinematic body as the hero does, but no Player, so that is
    // the difference that must keep the case lying.
    stranger.Add<Rigidbody>().isKinematic = true;
    Frames(2);
    stranger.transform.SetPosition({0, 0, 0});
    Frames(3);
    EXPECT_TRUE(lying);
    EXPECT_EQ(PlayerUpdate::StandartCase(), 0);
}

}  // namespace
}  // namespace Wavebreak

/*
 * Moves bodies into trigger zones and checks what each zone does to them: a kill zone ends the
 * hero's run, a return zone lifts things back up, and both remove enemies without pay. Bodies
 * start outside, are given frames to settle, and are then placed inside by MoveIn, so that every
 * test sees a real entry. The last test needs no physics and checks the search for the nearest
 * loot point.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "services/profile/PlayerUpdate.h"
#include "services/profile/PreferenceStore.h"
#include "world/Finish.h"
#include "world/enemies/Enemy.h"
#include "world/pages/LosePageManager.h"
#include "world/player/Player.h"
#include "world/zones/KillZone.h"
#include "world/zones/ReturnZone.h"

namespace Wavebreak {
namespace {

constexpr int kCharacterLayer = 9;
constexpr float kStep = 1.0f / 60;

/// A ten-metre trigger zone at the origin, and bodies that move into it as the physics sees them.
class BoundaryZones : public testing::Test {
protected:
    void SetUp() override {
        InstallPreferences(&store);
        PlayerUpdate::ClearProfile();
        // The run totals are static and outlive a test, so they are reset both before and after
        // it. Otherwise money or a settled run from one test would show up in the next.
        Finish::ResetRunTotals();
        Layers::Define(kCharacterLayer, "Character");
        Object& page = Scenes::Active().CreateObject("LosePage");
        // Hidden at first, so that finding it active later means the end of the run opened it.
        page.SetActive(false);
        losePage = &page.Add<LosePageManager>();
    }
    void TearDown() override {
        InstallPreferences(nullptr);
        Finish::ResetRunTotals();
    }
    template <class Zone>
    void PlaceZone() {
        Object& zone = Scenes::Active().CreateObject("Zone");
        // The box reaches 5 metres to each side of its centre, so MoveIn's default {1, 0, 1} lies
        // inside and the start at x 50 outside. As a trigger it reports bodies without pushing
        // them.
        zone.Add<BoxCollider>(Vec3{10, 10, 10}).SetTrigger(true);
        zone.Add<Zone>();
    }
    /// A kinematic capsule far outside the zone.
    Object& Body(const std::string& name, int layer = 0) {
        Object& body = Scenes::Active().CreateObject(name);
        body.layer = layer;
        body.transform.SetPosition({50, 0, 0});
        body.Add<CapsuleCollider>(0.4f, 1.8f, Axis::Y, Vec3{0, 0.9f, 0});
        body.Add<Rigidbody>().isKinematic = true;
        return body;
    }
    Enemy& AnEnemy() {
        const Template source{"Enemy", [](Object& root) {
                                  root.Add<CapsuleCollider>(0.4f, 1.8f, Axis::Y, Vec3{0, 0.9f, 0});
                                  root.Add<Rigidbody>().isKinematic = true;
                                  root.Add<Enemy>();
                              }};
        return *Scenes::Active().Instantiate(source, {50, 0, 0}).Get<Enemy>();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.Step(kStep);
    }
    static void MoveIn(Object& body, Vec3 at = {1, 0, 1}) { body.transform.SetPosition(at); }

    Runtime runtime;
    PhysicsWorld world;
    MemoryPreferences store;
    // Belongs to the page object in the scene; the fixture only points at it.
    LosePageManager* losePage = nullptr;
};

TEST_F(BoundaryZones, EitherZoneRemovesAnEnemyWithoutPay) {
    PlaceZone<KillZone>();
    Object& zone2 = Scenes::Active().CreateObject("Return");
    // This zone spans z 25 to 35 and the kill zone z -5 to 5. They do not overlap, so each enemy
    // meets just one of them.
    zone2.transform.SetPosition({0, 0, 30});
    zone2.Add<BoxCollider>(Vec3{10, 10, 10}).SetTrigger(true);
    zone2.Add<ReturnZone>();
    Enemy& killed = AnEnemy();
    Enemy& returned = AnEnemy();
    // The plain references would dangle once the enemies are removed. A Ref turns false instead,
    // which is what the checks below read.
    const Ref<Enemy> killedRef = &killed, returnedRef = &returned;
    Frames(2);
    MoveIn(killed.Owner());
    MoveIn(returned.Owner(), {0, 0, 30});
    Frames(3);
    // Death removes an enemy at the end of its frame.
    EXPECT_FALSE(killedRef) << "the kill zone killed it";
    EXPECT_FALSE(returnedRef) << "the return zone killed it";
    EXPECT_EQ(Finish::MoneyCount, 0);
    EXPECT_EQ(Finish::AllDamage, 0);
}

TEST_F(BoundaryZones, AReturnZoneHoldsWhatEntersAtFiveMetresButNeverTheJail) {
    PlaceZone<ReturnZone>();
    Object& crate = Body("Crate");
    Object& jail = Body("Jail");
    Frames(2);
    // Both bodies are built alike and enter at the same depth of -2, so their names are what tells
    // them apart. The crate must be lifted and the jail must stay.
    MoveIn(crate, {1, -2, 1});
    MoveIn(jail, {-1, -2, -1});
    Frames(2);
    EXPECT_FLOAT_EQ(crate.transform.Position().y, ReturnZone::kReturnHeight);
    // Only the height is set; the crate keeps its place on the ground plane.
    EXPECT_FLOAT_EQ(crate.transform.Position().x, 1);
    EXPECT_FLOAT_EQ(jail.transform.Position().y, -2);
    // Pushed down again while still inside, it is set back at the next step.
    crate.transform.SetPosition({1, 1, 1});
    Frames(2);
    EXPECT_FLOAT_EQ(crate.transform.Position().y, ReturnZone::kReturnHeight);
}

TEST_F(BoundaryZones, AKillZoneEndsTheRunOnceWithoutARevive) {
    PlaceZone<KillZone>();
    Object& heroBody = Body("Hero", kCharacterLayer);
    Player& hero = heroBody.Add<Player>();
    // Shares the hero's layer but has no Player component. It enters the zone too and must still
    // be active at the end.
    Object& stranger = Body("Stranger", kCharacterLayer);
    Frames(2);
    MoveIn(heroBody);
    MoveIn(stranger, {-1, 0, -1});
    Frames(3);
    EXPECT_TRUE(hero.IsDead());
    EXPECT_FALSE(hero.isReborned) << "no revive page is offered";
    EXPECT_TRUE(Finish::IsRunSettled());
    // 130 steps of 1/60 s are about 2.2 s of game time, which leaves room for the page to open
    // some time after the death.
    Frames(130);
    EXPECT_TRUE(losePage->Owner().ActiveSelf());
    EXPECT_TRUE(stranger.ActiveSelf());
}

TEST_F(BoundaryZones, TheNearestLootPointWins) {
    Object& from = Scenes::Active().CreateObject("From");
    // With no tagged point in the scene the search gives null, so callers must check the result.
    EXPECT_EQ(ReturnZone::FindNearestPoint(from), nullptr);
    // Seen from the origin the distances are 8, 3 and 3. The second point beats the first, and the
    // third only ties with it, so a strict comparison keeps x 3.
    for (const float x : {8.0f, 3.0f, -3.0f}) {
        Object& point = Scenes::Active().CreateObject("Point");
        point.tag = "LootPoint";
        point.transform.SetPosition({x, 0, 0});
    }
    EXPECT_EQ(ReturnZone::FindNearestPoint(from)->transform.Position().x, 3) << "the first of two equals stays";
}

}  // namespace
}  // namespace Wavebreak

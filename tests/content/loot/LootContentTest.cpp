/*
 * Runs frames over the real loot and finish templates and checks what the objects do. The fixture
 * puts a local store and host behind the global services and lays out a floor and a distant hero;
 * the tests add objects, step the runtime and look at the outcome. To touch something, a test
 * moves the hero by hand and then runs a few frames so that the contact can be noticed. Profile
 * and run totals are global, so they are reset on both sides of a test.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "content/loot/FinishGroup.h"
#include "content/loot/LootTemplates.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Label.h"
#include "services/client/ClientFixture.h"
#include "world/Finish.h"
#include "world/guns/Weapon.h"
#include "world/loot/LootSpawner.h"
#include "world/loot/TwoColliderHero.h"

namespace Wavebreak {
namespace {

constexpr float kStep = 1.0f / 60;

/// The first object named `name` below `root`, inactive ones included.
const Object* FindNamed(const Object& root, std::string_view name) {
    // Depth first: a child is compared before its own subtree, and that subtree before the next
    // sibling, so the earliest branch wins when names repeat. The name of the root itself is not
    // compared.
    for (const auto& child : root.Children()) {
        if (child->name == name) return child.get();
        if (const Object* found = FindNamed(*child, name)) return found;
    }
    return nullptr;
}

/// A floor, a hero far off, and the real loot and finish templates.
class LootContent : public testing::Test {
protected:
    void SetUp() override {
        InstallPreferences(&store);
        ClientHost::Install(&host);
        PlayerUpdate::ClearProfile();
        Finish::ResetRunTotals();
        Object& floor = Scenes::Active().CreateObject("Floor");
        // The box is 2 high and centred at y = -1, which puts its top at y = 0.
        floor.transform.SetPosition({0, -1, 0});
        floor.Add<BoxCollider>(Vec3{200, 2, 200});
        hero = &TwoColliderHero({80, 0, 80});
    }
    void TearDown() override {
        // The global services were given pointers to fixture members, so they are reset here,
        // before those members are destroyed. The profile is cleared while the store is still
        // installed.
        ClientHost::Install(nullptr);
        PlayerUpdate::ClearProfile();
        InstallPreferences(nullptr);
        Finish::ResetRunTotals();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.Step(kStep);
    }

    Runtime runtime;
    PhysicsWorld world;
    MemoryPreferences store;
    RecordingHost host;
    Player* hero = nullptr;
};

TEST_F(LootContent, SpawnedLootLiesOnTheFloorWithoutBlockingShots) {
    PlayerUpdate::HaveGun = "0,1,2,3,4,5,6";
    for (int i = 0; i < 12; ++i) {
        Object& point = Scenes::Active().CreateObject("Point");
        point.tag = LootSpawner::TAG;
        point.transform.SetPosition({static_cast<float>(i) * 6 - 30, 2, 0});
    }
    auto& spawner = Scenes::Active().CreateObject("Starter").Add<LootSpawner>();
    spawner.loot = LootTemplates::LootList();
    spawner._healthParticle = LootTemplates::HealEffect();
    spawner._caseParticle = LootTemplates::CaseEffect();
    Frames(1);
    spawner.FindPoints();
    spawner.Spawn();
    spawner.SpawnNearPlayer({0, 0, 0});
    Frames(2);
    const Object* loot = Scenes::Active().Find("Loot");
    ASSERT_NE(loot, nullptr);
    // One item for each of the twelve points and one more from the call near the player: 12 + 1 =
    // 13.
    EXPECT_EQ(loot->ChildCount(), 13u);
    for (const auto& item : loot->Children()) {
        const Vec3 at = item->transform.Position();
        RaycastHit hit;
        // The ray starts 5 above the item and goes straight down, so any part of the item that
        // answered rays would be hit before the floor.
        ASSERT_TRUE(Physics::Raycast(at + Vec3{0, 5, 0}, {0, -1, 0}, hit)) << item->name;
        EXPECT_EQ(hit.collider->Owner().name, "Floor") << item->name << " stands in the way of a ray";
        if (auto* weapon = item->GetInChildren<Weapon>()) {
            EXPECT_TRUE(weapon->Get<Rigidbody>()->isKinematic) << item->name;
            ASSERT_NE(item->Find("InfoPanelCol"), nullptr) << item->name;
            EXPECT_TRUE(weapon->m_gunParticleSystem && weapon->m_TracerParticleSystem)
                << item->name << " fires without a flash or a streak";
            // The gun writes its name and figures on its board on its first frame; a blank board says nothing.
            for (const char* label : {"IP_Name", "IP_Firerate", "IP_Reload", "IP_Damage", "IP_Magazine"}) {
                const Object* found = FindNamed(*item, label);
                ASSERT_NE(found, nullptr) << item->name << " " << label;
                EXPECT_FALSE(found->Get<Label>()->Text().empty()) << item->name << " " << label;
            }
        }
    }
}

TEST_F(LootContent, TheHeroStillFeelsTriggersOnTheSkippedLayer) {
    Ref<Object> medkit = Instantiate(LootTemplates::MedkitTemplate(), {0, 0, 0});
    Ref<Object> premium = Instantiate(LootTemplates::CaseTemplate(CasePickup::eCaseType::Premium), {0, 0, 10});
    Frames(2);
    hero->MaxHealth = 100;
    hero->SetHealth(40);
    for (const Vec3 at : {Vec3{0, 0, 0}, Vec3{0, 0, 10}}) {
        hero->Owner().transform.SetPosition(at);
        Frames(3);
    }
    // 40 + 30 = 70 stays below the maximum of 100, so no cap hides the amount. A medkit applied
    // twice would give 100, and a case counted twice would give 2.
    EXPECT_EQ(hero->Health(), 70);
    EXPECT_FALSE(medkit);
    EXPECT_FALSE(premium);
    EXPECT_EQ(PlayerUpdate::PremiumCase(), 1);
}

TEST_F(LootContent, TheFinishGroupOpensItsCageOnAWin) {
    Object& group = Instantiate(FinishGroupTemplate(), {0, 0, 0});
    Frames(2);
    auto* finish = group.GetInChildren<Finish>();
    ASSERT_NE(finish, nullptr);
    const Vec3 zone = finish->GetTransform().Position() + Vec3{0, 0.1f, 0};
    // The win takes two touches. The hero is sent far away in between, so that the second is a new
    // entry and not a longer stay.
    for (int touch = 0; touch < 2; ++touch) {
        hero->Owner().transform.SetPosition(zone);
        Frames(3);
        hero->Owner().transform.SetPosition({80, 0, 80});
        Frames(3);
    }
    EXPECT_EQ(finish->CurrentStage(), Finish::Stage::Won);
    const auto boxes = group.Child(0).GetAll<BoxCollider>();
    // Stops the test on another count, because the lines below rely on the floor being box 0 and
    // the rest following it.
    ASSERT_EQ(boxes.size(), 6u);
    EXPECT_FALSE(boxes[0]->IsTrigger()) << "the cage floor stays solid";
    for (size_t i = 1; i < boxes.size(); ++i) EXPECT_TRUE(boxes[i]->IsTrigger());
}

}  // namespace
}  // namespace Wavebreak

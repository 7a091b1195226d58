/*
 * Instantiates the registered door and portal and moves a player towards them to see them react.
 * Time passes only through the fixture's Seconds, in fixed steps, so a new position has an effect
 * only after a following call to it. The props must be registered before a test asks for their
 * templates, which the setup does.
 */
#include <gtest/gtest.h>

#include "content/props/Props.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "kit/items/Door.h"
#include "kit/items/Portal.h"

namespace Wavebreak {
namespace {

using namespace Engine;
namespace Kit = Halvorn::Brask::Scripts;

/// The door and the portal as scenes get them, with a player capsule walking up to each along +z.
class PropTemplatesTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterProps();
        player.tag = "Player";
        player.Add<CharacterController>();
        player.transform.SetPosition({0, 1, -4});
    }
    void Seconds(float seconds) {
        // The count is cut to whole steps: 0.5 s gives 25, and less than one step gives none.
        for (int i = 0; i < static_cast<int>(seconds / kStep); ++i) runtime.Step(kStep);
    }

    static constexpr float kStep = 0.02f;
    Runtime runtime;
    PhysicsWorld world;
    // Declared after the runtime and the world, so both exist when the player is created.
    Object& player = Scenes::Active().CreateObject("Player");
};

TEST_F(PropTemplatesTest, TheDoorOpensIntoItsPocketForAPlayerInFrontOfIt) {
    Object& made = Scenes::Active().Instantiate(Resources::GetTemplate(PropNames::kDoor));
    auto& door = *made.Get<Kit::Door>();
    const Vec3 shut = door.door->transform.Position();
    Seconds(0.5f);
    EXPECT_EQ(door.door->transform.Position(), shut);
    player.transform.SetPosition({0, 1, -1});
    Seconds(1.5f);
    EXPECT_TRUE(door.openDoor) << "a metre in front of the leaf is close enough";
    EXPECT_GT(door.door->transform.Position().x - shut.x, 1.5f) << "the leaf has slid out of the opening";
}

TEST_F(PropTemplatesTest, ThePortalSendsAPlayerWalkingThroughItsRingToItsExit) {
    Object& made = Scenes::Active().Instantiate(Resources::GetTemplate(PropNames::kPortal));
    Object& exit = Scenes::Active().CreateObject("Exit");
    exit.transform.SetPosition({30, 1, 30});
    made.Get<Kit::Portal>()->destination = &exit;
    Seconds(0.1f);
    // Walks 0.1 m per step. The loop must stop once the player has jumped to x = 30, or the next
    // round would put it back on the path; without a jump it ends near z = 4 and the check fails.
    for (float z = -4; z < 4 && player.transform.Position().x < 1; z += 0.1f) {
        player.transform.SetPosition({0, 1, z});
        Seconds(kStep);
    }
    EXPECT_EQ(player.transform.Position(), exit.transform.Position());
}

}  // namespace
}  // namespace Wavebreak

/*
 * Runs doors and portals in a stepped physics scene by setting the player's position directly and
 * letting frames pass. Triggers and timers react only while frames run, so each move is followed
 * by Frames or Seconds before anything is checked. Doors can also keep their state in Prefs under
 * the name of their object, which links one test door to the next.
 */
#include "ItemsFixture.h"
#include "engine/core/Prefs.h"
#include "kit/items/Door.h"
#include "kit/items/Portal.h"

namespace Halvorn::Brask::Scripts::ItemTests {
namespace {

constexpr Vec3 kOutside{0, 0, -3}, kInside{0, 0, 5};

class DoorTest : public ItemsFixture {
protected:
    // The base SetUp creates the character, so it runs first. A saved value left under the door's
    // name would make a new door start open, so the key is removed before any door exists.
    void SetUp() override {
        ItemsFixture::SetUp();
        Prefs::DeleteKey(kName);
        character->GetTransform().SetPosition(kOutside);
    }

    /// A door whose leaf rises 2 m at 1 m a second while the player stands in its 4 m trigger.
    Door& NewDoor(bool closes, bool saves) {
        // The box is centred on z = 5 and reaches from z = 3 to 7, which leaves kOutside at z = -3
        // well clear of it.
        Object& frame = Box(kName, kInside, {4, 4, 4}, true);
        auto& door = frame.Add<Door>();
        // The leaf is a child of the frame, so its height is measured from the frame and not from
        // the world.
        door.door = &Scenes::Active().CreateObject("Leaf", &frame);
        door.openedPosition = {0, 2, 0};
        door.speed = 1;
        door.automaticallyClose = closes;
        door.saveStatus = saves;
        return door;
    }
    float Leaf(const Door& door) const { return door.door->transform.LocalPosition().y; }

    static constexpr const char* kName = "Yard Door";
};

TEST_F(DoorTest, ADoorOpensWhileThePlayerIsInsideAndClosesThreeSecondsAfter) {
    Door& door = NewDoor(true, false);
    Frames(2);
    EXPECT_FLOAT_EQ(Leaf(door), 0);
    character->GetTransform().SetPosition(kInside);
    Seconds(1);
    EXPECT_TRUE(door.openDoor);
    EXPECT_NEAR(Leaf(door), 1, 0.1f) << "at its speed";
    // Three seconds at 1 m a second would give 3 m, but the leaf stops at its opened position of 2
    // m.
    Seconds(2);
    EXPECT_FLOAT_EQ(Leaf(door), 2);

    character->GetTransform().SetPosition(kOutside);
    Seconds(2.5f);
    // The flag drops before the leaf moves, so a false openDoor does not mean that the door is
    // shut.
    EXPECT_FALSE(door.openDoor);
    EXPECT_FLOAT_EQ(Leaf(door), 2) << "it waits before closing";
    // By now 5.5 s have passed since the player left: 3 s of waiting and 2 s for the 2 m way down
    // fit in.
    Seconds(3);
    EXPECT_LE(Leaf(door), 0.1f) << "shut";
    EXPECT_FALSE(Prefs::HasKey(kName));
}

TEST_F(DoorTest, ASavedDoorStaysOpenAndStartsOpenNextTime) {
    Door& door = NewDoor(false, true);
    character->GetTransform().SetPosition(kInside);
    Seconds(3);
    character->GetTransform().SetPosition(kOutside);
    Seconds(5);
    EXPECT_FLOAT_EQ(Leaf(door), 2) << "without closing it stays as it is";
    EXPECT_EQ(Prefs::GetInt(kName), 1);

    // The new door has the same name and so finds the saved 1. The player is outside, and one
    // frame at its speed would lift the leaf only 0.02 m, so a height of 2 m can come only from
    // the saved state.
    Destroy(door.Owner());
    Door& again = NewDoor(false, true);
    Frames(1);
    EXPECT_FLOAT_EQ(Leaf(again), 2);
}

TEST_F(ItemsFixture, APortalMovesThePlayerToItsExitAndRestsThreeSeconds) {
    Object& exit = Scenes::Active().CreateObject("Exit");
    exit.transform.SetPosition({20, 0, -20});
    // The box is made solid on purpose, to show that the portal itself turns it into a trigger.
    Object& gate = Box("Portal", kInside, {2, 3, 2});
    auto& portal = gate.Add<Portal>();
    portal.destination = &exit;
    Frames(1);
    EXPECT_TRUE(gate.Get<BoxCollider>()->IsTrigger()) << "its collider becomes a trigger";

    Transform& player = character->GetTransform();
    player.SetPosition(kInside);
    Frames(3);
    EXPECT_EQ(player.Position(), exit.transform.Position());

    player.SetPosition(kInside);
    Seconds(1);
    EXPECT_EQ(player.Position(), kInside) << "resting after a use";
    // The two waits add up to 3.5 s, just past the rest time. The player spends the second one
    // outside and then enters afresh.
    player.SetPosition(kOutside);
    Seconds(2.5f);
    player.SetPosition(kInside);
    Frames(3);
    EXPECT_EQ(player.Position(), exit.transform.Position()) << "ready again after 3 s";

    player.SetPosition(kOutside);
    Frames(2);
    // The portal was used a few frames ago and would still be resting. Switching its object off
    // and on clears that rest.
    gate.SetActive(false);
    gate.SetActive(true);
    Frames(1);
    player.SetPosition(kInside);
    Frames(3);
    EXPECT_EQ(player.Position(), exit.transform.Position()) << "a portal shown again is ready at once";
}

}  // namespace
}  // namespace Halvorn::Brask::Scripts::ItemTests

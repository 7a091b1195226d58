/*
 * Walks a hero onto guns and checks who holds what afterwards: the first gun goes straight into
 * empty hands, a later one is offered on a button, and pressing it swaps the two. The fixture
 * moves the body by setting its position and stepping the world, so pick-ups come through the
 * guns' triggers. TakeGun is also called directly, to check the states in which a swap is refused.
 */
#include <gtest/gtest.h>

#include "engine/physics/CapsuleCollider.h"
#include "engine/ui/Label.h"
#include "engine/ui/widgets/Button.h"
#include "kit/controller/CharacterPeers.h"
#include "kit/controller/Controller.h"
#include "services/effects/SmoothHide.h"
#include "world/guns/GunFixture.h"

namespace Wavebreak {
namespace {

/// A hero body with the game's hero component, its gun button and bullets label, walking from far away onto guns
/// that lie in the level.
class WeaponPick : public GunTests::GunWorld {
protected:
    void SetUp() override {
        GunWorld::SetUp();
        Object& body = Scenes::Active().CreateObject("Hero");
        // Far from the guns at x 0 and 20, so nothing is picked up before a test calls WalkTo.
        body.transform.SetPosition({0, 0, -50});
        body.Add<CapsuleCollider>(0.4f, 1.8f, Axis::Y, Vec3{0, 0.9f, 0});
        body.Add<Rigidbody>().isKinematic = true;
        hero = &body.Add<Player>();
        Object& button = Scenes::Active().CreateObject("GunBtn");
        button.Add<SmoothHide>();
        // Hidden at first, so a test that finds the button active knows that an offer has shown
        // it.
        button.SetActive(false);
        WeaponUiData panel;
        panel.bullets = &Scenes::Active().CreateObject("Bullets").Add<Label>();
        hero->SetData(nullptr, &button.Add<Button>(), panel);
    }
    void WalkTo(Vec3 at) {
        hero->GetTransform().SetPosition(at);
        // The steps let the physics see the new position and the triggers answer it before the
        // test reads the result.
        Frames(2);
    }
    std::string Bullets() const { return std::string(hero->weaponUiData.bullets->Text()); }

    Player* hero = nullptr;
};

TEST_F(WeaponPick, TheFirstGunIsTakenByWalkingOntoItWithTwoMagazinesInReserve) {
    Weapon& pistol = Gun({0, 0, 0});
    Frames(1);
    // Set after the gun's first frame but before the hero arrives, because the reserve is worked
    // out from the magazine size at the pick-up: 2 * 12 = 24.
    pistol.magazineSize = pistol.currentAmmo = 12;
    WalkTo({0, 0, 0});
    EXPECT_EQ(hero->WeaponInHands.Get(), &pistol);
    EXPECT_EQ(pistol.state, Weapon::State::InHands);
    EXPECT_EQ(hero->Ammo(WeaponType::Pistol), 24);
    EXPECT_EQ(Bullets(), "12<size=35> / 24</size>");
}

TEST_F(WeaponPick, ASecondGunIsOfferedOnTheButtonAndSwappedInPlace) {
    Weapon& first = Gun({0, 0, 0});
    Weapon& second = Gun({20, 0, 0});
    Frames(1);
    first.magazineSize = 12;
    second.magazineSize = 10;
    WalkTo({0, 0, 0});
    WalkTo({20, 0, 0});
    // Both guns are pistols and feed one reserve: 2 * 12 from the first and 2 * 10 from the second
    // make 44.
    EXPECT_EQ(hero->Ammo(WeaponType::Pistol), 44) << "the reserve grows at once, taken or not";
    EXPECT_EQ(hero->WeaponInHands.Get(), &first);
    EXPECT_TRUE(hero->gunButton->Owner().ActiveSelf());
    // No frame is stepped between the press and the checks, so the swap has to be complete when
    // Click returns.
    hero->gunButton->Click();
    EXPECT_EQ(hero->WeaponInHands.Get(), &second);
    EXPECT_EQ(first.state, Weapon::State::OnGround);
    EXPECT_EQ(first.Owner().transform.Position(), (Vec3{20, 0, 0})) << "the first lies where the second lay";
    // Leaving and coming back enters the trigger of the gun on the ground afresh, which must not
    // add to the reserve again.
    WalkTo({0, 0, -50});
    WalkTo({20, 0, 0});
    EXPECT_EQ(hero->Ammo(WeaponType::Pistol), 44) << "a gun gives its magazines once";
}

TEST_F(WeaponPick, TheGunButtonShowsOnlyWhileAGunIsOffered) {
    Gun({0, 0, 0});
    Gun({20, 0, 0});
    Frames(1);
    WalkTo({0, 0, 0});
    EXPECT_FALSE(hero->gunButton->Owner().ActiveSelf()) << "the first gun is taken, not offered";
    WalkTo({20, 0, 0});
    EXPECT_TRUE(hero->gunButton->Owner().ActiveSelf());
    WalkTo({40, 0, 0});
    EXPECT_FALSE(hero->gunButton->interactable) << "it stops taking presses at once";
    Seconds(SmoothHide::kFadeSeconds + 0.1f);
    EXPECT_FALSE(hero->gunButton->Owner().ActiveSelf()) << "and fades away";
    // The hero is back two frames after leaving, while the button is still fading. Waiting past
    // the fade's full length then shows that the new offer cancelled it rather than merely
    // arriving before its end.
    WalkTo({20, 0, 0});
    WalkTo({40, 0, 0});
    WalkTo({20, 0, 0});
    Seconds(SmoothHide::kFadeSeconds + 0.1f);
    EXPECT_TRUE(hero->gunButton->Owner().ActiveSelf()) << "a gun offered during the fade keeps its button";
    EXPECT_TRUE(hero->gunButton->interactable);
}

TEST_F(WeaponPick, NoSwapDuringAReloadOrThePerkMode) {
    Weapon& first = Gun({0, 0, 0});
    Gun({20, 0, 0});
    Frames(1);
    WalkTo({0, 0, 0});
    WalkTo({20, 0, 0});
    first.currentAmmo = 0;
    first.Reload();
    // Without a reload really running, the refusal below would prove nothing.
    ASSERT_TRUE(first.IsReloading());
    hero->TakeGun();
    EXPECT_EQ(hero->WeaponInHands.Get(), &first);
    // The reload is ended first, so that the perk mode alone can be what refuses the second
    // attempt.
    first.TurnOffReload();
    first.CamerawomanPerk(true);
    hero->TakeGun();
    EXPECT_EQ(hero->WeaponInHands.Get(), &first);
    EXPECT_EQ(Bullets(), "∞<size=35> / ∞</size>");
}

/// The kit's inventory as far as a swap asks it: whether it would let the held gun go now.
class KitHands : public Copyable<KitHands, Halvorn::Brask::Scripts::CharacterInventory> {
public:
    // Ignores its argument and answers from the flag, so a test can switch the refusal on and off
    // while the hero stands still.
    bool CanDropWeapon(bool) const override { return willDrop; }
    bool willDrop = true;
};

TEST_F(WeaponPick, NoSwapWhileTheKitKeepsTheGunInHand) {
    auto& character = hero->Owner().Add<Halvorn::Brask::Scripts::Controller>();
    // Disabled, the controller serves here only as the hero's link to the inventory.
    character.SetEnabled(false);
    auto& hands = hero->Owner().Add<KitHands>();
    character.inventoryManager = &hands;
    hero->Controller = &character;
    Weapon& first = Gun({0, 0, 0});
    Weapon& second = Gun({20, 0, 0});
    Frames(1);
    WalkTo({0, 0, 0});
    WalkTo({20, 0, 0});
    hands.willDrop = false;
    hero->TakeGun();
    EXPECT_EQ(hero->WeaponInHands.Get(), &first) << "the game and the kit would hold different guns";
    EXPECT_EQ(second.state, Weapon::State::OnGround);
    // The hero has not moved since the refusal, so this also checks that a refused swap keeps the
    // offer open.
    hands.willDrop = true;
    hero->TakeGun();
    EXPECT_EQ(hero->WeaponInHands.Get(), &second);
}

}  // namespace
}  // namespace Wavebreak

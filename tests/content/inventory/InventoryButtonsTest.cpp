/*
 * Checks what the reload and attack buttons act on, and what becomes of a reload when its weapon
 * is put away. Each test makes its templates first, spawns the hero with them and waits until the
 * weapon may attack. The calls then go through the inventory, and the results are read from the
 * weapon in hand.
 */
#include "InventoryScene.h"

#include "kit/weapons/WeaponPeers.h"

namespace Wavebreak::InventoryTests {
namespace {

/// The game's gun under a kit weapon: it counts the reloads it is asked for.
class CountingGun : public Engine::Copyable<CountingGun>, public Kit::GameWeapon {
public:
    int reloads = 0;
    bool Shoot() override { return true; }
    void Reload() override { ++reloads; }
};

class InventoryButtons : public InventoryScene {};

TEST_F(InventoryButtons, ReloadGoesToTheGameGunAndTheAttackButtonToTheWeapon) {
    Object& rifle = Template("Rifle");
    // Added before Spawn, because the hero carries a copy of the template and the copy must
    // already have this gun under it.
    Engine::Scenes::Active().CreateObject("Model", &rifle).Add<CountingGun>();
    Spawn({{{"Rifle"}}});
    UntilReady();
    auto* gun = inventory->WeaponController->Owner().GetInChildren<CountingGun>(true);
    ASSERT_NE(gun, nullptr);
    inventory->UIReload();
    EXPECT_EQ(gun->reloads, 1);
    inventory->UIAttack();
    EXPECT_TRUE(inventory->uiButtonAttack);
    EXPECT_TRUE(inventory->WeaponController->uiButtonAttack);
    inventory->UIEndAttack();
    EXPECT_FALSE(inventory->WeaponController->uiButtonAttack);
    const Kit::UIHelper::InventoryButtonFacts facts = inventory->ButtonFacts();
    EXPECT_TRUE(facts.hasWeaponController);
    EXPECT_EQ(facts.allWeaponsCount, 1);
    EXPECT_EQ(facts.weaponsInCurrentSlot, 1);
}

TEST_F(InventoryButtons, AWeaponPutAwayInMidReloadComesBackReadyToReload) {
    Template("Rifle");
    Spawn({{{"Rifle"}}});
    UntilReady();
    Kit::WeaponController& rifle = *inventory->WeaponController;
    // Two rounds left gives the reload something to fill.
    rifle.A().curAmmo = 2;
    rifle.Reload(2);
    // Without a reload under way, the two false flags expected after the weapon comes back would
    // prove nothing.
    ASSERT_TRUE(rifle.isReloadEnabled || rifle.reloadProcessHasBeenStarted);
    inventory->ActivateHandsOnlyMode();
    inventory->ActivateWeapon(0, false);
    EXPECT_FALSE(rifle.isReloadEnabled);
    EXPECT_FALSE(rifle.reloadProcessHasBeenStarted);
    UntilReady();
    EXPECT_TRUE(rifle.canAttack);
}

}  // namespace
}  // namespace Wavebreak::InventoryTests

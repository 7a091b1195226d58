/*
 * Follows pick-up items from lying in the level to their effect on the character: weapons go to
 * the hand and an inventory slot, ammo to fitting weapons or the reserve, health to the character
 * or a kit. Some tests let the character walk into the trigger, but most call PickUpObject
 * directly and need no frames. The results are read from the character, its inventory and the log
 * of calls that the inventory keeps.
 */
#include "ItemsFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "kit/hud/UIManager.h"
#include "kit/weapons/WeaponController.h"

namespace Halvorn::Brask::Scripts::ItemTests {
namespace {

using Type = PickupItem::TypeOfPickUp;
using TypeOfAttack = WeaponsHelper::TypeOfAttack;

class PickupItemTest : public ItemsFixture {
protected:
    // The default place is 5 m from the player at the origin, so an item isn't taken by touch
    // unless a test moves the player there.
    PickupItem& Item(Type type, Vec3 at = {0, 0, 5}) {
        Object& object = Box("Item", at, {0.6f, 0.6f, 0.6f}, true);
        auto& item = object.Add<PickupItem>();
        item.type = type;
        return item;
    }

    /// A weapon lying in the level: its controller stays off until it is taken.
    PickupItem& Weapon(std::vector<WeaponsHelper::Attack> attacks, Vec3 at = {0, 0, 5}) {
        Object& object = Box("Weapon", at, {0.6f, 0.6f, 0.6f}, true);
        // The object stays inactive until its attacks are set and both components are in place, so
        // whatever runs on activation finds a complete weapon.
        object.SetActive(false);
        auto& weapon = object.Add<WeaponController>();
        weapon.Attacks = std::move(attacks);
        weapon.SetEnabled(false);
        auto& item = object.Add<PickupItem>();
        item.type = Type::Weapon;
        object.SetActive(true);
        return item;
    }

    static WeaponsHelper::Attack Attack(TypeOfAttack kind, std::string ammo) {
        WeaponsHelper::Attack attack;
        attack.AttackType = kind;
        attack.ammoName = std::move(ammo);
        return attack;
    }

    /// A weapon already carried in `slot`.
    WeaponController& Carried(int slot, std::vector<WeaponsHelper::Attack> attacks) {
        // The object is left inactive, because these weapons only serve as entries to be searched.
        // Entries are appended, so the order of calls decides a weapon's index within its slot.
        Object& object = Scenes::Active().CreateObject("Carried");
        object.SetActive(false);
        auto& weapon = object.Add<WeaponController>();
        weapon.Attacks = std::move(attacks);
        weapon.SetEnabled(false);
        inventory->slots[static_cast<size_t>(slot)].weaponSlotInGame.push_back({.weapon = &object});
        return weapon;
    }

    // The source sits on the character's own object, where the pick-up sounds are counted. Tests
    // must add it before the item is taken.
    AudioSource& Ears() { return character->Owner().Add<AudioSource>(); }
    static std::shared_ptr<const AudioClip> Beep() {
        return std::make_shared<AudioClip>("beep", 1, 8000, std::vector<int16_t>(80, 1000));
    }
};

TEST_F(PickupItemTest, AnItemTurnsAboutTheWorldUpAxisByItsSpeed) {
    PickupItem& item = Item(Type::Health);
    // The tilt tells the two axes apart: a turn about the item's own up axis would change the 20
    // degrees, a turn about the world's leaves them. Half a second at 50 degrees a second gives
    // 25.
    item.GetTransform().SetEulerAngles({20, 0, 0});
    item.rotationSpeed = 50;
    Seconds(0.5f);
    EXPECT_NEAR(item.GetTransform().EulerAngles().y, 25, 0.5f);
    EXPECT_NEAR(item.GetTransform().EulerAngles().x, 20, 0.01f) << "the turn is about the world's axis";
}

TEST_F(PickupItemTest, WalkingIntoAWeaponPutsItInTheHandAndItsSlotOnce) {
    // Two kinds of ammo wait in the reserve, and only the one named by the weapon's attack may
    // leave it.
    inventory->ReserveAmmo = {{.AddedValue = 30, .ammoType = "gun"}, {.AddedValue = 5, .ammoType = "rocket"}};
    PickupItem& item = Weapon({Attack(TypeOfAttack::Bullets, "gun")});
    // This number counts from 1, so 3 means index 2 in the slots array, which the checks below
    // use.
    item.inventorySlot = 3;
    Frames(2);
    EXPECT_TRUE(inventory->activated.empty()) << "nothing before the character reaches it";

    // The item's box reaches from z = 4.7 to 5.3, so the character now stands inside it. The log's
    // OnTriggerEnter then makes the call to PickUpObject.
    character->GetTransform().SetPosition({0, 0, 4.8f});
    Frames(5);
    auto* weapon = item.Get<WeaponController>();
    ASSERT_EQ(inventory->activated, std::vector<int>{2}) << "taken once, although the trigger stays on";
    EXPECT_EQ(inventory->currentSlot, 2) << "the first weapon becomes the current slot";
    EXPECT_EQ(item.Owner().Parent(), character->BodyObjects.RightHand.Get());
    EXPECT_FALSE(item.Enabled());
    EXPECT_TRUE(weapon->Enabled());
    EXPECT_EQ(weapon->Controller.Get(), character);
    EXPECT_EQ(item.target.Get(), &character->Owner());
    const auto& slot = inventory->slots[2];
    ASSERT_EQ(slot.weaponSlotInGame.size(), 1u);
    EXPECT_EQ(slot.weaponSlotInGame[0].weapon.Get(), &item.Owner());
    ASSERT_EQ(slot.weaponSlotInGame[0].WeaponAmmoKits.size(), 1u) << "the reserve of its ammo moves onto it";
    EXPECT_EQ(slot.weaponSlotInGame[0].WeaponAmmoKits[0].AddedValue, 30);
    ASSERT_EQ(inventory->ReserveAmmo.size(), 1u);
    EXPECT_EQ(inventory->ReserveAmmo[0].ammoType, "rocket");
    EXPECT_EQ(inventory->allWeaponsCount, 1);
    // The layer follows the camera type: the default one gives 2 here, and FirstPerson gives 1 in
    // the next test.
    EXPECT_EQ(character->currentAnimatorLayer, 2);
    EXPECT_FALSE(item.Owner().IsDestroyed()) << "the item is now the carried weapon";
}

TEST_F(PickupItemTest, ASecondWeaponIsStowedUnlessItAppliesItself) {
    // The inventory only reports that it holds a weapon. Its slots are still empty, so the stowed
    // weapon becomes entry 0 of slot 0.
    inventory->holdsWeapon = true;
    character->TypeOfCamera = CharacterHelper::CameraType::FirstPerson;
    PickupItem& stowed = Weapon({Attack(TypeOfAttack::Bullets, "gun")});
    stowed.PickUpObject(character->Owner());
    EXPECT_TRUE(inventory->activated.empty());
    EXPECT_FALSE(stowed.Owner().ActiveSelf());
    EXPECT_EQ(character->currentAnimatorLayer, 1);

    PickupItem& applied = Weapon({Attack(TypeOfAttack::Bullets, "gun")});
    applied.autoApply = true;
    applied.PickUpObject(character->Owner());
    EXPECT_EQ(inventory->activated, std::vector<int>{0});
    // Applying a weapon at once both activates its slot and selects it, while the stowed one above
    // caused neither call.
    EXPECT_EQ(inventory->selected, std::vector<int>{0});
    EXPECT_EQ(inventory->slots[0].currentWeaponInSlot, 1) << "the newest entry is the slot's current one";
    EXPECT_EQ(inventory->allWeaponsCount, 2);
}

TEST_F(PickupItemTest, ASlotNumberPastEitherEndPlacesNothing) {
    PickupItem& item = Weapon({Attack(TypeOfAttack::Bullets, "gun")});
    // Here the slot is an array index, unlike the item's own inventorySlot, which starts at 1.
    // Valid values end at kSlotCount - 1, so kSlotCount is the first one past the end.
    for (const int slot : {-1, CharacterInventory::kSlotCount, 99}) {
        item.PlaceWeaponInInventory(slot, *inventory, *character);
        EXPECT_EQ(inventory->allWeaponsCount, 0) << "slot " << slot;
    }
    for (const auto& slot : inventory->slots) EXPECT_TRUE(slot.weaponSlotInGame.empty());
    EXPECT_TRUE(inventory->activated.empty());
}

TEST_F(PickupItemTest, AGrenadeHeldOutOfAnySlotGetsAStillBodyAndARifleNone) {
    PickupItem& grenade = Weapon({Attack(TypeOfAttack::Grenade, "grenade")});
    grenade.inventorySlot = 0;
    grenade.PickUpObject(character->Owner());
    EXPECT_EQ(grenade.Owner().Parent(), character->BodyObjects.RightHand.Get());
    EXPECT_EQ(inventory->allWeaponsCount, 0) << "slot 0 keeps it out of the inventory";
    auto* body = grenade.Get<Rigidbody>();
    // The body is kinematic and without gravity, so physics doesn't pull the grenade out of the
    // hand.
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->isKinematic);
    EXPECT_FALSE(body->useGravity);

    PickupItem& rifle = Weapon({Attack(TypeOfAttack::Bullets, "gun")});
    rifle.PickUpObject(character->Owner());
    EXPECT_EQ(rifle.Get<Rigidbody>(), nullptr);
}

// One row of the ammo test: what the item holds, then what each weapon and the reserve must show
// afterwards. Loaded amounts and kits are separate, because ammo applied at once raises the amount
// and carried ammo adds a kit.
struct AmmoCase {
    const char* name;
    std::string ammo;
    bool autoApply;
    // A weapon starts with 24 and the item brings 20 by default, so 44 means that it was filled
    // and 24 that it was passed over.
    float rifleAmmo, pistolAmmo;
    size_t rifleKits, knifeKits, pistolKits, reserve;
};

class AmmoTest : public PickupItemTest, public testing::WithParamInterface<AmmoCase> {};

TEST_P(AmmoTest, AmmoReachesTheWeaponsItFitsOrTheReserve) {
    const AmmoCase& c = GetParam();
    // The order of these three calls matters. The rifle is first in slot order, and within slot 2
    // the knife is entry 0 and the pistol entry 1.
    WeaponController& rifle = Carried(0, {Attack(TypeOfAttack::Bullets, "gun")});
    WeaponController& knife = Carried(2, {Attack(TypeOfAttack::Melee, "blade")});
    // The pistol's fitting attack is its second one, so a named search has to look past the first
    // attack of each weapon.
    WeaponController& pistol = Carried(2, {Attack(TypeOfAttack::Melee, "blade"), Attack(TypeOfAttack::Bullets, "gun")});
    PickupItem& item = Item(Type::Ammo);
    item.ammoName = c.ammo;
    item.autoApply = c.autoApply;
    item.pickUpId = "box";
    item.pickUpAudio = Beep();
    AudioSource& ears = Ears();
    item.PickUpObject(character->Owner());

    EXPECT_FLOAT_EQ(rifle.A().inventoryAmmo, c.rifleAmmo);
    EXPECT_FLOAT_EQ(pistol.Attacks[1].inventoryAmmo, c.pistolAmmo);
    // The knife keeps its starting amount in each case, even when the ammo bears the name of its
    // attack.
    EXPECT_FLOAT_EQ(knife.A().inventoryAmmo, 24);
    EXPECT_EQ(inventory->slots[0].weaponSlotInGame[0].WeaponAmmoKits.size(), c.rifleKits);
    EXPECT_EQ(inventory->slots[2].weaponSlotInGame[0].WeaponAmmoKits.size(), c.knifeKits);
    EXPECT_EQ(inventory->slots[2].weaponSlotInGame[1].WeaponAmmoKits.size(), c.pistolKits);
    ASSERT_EQ(inventory->ReserveAmmo.size(), c.reserve);
    // Only the cases that leave ammo over look at the entry. It must keep amount, id and type so
    // that a matching weapon can claim it later.
    if (c.reserve) {
        EXPECT_EQ(inventory->ReserveAmmo[0].AddedValue, 20);
        EXPECT_EQ(inventory->ReserveAmmo[0].PickUpId, "box");
        EXPECT_EQ(inventory->ReserveAmmo[0].ammoType, c.ammo);
    }
    EXPECT_EQ(ears.OneShotCount(), 1) << "every ammo item sounds";
    EXPECT_TRUE(item.Owner().IsDestroyed());
}

// The last argument turns the case name into the test's name. GoogleTest needs these names to be
// unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Kinds, AmmoTest,
    testing::Values(
        // Any ammo applied at once fills the current attack of the first weapon in slot order, and no other.
        AmmoCase{"AnyAppliedFillsTheFirstWeapon", "", true, 44, 24, 0, 0, 0, 0},
        AmmoCase{"NamedKitsGoToEveryMatchingWeapon", "gun", false, 24, 24, 1, 0, 1, 0},
        AmmoCase{"NamedAppliedReachesOneWeapon", "gun", true, 44, 24, 0, 0, 0, 0},
        AmmoCase{"AMeleeMatchIsPassedOver", "blade", false, 24, 24, 0, 0, 0, 1},
        AmmoCase{"NoMatchGoesToTheReserve", "rocket", false, 24, 24, 0, 0, 0, 1}),
    [](const testing::TestParamInfo<AmmoCase>& info) { return std::string(info.param.name); });

TEST_F(PickupItemTest, HealthIsAddedSilentlyOrCarriedAsAKitWithASound) {
    AudioSource& ears = Ears();
    character->health = 50;
    PickupItem& applied = Item(Type::Health);
    applied.autoApply = true;
    applied.pickUpAudio = Beep();
    applied.PickUpObject(character->Owner());
    // The default amount of 20 lifts 50 to 70. The item has a sound, yet none is played when the
    // health is applied directly.
    EXPECT_FLOAT_EQ(character->health, 70);
    EXPECT_EQ(ears.OneShotCount(), 0);
    EXPECT_TRUE(inventory->HealthKits.empty());

    PickupItem& kit = Item(Type::Health);
    kit.healthAmount = 35;
    kit.pickUpAudio = Beep();
    kit.PickUpObject(character->Owner());
    // A kit leaves the health as it was and only stores its 35 for later use.
    EXPECT_FLOAT_EQ(character->health, 70);
    ASSERT_EQ(inventory->HealthKits.size(), 1u);
    EXPECT_EQ(inventory->HealthKits[0].AddedValue, 35);
    // The counter runs on from the first item, which added nothing, so this 1 belongs to the kit
    // alone.
    EXPECT_EQ(ears.OneShotCount(), 1);
    EXPECT_TRUE(kit.Owner().IsDestroyed());
}

TEST_F(PickupItemTest, AnItemWithABlipTextureShowsOnTheMinimapUntilTaken) {
    Object& root = Scenes::Active().CreateObject("UI Manager");
    root.Add<Canvas>();
    auto& hud = root.Add<UIManager>();
    // The mask stands for the minimap area. Blips become its children, so the HUD needs this link
    // before the item's first frame.
    Object& mask = Scenes::Active().CreateObject("Mask", &root);
    mask.Add<UiRect>();
    hud.CharacterUI.mapMask = &mask.Add<Image>();
    PickupItem& item = Item(Type::Ammo);
    item.blipTexture = Texture::FromPixels(Pixels::Filled(4, 4, kWhite));
    // The blip is created while frames run, not when the texture is assigned.
    Frames(1);
    ASSERT_EQ(hud.allMinimapImages.size(), 1u);
    const UIHelper::MinimapImage& blip = hud.allMinimapImages[0];
    ASSERT_TRUE(blip.image);
    EXPECT_EQ(blip.image->Owner().name, "Pick-up Item Blip");
    EXPECT_EQ(blip.image->Owner().Parent(), &mask);
    EXPECT_EQ(blip.image->Get<UiRect>()->size, Vec2(30, 30));
    ASSERT_TRUE(blip.upArrow && blip.downArrow);
    EXPECT_EQ(blip.upArrow->Owner().Parent(), &blip.image->Owner());
    EXPECT_EQ(blip.upArrow->Get<UiRect>()->size, Vec2(10, 10));
    EXPECT_TRUE(item.minimapImage.image);

    item.PickUpObject(character->Owner());
    // No frame has run since the pick-up, so taking the item must itself mark the blip as
    // destroyed.
    EXPECT_TRUE(blip.image->Owner().IsDestroyed());
}

TEST_F(PickupItemTest, AnObjectWithoutACharacterTakesNothing) {
    // The crate has a collider but no character, so the item must be neither used up nor tied to
    // it, even though it would apply itself at once.
    Object& crate = Box("Crate", {0, 0, 0}, {1, 1, 1});
    PickupItem& item = Item(Type::Health);
    item.autoApply = true;
    item.PickUpObject(crate);
    EXPECT_FALSE(item.Owner().IsDestroyed());
    EXPECT_FALSE(item.target);
}

}  // namespace
}  // namespace Halvorn::Brask::Scripts::ItemTests

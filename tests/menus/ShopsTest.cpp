/*
 * Drives the skin shop and the gun shop through opening, choosing and buying. Build creates both
 * pages inactive, and a test opens one by activating it, after the profile has been set. A
 * purchase is a chain of requests: ask for the balance, take the chips, then grant the item, each
 * sent only once the one before is answered. The tests give those answers by hand through `host`
 * and read SentBody in between to see what followed.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/widgets/Button.h"
#include "menus/shops/SkinsManager.h"
#include "menus/shops/WeaponsShopManager.h"
#include "services/client/ClientFixture.h"

namespace Wavebreak {
namespace {

// A balance that covers the purchases below, which cost 5000 and 1000. The number travels as a
// string.
constexpr const char* kMoney = R"({"result":true,"data":{"key":"MONEY","value":"100000"}})";

/// Both shops with their tiles, buy areas and models, against a backend that answers when the test says.
class ShopsTest : public ClientFixture {
protected:
    void SetUp() override {
        // The client fixture is set up before the scene and torn down after it, so the shops never
        // outlive the client they send through.
        ClientFixture::SetUp();
        runtime.emplace();
        Scenes::Register(0, "Menu", [this](Scene& scene) { Build(scene); });
        Scenes::Load(0);
        runtime->Step(1.0f / 60);
        // Set after the load, which works because the pages are still inactive and read the
        // profile when opened. Skin 14 is the second version of skin 1, the selected one, and
        // level 30 lies between the levels that the two unowned guns require.
        PlayerUpdate::GameLvl = 30;
        PlayerUpdate::HaveSkins = "0,14";
        PlayerUpdate::HaveGun = "0";
        PlayerUpdate::SetSelectedSkin(1);
    }
    void TearDown() override {
        runtime.reset();
        ClientFixture::TearDown();
    }

    Object& Child(Scene& scene, const std::string& name, Object& parent) { return scene.CreateObject(name, &parent); }
    Ref<Button> AddButton(Scene& scene, const std::string& name, Object& parent) {
        Object& button = Child(scene, name, parent);
        button.Add<Image>();
        return button.Add<Button>();
    }
    /// A stage whose child `child` holds `count` models.
    Object& Stage(Scene& scene, const char* name, int child, int count) {
        Object& camera = scene.CreateObject(name);
        camera.SetActive(false);
        // Creates every child up to the wanted index so that `camera.Child(child)` exists, then
        // puts the models under that last one. This gives paths such as
        // "SkinsCamera/Child1/Model14".
        for (int i = 0; i <= child; ++i) Child(scene, "Child" + std::to_string(i), camera);
        for (int i = 0; i < count; ++i) Child(scene, "Model" + std::to_string(i), camera.Child(child)).SetActive(false);
        return camera;
    }
    // Works for both shops because they use the same names for these members.
    template <class Shop>
    void AddBuyArea(Scene& scene, Shop& shop, Object& page, const std::string& prefix) {
        Object& area = Child(scene, prefix + "BuyArea", page);
        shop._buyBtnContainer = area;
        // The order of creation matters: the button becomes child 0 of the area and the lock text
        // child 1. The label is attached through `area.Child(0)`, and the gun test reads both by
        // index.
        shop._buyButton = AddButton(scene, prefix + "BuyBtn", area);
        shop._buyText = Child(scene, "Label", area.Child(0)).Add<Label>();
        shop._lockText = Child(scene, "Lock", area).Add<Label>();
    }

    void Build(Scene& scene) {
        Object& skins = scene.CreateObject("Skins");
        skins.SetActive(false);
        SkinsManager& skinShop = skins.Add<SkinsManager>();
        skinShop._camera = Stage(scene, "SkinsCamera", 1, kSkinCount);
        skinShop._oneLvlBtn = AddButton(scene, "One", skins);
        skinShop._twoLvlBtn = AddButton(scene, "Two", skins);
        skinShop._healthRow = Child(scene, "HealthRow", skins);
        skinShop._healthBonus = Child(scene, "HealthBonus", skins).Add<Label>();
        AddBuyArea(scene, skinShop, skins, "Skin");
        // All the tiles share one name, so they can be told apart only by their place in `tiles`.
        for (int tile = 0; tile < 14; ++tile) skinShop.tiles.push_back(Child(scene, "Tile", skins).Add<Image>());

        Object& guns = scene.CreateObject("Guns");
        guns.SetActive(false);
        // Each entry holds the weapon, its price and the level it needs. At level 30 the Uzi can
        // be bought, while the AK74 with its 50 stays locked.
        guns.Add<WeaponShopData>().weaponData = {
            {WeaponType::Pistol, 0, 1}, {WeaponType::Uzi, 1000, 2}, {WeaponType::AK74, 5000, 50}};
        WeaponsShopManager& gunShop = guns.Add<WeaponsShopManager>();
        gunShop._camera = Stage(scene, "GunsCamera", 2, 3);
        AddBuyArea(scene, gunShop, guns, "Gun");
    }

    Object& Find(const char* name) { return *Scenes::Find(name, true); }
    SkinsManager& Skins() { return *Find("Skins").Get<SkinsManager>(); }
    WeaponsShopManager& Guns() { return *Find("Guns").Get<WeaponsShopManager>(); }
    // Takes the parents into account as well, unlike ActiveSelf, which reads only the object's own
    // switch.
    bool Shown(const char* name) { return Find(name).ActiveInHierarchy(); }

    std::optional<Runtime> runtime;
};

TEST_F(ShopsTest, AnOwnedSecondVersionIsShownForItsBaseAndLevelOneStaysWhenAsked) {
    Find("Skins").SetActive(true);
    EXPECT_TRUE(Shown("SkinsCamera"));
    // The selected skin is 1, but its second version 14 is owned, so the shop opens on that one.
    EXPECT_EQ(Skins().ShownSkin(), 14);
    EXPECT_TRUE(Find("SkinsCamera/Child1/Model14").ActiveSelf());
    // An explicit choice of level one has to win over the owned second version; otherwise the shop
    // would jump straight back to 14.
    Find("One").Get<Button>()->Click();
    EXPECT_EQ(Skins().ShownSkin(), 1);
    EXPECT_FALSE(Find("SkinsCamera/Child1/Model14").ActiveSelf());
    // Speakerman's bonus is +10 % health.
    EXPECT_EQ(Find("HealthBonus").Get<Label>()->Text(), "+10%");
    Skins().SelectSkin(26);
    // This skin has no pair of versions to switch between, so both level buttons go.
    EXPECT_FALSE(Find("One").ActiveSelf());
    EXPECT_FALSE(Find("Two").ActiveSelf());
    Skins().SelectSkin(0);
    EXPECT_FALSE(Find("HealthRow").ActiveSelf());
    Find("Skins").SetActive(false);
    EXPECT_FALSE(Shown("SkinsCamera"));
}

TEST_F(ShopsTest, ABoughtSkinIsChargedFirstAndChosenOnlyOnceOwned) {
    Find("Skins").SetActive(true);
    // Skin 2 is not in the owned list "0,14", so it is offered for sale.
    Skins().SelectSkin(2);
    Find("SkinBuyBtn").Get<Button>()->Click();
    host.Answer("/api/getPlayerParam", kMoney);
    EXPECT_EQ(SentBody()["key"], "MONEY");
    // The charge goes out only after the balance has proved sufficient: 100000 - 5000 leaves the
    // 95000 of the next answer.
    EXPECT_EQ(SentBody()["amount"], -5000);
    EXPECT_EQ(PlayerUpdate::SelectedSkin(), 1);
    host.Answer("/api/changePlayerParam", R"({"result":true,"data":{"new_value":"95000"}})");
    EXPECT_EQ(SentBody()["key"], "HAVE_SKIN");
    // The amount is the id of the skin, not a quantity.
    EXPECT_EQ(SentBody()["amount"], 2);
    host.Drop("/api/changePlayerParam");
    // Refused: the chips go back and the choice stays.
    EXPECT_EQ(SentBody()["amount"], 5000);
    EXPECT_EQ(PlayerUpdate::SelectedSkin(), 1);
}

TEST_F(ShopsTest, TooFewChipsLeadToTheChipShopOnlyWhereItIsSold) {
    Object& purchases = Find("Skins").OwnerScene().CreateObject("Purchases");
    purchases.SetActive(false);
    Skins()._purchasesWindow = purchases;
    Find("Skins").SetActive(true);
    Skins().SelectSkin(2);
    // The order of the values matters. Nothing closes the purchases page between rounds, so with 1
    // first the round for 0 would find it already open.
    for (int vewcasc : {0, 1}) {
        PlayerUpdate::SetVewcasc(vewcasc);
        Find("SkinBuyBtn").Get<Button>()->Click();
        host.Answer("/api/getPlayerParam", R"({"result":true,"data":{"key":"MONEY","value":"10"}})");
        // 10 chips do not cover the price of 5000, so the purchase ends at the balance and no
        // charge is sent.
        EXPECT_TRUE(host.pending.empty());
        EXPECT_EQ(purchases.ActiveSelf(), vewcasc == 1);
    }
}

TEST_F(ShopsTest, TheBuyButtonComesBackAfterAnOwnedGun) {
    Find("Guns").SetActive(true);
    EXPECT_EQ(Guns().ShownGun(), 0);
    // Gun 0 is owned, so neither the buy button nor the lock text is shown.
    EXPECT_FALSE(Find("GunBuyArea").Child(0).ActiveSelf());
    EXPECT_FALSE(Find("GunBuyArea").Child(1).ActiveSelf());
    // Coming from an owned gun, the button has to be switched on again, since the selection before
    // had hidden it. The price of 1000 is shortened to 1K in its label.
    Guns().SelectGun(1);
    EXPECT_TRUE(Find("GunBuyArea").Child(0).ActiveSelf());
    EXPECT_EQ(Find("GunBuyArea/GunBuyBtn/Label").Get<Label>()->Text(), "BuyBtn 1K<sprite index=0>");
    // The gun needs level 50 and the player has 30, so the lock text takes the place of the
    // button.
    Guns().SelectGun(2);
    EXPECT_FALSE(Find("GunBuyArea").Child(0).ActiveSelf());
    EXPECT_TRUE(Find("GunBuyArea").Child(1).ActiveSelf());
    EXPECT_TRUE(Find("GunsCamera/Child2/Model2").ActiveSelf());
    EXPECT_FALSE(Find("GunsCamera/Child2/Model1").ActiveSelf());
}

TEST_F(ShopsTest, ABoughtGunIsSentAfterItsChips) {
    Find("Guns").SetActive(true);
    Guns().SelectGun(1);
    Find("GunBuyBtn").Get<Button>()->Click();
    host.Answer("/api/getPlayerParam", kMoney);
    // The button disappears as soon as the charge is under way, before the gun is granted, so a
    // second click cannot start another purchase. It stays hidden afterwards because the gun is
    // then owned.
    EXPECT_FALSE(Find("GunBuyBtn").ActiveSelf());
    EXPECT_EQ(SentBody()["amount"], -1000);
    host.Answer("/api/changePlayerParam", R"({"result":true,"data":{"new_value":"99000"}})");
    EXPECT_EQ(SentBody()["key"], "HAVE_GUN");
    // The answer carries the whole list of owned guns, not just the new one, and that list ends up
    // in HaveGun.
    host.Answer("/api/changePlayerParam", R"({"result":true,"data":{"new_value":"0,1"}})");
    EXPECT_EQ(PlayerUpdate::HaveGun, "0,1");
    EXPECT_FALSE(Find("GunBuyBtn").ActiveSelf());
}

}  // namespace
}  // namespace Wavebreak

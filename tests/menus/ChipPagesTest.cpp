/*
 * Checks the pages that hand out or sell chips: rewards for videos, package texts and promo codes.
 * The first tests call static functions directly and need no scene. The last one opens the video
 * page over a client fixture, where a reached count is paid on opening and comes back if the
 * request fails.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/widgets/Button.h"
#include "menus/chips/AdsPageManager.h"
#include "menus/chips/DonatePageManager.h"
#include "menus/promo/PromocodeWindow.h"
#include "platform/Device.h"
#include "services/client/ClientFixture.h"
#include "services/profile/BalanceCalculations.h"

namespace Wavebreak {
namespace {

TEST(AdsRewards, FollowTheLevelWithHalvesToEven) {
    using Rewards = std::array<int, AdsPageManager::kTiles>;
    EXPECT_EQ(AdsPageManager::Rewards(1), (Rewards{100, 312, 635, 1300, 1700, 3000}));
    // Level 2 pays a quarter more: 635 gives 793.75, so 794. Rounding comes last, since 312 times
    // 1.25 would be 390, not 391; a base of 312.5 fits both, going to the even 312 at level 1 and
    // to 391 from 390.625 here.
    EXPECT_EQ(AdsPageManager::Rewards(2), (Rewards{125, 391, 794, 1625, 2125, 3750}));
    // From level 5 on, and at 0 or below, the balance formula gives the base.
    for (int level : {0, -3, 5, 40})
        EXPECT_EQ(AdsPageManager::Rewards(level)[0], BalanceCalculations::GetAdsMultiply(level));
}

TEST(DonateTexts, ShowOffersAndAskInTheRegionsCurrency) {
    // Neither a lower price nor a bonus, so no offer; the package below has both.
    const PackagesGetData plain{.id = 1, .sum = 79, .discount_sum = 79, .chips = 5000, .bonus = 0, .sign = "₽"};
    EXPECT_FALSE(DonatePageManager::IsOffer(plain));
    EXPECT_EQ(DonatePageManager::ChipsText(plain), "5K<sprite index=0>");
    EXPECT_EQ(DonatePageManager::PriceText(plain), "79₽");
    const PackagesGetData offer{
        .id = 6, .sum = 59.99f, .discount_sum = 49.99f, .chips = 750000, .bonus = 150000, .sign = "€"};
    EXPECT_TRUE(DonatePageManager::IsOffer(offer));
    EXPECT_EQ(DonatePageManager::ChipsText(offer), "750K<sprite index=0>\n<size=30>+150K<sprite index=0></size>");
    // The old price is struck through in small type and the price to pay follows it.
    EXPECT_EQ(DonatePageManager::PriceText(offer), "<s><size=30>59.99€</size></s> 49.99€");
    // The device record is global, so it is put back afterwards. The checks in the loop are
    // EXPECTs, which do not leave the test early and skip that.
    const Device saved = Device::current;
    for (const auto& [region, asked] : {std::pair{"BYR", "RUB"}, {"RUB", "RUB"}, {"USD", "EUR"}, {"EUR", "EUR"}}) {
        Device::current.currency = region;
        EXPECT_EQ(DonatePageManager::GetCurrency(), asked) << region;
    }
    Device::current = saved;
}

TEST(Promocode, IsSentWithoutItsSpaces) {
    // Spaces inside the code go as well, not just those at the ends.
    EXPECT_EQ(PromocodeWindow::Clean(" WEL COME  "), "WELCOME");
}

/// The chips-for-videos page with its six tiles, against a backend that answers when the test says.
class AdsPageTest : public ClientFixture {
protected:
    void SetUp() override {
        ClientFixture::SetUp();
        // The level sets the reward, so it is fixed before the page opens: tile 2 then pays 635,
        // as in the first table.
        PlayerUpdate::GameLvl = 1;
        runtime.emplace();
        Scenes::Register(0, "Menu", [](Scene& scene) {
            Object& page = scene.CreateObject("Ads");
            page.SetActive(false);
            AdsPageManager& manager = page.Add<AdsPageManager>();
            for (int i = 0; i < AdsPageManager::kTiles; ++i) {
                Object& button = scene.CreateObject("Watch" + std::to_string(i), &page);
                // Tiles are added in order, so the index equals the tile number. The progress
                // label sits below its button, which gives it a path of its own, such as
                // Watch2/Progress.
                manager.tiles.push_back({.reward = scene.CreateObject("Reward", &page).Add<Label>(),
                                         .button = button.Add<Button>(),
                                         .progress = scene.CreateObject("Progress", &button).Add<Label>()});
            }
        });
        Scenes::Load(0);
        runtime->Step(1.0f / 60);
    }
    void TearDown() override {
        runtime.reset();
        ClientFixture::TearDown();
    }
    std::string Progress(int tile) {
        return Scenes::Find(("Watch" + std::to_string(tile) + "/Progress").c_str(), true)->Get<Label>()->Text();
    }

    std::optional<Runtime> runtime;
};

TEST_F(AdsPageTest, AReachedCountPaysOnOpeningAndARefusalKeepsTheVideos) {
    // Six videos are tile 2's full count, stored before the page opens because opening is what
    // triggers the payment.
    AdsPageManager::SetAds(2, 6);
    Scenes::Find("Ads", true)->SetActive(true);
    // The count is cleared when the request leaves, not when it is answered, so the same videos
    // cannot pay twice meanwhile.
    EXPECT_EQ(AdsPageManager::Ads(2), 0);
    EXPECT_EQ(SentBody()["key"], "MONEY");
    EXPECT_EQ(SentBody()["amount"], 635);
    EXPECT_EQ(Progress(2), "0/6<sprite index=0>");
    host.Drop("/api/changePlayerParam");
    EXPECT_EQ(AdsPageManager::Ads(2), 6);
    EXPECT_EQ(Progress(2), "6/6<sprite index=0>");
    // The tile is full again after the refusal, yet no new request may follow by itself, or a
    // failing backend would be asked over and over.
    EXPECT_TRUE(host.pending.empty());
}

}  // namespace
}  // namespace Wavebreak

// The frame every perk shares: the claimed button, the cooldown's fill and badge, and the rewarded video that fires
// a cooling perk again with the game stopped meanwhile.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/render/Light.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/widgets/Button.h"
#include "perks/PerkCameraTitan.h"
#include "perks/PerkFastRunning.h"
#include "services/client/ClientFixture.h"
#include "world/flow/PlayerSpawner.h"

namespace Wavebreak {
namespace {

using namespace Engine;

constexpr float kFrame = 1.0f / 60;
constexpr float kRunSeconds = 1;

class PerkFrameTest : public ClientFixture {
protected:
    void SetUp() override {
        ClientFixture::SetUp();
        platform.adverts.Initialize("key");
        Scenes::Register(91, "PerkFrame", [](Scene&) {});
        Scenes::Load("PerkFrame");
        runtime.Step(kFrame);
        PlayerSpawner& spawner = Scenes::Active().CreateObject("Spawner").Add<PlayerSpawner>();
        spawner.perkButton1 = &PerkButtonObject("PerkBtn1");
        spawner.perkButton2 = &PerkButtonObject("PerkBtn2");
        Object& hero = Scenes::Active().CreateObject("Hero");
        Object& perkObject = Scenes::Active().CreateObject("Run", &hero);
        perkObject.SetActive(false);
        perk = &perkObject.Add<PerkFastRunning>();
        perk->_runTime = kRunSeconds;
        perkObject.SetActive(true);
        button = spawner.perkButton2.Get();
        heroObject = &hero;
        runtime.Step(kFrame);
    }
    void TearDown() override {
        Time::SetTimeScale(1);
        ClientFixture::TearDown();
    }

    /// A HUD perk button: its own image, the radial fill on child 0 and the badge on child 1, hidden at first.
    Button& PerkButtonObject(const char* name) {
        Object& object = Scenes::Active().CreateObject(name);
        object.Add<Image>();
        Object& fill = Scenes::Active().CreateObject("Fill", &object);
        fill.Add<Image>().fill = Image::Fill::Radial;
        Scenes::Active().CreateObject("Badge", &object).SetActive(false);
        object.SetActive(false);
        return object.Add<Button>();
    }
    void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) {
            platform.adverts.Update(kFrame);
            runtime.Step(kFrame);
        }
    }
    void Press() { perk->perkBtn->onClick.Invoke(); }
    bool BadgeShown() const { return button->Owner().Child(1).ActiveSelf(); }
    float Fill() const { return button->Owner().Child(0).Get<Image>()->FillAmount(); }
    /// Presses once the cooldown has run for `seconds`.
    void CoolFor(float seconds) {
        Press();
        Seconds(kRunSeconds + seconds);
        ASSERT_EQ(perk->CurrentPhase(), Perk::Phase::Cooling);
    }

    Runtime runtime;
    Object* heroObject = nullptr;
    PerkFastRunning* perk = nullptr;
    Button* button = nullptr;
};

TEST_F(PerkFrameTest, ThePerkClaimsItsButtonAndCoolsDownWithAGrowingFill) {
    EXPECT_EQ(perk->perkBtn.Get(), button);
    EXPECT_TRUE(button->Owner().ActiveSelf());
    EXPECT_EQ(button->Owner().Get<Image>()->sprite, perk->spriteForBtn);
    Press();
    EXPECT_EQ(perk->CurrentPhase(), Perk::Phase::Running);
    EXPECT_EQ(Fill(), 0);
    Press();
    EXPECT_EQ(perk->CurrentPhase(), Perk::Phase::Running) << "a press while running does nothing";
    EXPECT_EQ(Time::TimeScale(), 1);
    Seconds(kRunSeconds + 0.1f);
    EXPECT_EQ(perk->CurrentPhase(), Perk::Phase::Cooling);
    EXPECT_TRUE(BadgeShown());
    Seconds(15);
    EXPECT_NEAR(Fill(), 0.5f, 0.01f);
    Seconds(15);
    EXPECT_EQ(perk->CurrentPhase(), Perk::Phase::Available);
    EXPECT_FALSE(BadgeShown());
    EXPECT_EQ(Fill(), 1) << "the fill stays full";
}

// A finished video fires the perk at once with a fresh cooldown after it; an early close says so and lets the old
// cooldown go on. Either way the game runs again.
TEST_F(PerkFrameTest, APressWhileCoolingStopsTheGameForAVideo) {
    CoolFor(6);
    const float elapsed = perk->timeAfterActivation;
    Press();
    EXPECT_EQ(Time::TimeScale(), 0);
    EXPECT_EQ(platform.adverts.Showing(), AdvertType::RewardedVideo);
    Seconds(1);
    EXPECT_EQ(perk->timeAfterActivation, elapsed) << "the cooldown stands while the video plays";
    platform.adverts.Close();
    Seconds(0.1f);
    EXPECT_EQ(host.LastText(), "[Video]");
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_EQ(perk->CurrentPhase(), Perk::Phase::Cooling);
    EXPECT_NEAR(perk->timeAfterActivation, elapsed, 0.2f);

    Seconds(PlaceholderAdverts::kLateSeconds);
    Press();
    Seconds(PlaceholderAdverts::kVideoSeconds + 0.1f);
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_EQ(perk->CurrentPhase(), Perk::Phase::Running) << "the watched video fires it again";
}

// With no video to show the perk waits behind the busy overlay, whose cancel button counts real time since the
// game stands still; cancelling lets the game run again.
TEST_F(PerkFrameTest, CancellingTheWaitForAVideoRestoresTheTimeScale) {
    platform.adverts.SetSupply(PlaceholderAdverts::Supply::Late);
    CoolFor(2);
    Press();
    EXPECT_EQ(Time::TimeScale(), 0);
    EXPECT_TRUE(host.busy);
    EXPECT_TRUE(host.cancelInRealTime);
    host.cancel();
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_EQ(perk->CurrentPhase(), Perk::Phase::Cooling);
}

// The hero may go while its perk has the game stopped for a video; the game must not stay stopped.
TEST_F(PerkFrameTest, DestroyingAPerkWaitingForAVideoStartsTheGameAgain) {
    platform.adverts.SetSupply(PlaceholderAdverts::Supply::Late);
    CoolFor(2);
    Press();
    ASSERT_EQ(Time::TimeScale(), 0);
    Destroy(*heroObject);
    runtime.Step(kFrame);
    EXPECT_EQ(Time::TimeScale(), 1);
}

// The light fade writes the overlay's alpha before each step of the light, so it trails by one: in, it ends at 50
// with 0.98; out, at 0 with 0.02 and the light holder hidden.
TEST_F(PerkFrameTest, TheLightFadeBrightensTheLightAndTheOverlayTogether) {
    Object& perkObject = Scenes::Active().CreateObject("Flash", heroObject);
    perkObject.SetActive(false);
    Object& holder = Scenes::Active().CreateObject("Light Holder", &perkObject);
    Light& light = holder.Add<Light>();
    light.intensity = 0;
    holder.SetActive(false);
    Image& overlay = Scenes::Active().CreateObject("Glow", &perkObject).Add<Image>();
    PerkCameraTitan& flash = perkObject.Add<PerkCameraTitan>();
    perkObject.SetActive(true);
    flash.perkBtn->onClick.Invoke();
    EXPECT_TRUE(holder.ActiveSelf());
    Seconds(4);
    EXPECT_EQ(light.intensity, 50);
    EXPECT_FLOAT_EQ(overlay.color.a, 0.98f);
    Seconds(3);
    EXPECT_EQ(light.intensity, 0);
    EXPECT_FLOAT_EQ(overlay.color.a, 0.02f);
    EXPECT_FALSE(holder.ActiveSelf());
}

}  // namespace
}  // namespace Wavebreak

/*
 * Draws the level HUD over a scene, saves the picture and samples one pixel of the health bar.
 * Each Look gives the screen size, the platform and the file name. The platform is set first,
 * because Device::IsPhone() later decides whether the phone's buttons are shown.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "content/ShotHost.h"
#include "content/hud/Hud.h"
#include "engine/host/Host.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "kit/hud/UIManager.h"
#include "platform/Device.h"

namespace Wavebreak {
namespace {

using namespace Engine;
namespace Kit = Halvorn::Brask::Scripts;

struct Look {
    IVec2 size;
    Platform platform;
    const char* file;
};

/// The level HUD drawn over the hero stage, as a phone and as a desktop show it. The pictures go to the folder
/// named by HUD_SHOTS, else to the test's temporary folder.
class HudShotTest : public testing::TestWithParam<Look> {
protected:
    // Device::current is shared by the tests of the process, so the desktop is put back for those
    // that follow.
    void TearDown() override { Device::current.platform = Platform::Desktop; }
};

TEST_P(HudShotTest, TheHudDrawsOverTheSceneWithItsHealthBarInGreen) {
    Device::current.platform = GetParam().platform;
    std::string error;
    auto host = OpenShotHost(GetParam().size, error);
    ASSERT_TRUE(host) << error;
    auto& hud = *AddLevelHud(Scenes::Active()).Get<Kit::UIManager>();
    hud.ActivateCharacterUI();
    hud.ShowMobileButtons(Device::IsPhone());
    hud.SetHealthText("76");
    hud.SetHealthBar(0.76f, Color{0, 1, 0, 1});
    for (int i = 0; i < 90; ++i) host->Step(1.0f / 60);
    const std::optional<Pixels> shot = host->Shot();
    ASSERT_TRUE(shot && !shot->Empty());
    const std::filesystem::path file = ShotFile("HUD_SHOTS", GetParam().file);
    EXPECT_TRUE(shot->SavePng(file)) << file;
    const Rect bar = hud.CharacterUI.HealthBar->Area().ScreenRect();
    // The sample must lie in the filled part: on a bar 200 wide filled from the left, it sits at
    // 60 and the fill of 0.76 ends at 152.
    const Color drawn = shot->At(int(bar.min.x + bar.Size().x * 0.3f), int(bar.Centre().y));
    EXPECT_GT(drawn.g, 0.6f);
    EXPECT_LT(drawn.r, 0.4f);
}

// Each row needs its own file name, or a later picture would overwrite an earlier one.
INSTANTIATE_TEST_SUITE_P(Screens, HudShotTest,
                         testing::Values(Look{{1280, 720}, Platform::Android, "hud-phone-1280x720.png"},
                                         Look{{2520, 1080}, Platform::Android, "hud-phone-2520x1080.png"},
                                         Look{{1280, 720}, Platform::Desktop, "hud-desktop-1280x720.png"}));

}  // namespace
}  // namespace Wavebreak

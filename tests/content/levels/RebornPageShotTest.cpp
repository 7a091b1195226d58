#include <gtest/gtest.h>

#include "content/ShotHost.h"
#include "content/levels/LevelPages.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/widgets/Button.h"
#include "world/pages/RebornPageManager.h"

namespace Wavebreak {
namespace {

using namespace Engine;

/// The revive page drawn over the hero stage with its offer half run out. The picture goes to the folder named by
/// PAGE_SHOTS, else to the test's temporary folder.
TEST(RebornPageShot, TheReviveButtonDrainsFromTheRight) {
    std::string error;
    auto host = OpenShotHost({1280, 720}, error);
    ASSERT_TRUE(host) << error;
    LevelBuild::AddLevelPages(Scenes::Active(), nullptr);
    auto& page = *Scenes::Active().FindAnyOf<RebornPageManager>(true);
    page.Enable(Scenes::Active().CreateObject("Fallen"), nullptr, nullptr, 1234);
    for (int i = 0; i < RebornPageManager::kCountdownSteps / 2; ++i) host->Step(1.0f / 60);
    const std::optional<Pixels> shot = host->Shot();
    ASSERT_TRUE(shot && !shot->Empty());
    const auto file = ShotFile("PAGE_SHOTS", "revive-page.png");
    EXPECT_TRUE(shot->SavePng(file)) << file;
    const Rect button = page._rebornBtn->Owner().Get<UiRect>()->ScreenRect();
    const int y = static_cast<int>(button.Centre().y);
    const Color kept = shot->At(static_cast<int>(button.min.x + button.Size().x * 0.1f), y);
    const Color drained = shot->At(static_cast<int>(button.min.x + button.Size().x * 0.9f), y);
    EXPECT_GT(kept.g, drained.g + 0.2f) << "the left of the button keeps its green, the right has run out";
}

}  // namespace
}  // namespace Wavebreak

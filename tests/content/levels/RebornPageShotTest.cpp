#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "content/Scenes.h"
#include "content/levels/LevelPages.h"
#include "engine/host/Host.h"
#include "engine/scene/SceneManager.h"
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
    Host::Settings settings;
    settings.drawEveryFrame = false;
    settings.vsync = false;
    auto host = Host::Open(settings, error);
    ASSERT_TRUE(host) << error;
    RegisterScenes();
    Scenes::Load("HeroStage");
    host->Step(1.0f / 60);
    LevelBuild::AddLevelPages(Scenes::Active(), nullptr);
    auto& page = *Scenes::Active().FindAnyOf<RebornPageManager>(true);
    page.Enable(Scenes::Active().CreateObject("Fallen"), nullptr, nullptr, 1234);
    for (int i = 0; i < RebornPageManager::kCountdownSteps / 2; ++i) host->Step(1.0f / 60);
    const std::optional<Pixels> shot = host->Shot();
    ASSERT_TRUE(shot && !shot->Empty());
    const char* folder = std::getenv("PAGE_SHOTS");
    const auto file = std::filesystem::path(folder ? folder : testing::TempDir()) / "revive-page.png";
    EXPECT_TRUE(shot->SavePng(file)) << file;
    const Rect button = page._rebornBtn->Owner().Get<UiRect>()->ScreenRect();
    const int y = static_cast<int>(button.Centre().y);
    const Color kept = shot->At(static_cast<int>(button.min.x + button.Size().x * 0.1f), y);
    const Color drained = shot->At(static_cast<int>(button.min.x + button.Size().x * 0.9f), y);
    EXPECT_GT(kept.g, drained.g + 0.2f) << "the left of the button keeps its green, the right has run out";
}

}  // namespace
}  // namespace Wavebreak

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/hud/Hud.h"
#include "content/kit/InputAsset.h"
#include "engine/render/Screen.h"
#include "engine/scene/Object.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/widgets/Button.h"
#include "kit/hud/UIManager.h"
#include "platform/Device.h"
#include "services/effects/SmoothHide.h"

namespace Wavebreak {
namespace {

using namespace Engine;
using Halvorn::Brask::Scripts::UIManager;

struct Phone {
    IVec2 pixels;
    float heightMm;  ///< Of the screen held sideways.
};

/// The level HUD and minimap of a phone, its buttons shown, on screens from 4:3 to 21:9.
class HudLayoutTest : public testing::TestWithParam<Phone> {
protected:
    void SetUp() override {
        Ui::Reset();
        Device::current = Device::Detect(Platform::Android);
        Screen::SetSize(GetParam().pixels.x, GetParam().pixels.y);
        Ui::SetScreenSize(GetParam().pixels);
        RegisterInputAsset();
        RegisterHud();
        hud = AddLevelHud(Scenes::Active()).Get<UIManager>();
        AddLevelMinimap(hud->Owner());
        hud->ActivateCharacterUI();
        hud->ShowMobileButtons(true);
        runtime.Step(1.0f / 60);
    }
    void TearDown() override {
        Ui::Reset();
        Device::current = Device::Detect(Platform::Desktop);
    }

    /// What a thumb can press, and the plates it must not cover.
    std::vector<Object*> Shown() const {
        std::vector<Object*> shown;
        for (Button* button : hud->Owner().GetAllInChildren<Button>()) shown.push_back(&button->Owner());
        for (const char* name :
             {"CharacterUI/HealthPlate", "CharacterUI/WeaponPlate", "MobileButtons/MoveStick/Base", "MiniMap/Rim"})
            shown.push_back(hud->Owner().Find(name));
        return shown;
    }

    Runtime runtime;
    UIManager* hud = nullptr;
};

bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

Rect Area(const Object& element) {
    return element.Get<UiRect>()->ScreenRect();
}

TEST_P(HudLayoutTest, EverythingLiesOnScreenApartThumbSizedAndClearOfTheStick) {
    const Vec2 screen(GetParam().pixels);
    const std::vector<Object*> shown = Shown();
    ASSERT_GE(shown.size(), 20u) << "fifteen phone buttons, five game buttons and the plates";
    // The kit's pause button lies under the game's: on a phone they are one button.
    const Object* kitPause = &hud->uiButtons[size_t(Halvorn::Brask::Scripts::MobileButton::Pause)]->Owner();
    const Object* gamePause = hud->Owner().Find("GameButtons/PauseBtn");
    ASSERT_TRUE(gamePause);
    EXPECT_EQ(Area(*kitPause).min, Area(*gamePause).min);
    const float thumb = screen.y * 7 / GetParam().heightMm;
    const Rect stickQuarter{{0, 0}, screen / 2.0f};
    for (size_t i = 0; i < shown.size(); ++i) {
        ASSERT_TRUE(shown[i]);
        const Rect area = Area(*shown[i]);
        const std::string& name = shown[i]->name;
        EXPECT_TRUE(area.min.x >= 0 && area.min.y >= 0 && area.max.x <= screen.x && area.max.y <= screen.y)
            << name << " leaves the screen";
        for (size_t j = i + 1; j < shown.size(); ++j) {
            if (shown[i] == kitPause && shown[j] == gamePause) continue;
            // A level hides the kit's weapon plate; the level's own weapon panel stands elsewhere.
            if (!shown[i]->ActiveInHierarchy() || !shown[j]->ActiveInHierarchy()) continue;
            EXPECT_FALSE(Overlap(area, Area(*shown[j]))) << name << " covers " << shown[j]->name;
        }
        if (!shown[i]->Get<Button>()) continue;
        EXPECT_GE(area.Size().y, thumb) << name;
        EXPECT_FALSE(Overlap(area, stickQuarter)) << name << " lies where a touch takes the stick";
    }
}

// The gun button offers a swap: it waits hidden until a gun on the ground is in reach, and fades when it goes.
TEST(LevelHud, TheGunButtonWaitsHiddenAndFadesOut) {
    Runtime runtime;
    RegisterInputAsset();
    RegisterHud();
    const Object& hud = AddLevelHud(Scenes::Active());
    const Object* gun = hud.Find("GameButtons/GunBtn");
    ASSERT_TRUE(gun);
    EXPECT_FALSE(gun->ActiveSelf());
    EXPECT_NE(gun->Get<SmoothHide>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Screens, HudLayoutTest,
                         testing::Values(Phone{{1024, 768}, 150}, Phone{{1280, 720}, 62}, Phone{{2520, 1080}, 68},
                                         Phone{{2400, 1080}, 70}));

}  // namespace
}  // namespace Wavebreak

/*
 * Follows one button through SmoothHide: the call itself cuts off clicks, the fade runs over the
 * following frames, and the object is deactivated at its end. Reactivating it brings back opacity
 * and clicks.
 */
#include "services/effects/SmoothHide.h"

#include <gtest/gtest.h>

#include "engine/math/Color.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/widgets/Button.h"

namespace Wavebreak {
namespace {

TEST(SmoothHideTest, AHiddenButtonStopsTakingClicksFadesAndGoes) {
    Runtime runtime;
    Object& pickUp = Scenes::Active().CreateObject("PickUpBtn");
    auto& area = pickUp.Add<UiRect>();
    auto& button = pickUp.Add<Button>();
    auto& hide = pickUp.Add<SmoothHide>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });

    hide.Hide(&button);
    button.Click();
    EXPECT_EQ(clicks, 0);
    runtime.Step(0.1f);
    runtime.Step(0.1f);
    EXPECT_TRUE(pickUp.ActiveSelf());
    EXPECT_LT(area.opacity, 1);
    // Two frames came before, so the fade has to be over within 0.5 s in total.
    for (int frame = 0; frame < 3; ++frame) runtime.Step(0.1f);
    EXPECT_FALSE(pickUp.ActiveSelf());

    pickUp.SetActive(true);
    EXPECT_EQ(area.opacity, 1);
    button.Click();
    EXPECT_EQ(clicks, 1);
    // The message hides without a fade: no frame runs before the check.
    EXPECT_TRUE(pickUp.SendMessage({.name = "OffForEvent"}));
    EXPECT_FALSE(pickUp.ActiveSelf());
}

}  // namespace
}  // namespace Wavebreak

/*
 * Covers four small, unrelated parts of the kit: the friendly-fire rule, the width of a row in a
 * player list, the key that shows the input map, and a sign that turns to a camera. The rule is a
 * plain function checked by cases. The others live in a scene and act only when the Runtime steps,
 * so each change is followed by a step before the result is read.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/widgets/LayoutGroup.h"
#include "kit/DemoControl.h"
#include "kit/LookAtCamera.h"
#include "kit/hud/UIPreset.h"
#include "kit/multiplayer/MultiplayerHelper.h"

namespace Halvorn::Brask::Scripts {
namespace {

using namespace MultiplayerHelper;

TEST(MultiplayerHelper, TheFriendlyFireRuleGoesByTheAttackersRuleAndTheTeams) {
    struct Case {
        CanKillOthers rule;
        Teams attacker, victim;
        bool allowed;
    };
    // Teams::Null means no team, so two players without one count as opponents and not as team
    // mates. Everyone allows a hit even within a team, and NoOne forbids it whatever the teams
    // are.
    for (const Case& c : {Case{CanKillOthers::OnlyOpponents, Teams::Null, Teams::Null, true},
                          Case{CanKillOthers::OnlyOpponents, Teams::FirstTeam, Teams::FirstTeam, false},
                          Case{CanKillOthers::OnlyOpponents, Teams::FirstTeam, Teams::SecondTeam, true},
                          Case{CanKillOthers::Everyone, Teams::FirstTeam, Teams::FirstTeam, true},
                          Case{CanKillOthers::NoOne, Teams::Null, Teams::SecondTeam, false}})
        EXPECT_EQ(RuleAllows(c.rule, c.attacker, c.victim), c.allowed)
            << int(c.rule) << " " << int(c.attacker) << " " << int(c.victim);
}

/// A column 400 wide with inner margins of 10 and 20, holding one row.
class ListRow : public testing::Test {
protected:
    void SetUp() override {
        Object& canvas = Scenes::Active().CreateObject("Canvas");
        canvas.Add<Canvas>();
        canvas.Add<UiRect>().size = {1000, 1000};
        Object& list = Scenes::Active().CreateObject("List", &canvas);
        list.Add<UiRect>().size = {400, 600};
        LayoutGroup& column = list.Add<LayoutGroup>();
        // The horizontal margins are 10 and 20, so a row that fills the column is 400 - 10 - 20 =
        // 370 wide.
        column.padding = {10, 0, 20, 0};
        Object& row = Scenes::Active().CreateObject("Row", &list);
        // The row stays inactive until a test switches it on, so the preset starts with its
        // parent, layout group and size already in place.
        row.SetActive(false);
        rect = &row.Add<UiRect>();
        rect->size = {100, 50};
        preset = &row.Add<UIPreset>();
    }
    // The runtime is built with the fixture, before SetUp asks for the active scene.
    Runtime runtime;
    UiRect* rect = nullptr;
    UIPreset* preset = nullptr;
};

TEST_F(ListRow, APlayerRowFillsItsColumnLessTheMarginsAndOtherRowsKeepTheirWidth) {
    preset->Owner().SetActive(true);
    runtime.Step(1.0f / 60);
    EXPECT_FLOAT_EQ(rect->size.x, 370);
    EXPECT_FLOAT_EQ(rect->size.y, 50);
    EXPECT_EQ(rect->pivot, Vec2(0, 1));
    EXPECT_TRUE(preset->verticalLayoutGroup);

    // The width is put back by hand. If the preset still filled the column for this content type,
    // the next step would make it 370 again.
    rect->size.x = 100;
    preset->ContentType = ContentType::Map;
    runtime.Step(1.0f / 60);
    EXPECT_FLOAT_EQ(rect->size.x, 100);
}

TEST(DemoControl, HoldingF1ShowsTheInputMapUntilItIsReleased) {
    Runtime runtime;
    Input input;  // after the runtime, which it joins
    Object& map = Scenes::Active().CreateObject("Input Map");
    map.SetActive(false);
    auto& demo = Scenes::Active().CreateObject("Demo").Add<DemoControl>();
    demo.inputMap = map;
    // One step without the key lets the component start, so the map's appearance later is due to
    // the key alone.
    runtime.Step(1.0f / 60);
    Input::InjectKey(Key::F1, true);
    runtime.Step(1.0f / 60);
    EXPECT_TRUE(map.ActiveSelf());
    // The second step has no new key event, which separates a held key from a single press.
    runtime.Step(1.0f / 60);
    EXPECT_TRUE(map.ActiveSelf()) << "while held";
    Input::InjectKey(Key::F1, false);
    runtime.Step(1.0f / 60);
    EXPECT_FALSE(map.ActiveSelf());
}

TEST(LookAtCamera, ABillboardTurnsToFaceItsCamera) {
    Runtime runtime;
    Object& camera = Scenes::Active().CreateObject("Camera");
    // The camera is behind the sign on the z axis, so the sign has to turn right round from +z to
    // -z. A forward vector has length 1, so z = -1 leaves nothing for the other two parts.
    camera.transform.SetPosition({0, 0, -10});
    Object& sign = Scenes::Active().CreateObject("Sign");
    sign.Add<LookAtCamera>().characterCamera = camera;
    runtime.Step(1.0f / 60);
    const Vec3 forward = sign.transform.Forward();
    EXPECT_NEAR(forward.z, -1, 1e-4f);
}

}  // namespace
}  // namespace Halvorn::Brask::Scripts

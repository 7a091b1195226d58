/*
 * Checks the markers that show where a hit came from, both the pure placement arithmetic and the
 * marker's life in a running scene. A test creates a hit through the HUD, steps frames, and
 * inspects the marker through the character's list. That list and the scene must agree: a merged,
 * expired or dead character's marker has to leave both. Timing is counted in fixed steps of 0.02
 * s, so the frame counts stand for exact delays.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Screen.h"
#include "engine/scene/Object.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "kit/controller/Controller.h"
#include "kit/hud/HitMarker.h"
#include "kit/hud/UIManager.h"

namespace Halvorn::Brask::Scripts {
namespace {

constexpr float kStep = 0.02f;

TEST(HitMarkerPlacementTest, AMarkerStandsOnTheScreenEdgeOnTheSideOfTheHit) {
    const Vec2 screen{1920, 1080}, centre{960, 540};
    struct Case {
        float angle;
        Vec2 expected;
    };
    // Angle 0 is straight up and angles grow clockwise, with y measured from the bottom. At 45
    // degrees the ray meets the top edge first, since half the height, 540, is less than half the
    // width, 960. The distance is 540 / cos 45, about 764, giving x = 1500 and y = 1080.
    for (const Case& c : {Case{0, {960, 1080}}, Case{180, {960, 0}}, Case{90, {1920, 540}}, Case{-90, {0, 540}},
                          Case{45, {960 + 540, 1080}}, Case{-135, {960 - 540, 0}}}) {
        const float r = HitMarkerPlacement::EdgeDistance(c.angle, centre.x, centre.y);
        const Vec2 at = HitMarkerPlacement::Position(centre, c.angle, r, screen);
        EXPECT_NEAR(at.x, c.expected.x, 0.5f) << c.angle;
        EXPECT_NEAR(at.y, c.expected.y, 0.5f) << c.angle;
    }
}

/// A 1920 x 1080 screen, a HUD root with one hidden marker template, and a character at the origin whose camera
/// looks along +z.
class HitMarkerTest : public testing::Test {
protected:
    void SetUp() override {
        // The screen size is global, which is why TearDown puts the default back.
        Screen::SetSize(1920, 1080);
        Object& root = Scenes::Active().CreateObject("UI Manager");
        root.Add<Canvas>();
        hud = &root.Add<UIManager>();
        Object& model = Scenes::Active().CreateObject("Marker", &root);
        model.Add<UiRect>().size = {90, 90};
        hud->CharacterUI.hitMarkers = {&model.Add<Image>()};
        // The template is hidden after it is set up, so it never shows as a marker itself.
        model.SetActive(false);
        Object& body = Scenes::Active().CreateObject("Player");
        character = &body.Add<Controller>();
        // The controller's own frame must not run. The tests need it only as the holder of health,
        // camera and marker list.
        character->SetEnabled(false);
        character->UIManager = hud;
        character->CameraController = &Scenes::Active().CreateObject("Camera", &body).Add<CharacterCamera>();
    }
    void TearDown() override { Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.Step(kStep);
    }
    /// A hit from that direction, in degrees clockwise from straight ahead, far away.
    void HitFrom(float degrees) {
        // Sine goes to x and cosine to z, so 0 lies along +z, 90 along +x and -90 along -x. For 90
        // the hit lies near (1000, 0, 0).
        const float r = degrees * kDegToRad;
        hud->CreateHitMarker(Vec3{std::sin(r), 0, std::cos(r)} * 1000.0f);
    }
    HitMarker& Only() {
        EXPECT_EQ(character->hitMarkers.size(), 1u);
        // The expectation above does not stop the test, so at() is used: on an empty list it
        // throws instead of reading past the end.
        return *character->hitMarkers.at(0);
    }
    Vec2 At(const HitMarker& marker) const { return marker.Get<UiRect>()->ScreenPosition(); }
    float Alpha(const HitMarker& marker) const { return marker.Get<Image>()->color.a; }

    Runtime runtime;
    UIManager* hud = nullptr;
    Controller* character = nullptr;
};

TEST_F(HitMarkerTest, AHitFromTheRightShowsAtTheRightEdgePointingInAfterATenthOfASecond) {
    HitFrom(90);
    Frames(1);
    HitMarker& marker = Only();
    EXPECT_FLOAT_EQ(Alpha(marker), 0) << "made invisible";
    // Five more steps of 0.02 s make up the tenth of a second during which the marker stays
    // invisible.
    Frames(5);
    EXPECT_FLOAT_EQ(Alpha(marker), 1);
    EXPECT_NEAR(At(marker).x, 1920, 0.5f);
    EXPECT_NEAR(At(marker).y, 540, 0.5f);
    EXPECT_NEAR(marker.GetTransform().LocalEulerAngles().z, 180, 0.5f) << "it points back at the centre";
}

TEST_F(HitMarkerTest, HitsFromAboutTheSameSideShareOneMarker) {
    HitFrom(0);
    Frames(1);
    HitFrom(40);
    Frames(2);
    EXPECT_EQ(character->hitMarkers.size(), 1u) << "40 degrees apart";
    EXPECT_EQ(Scenes::Active().FindAllOf<HitMarker>().size(), 1u) << "the newer copy is destroyed";
    // Sixty degrees from the first hit is too far to share, while 40 was not, so the limit lies
    // between the two.
    HitFrom(-60);
    Frames(2);
    EXPECT_EQ(character->hitMarkers.size(), 2u) << "60 degrees apart";
}

TEST_F(HitMarkerTest, AMarkerFadesAfterItsTimeAndLeavesTheListWhenDestroyed) {
    HitFrom(180);
    Frames(1);
    HitMarker& marker = Only();
    // About 130 frames, which together with the first one passes the 2.5 s before fading starts.
    Frames(static_cast<int>(2.6f / kStep));
    EXPECT_LT(Alpha(marker), 1) << "fading after 2.5 s";
    marker.Restart();
    EXPECT_FLOAT_EQ(Alpha(marker), 1) << "a refresh shows it fully again";
    // By now about 5 s have passed since the hit but only 2.4 s since Restart, so full opacity
    // proves that the timer began again.
    Frames(static_cast<int>(2.4f / kStep));
    EXPECT_FLOAT_EQ(Alpha(marker), 1) << "and restarts its time";
    // The marker is destroyed during these frames, so the reference must not be used after this
    // line.
    Frames(static_cast<int>(3.0f / kStep));
    EXPECT_TRUE(character->hitMarkers.empty());
    EXPECT_TRUE(Scenes::Active().FindAllOf<HitMarker>().empty());
}

TEST_F(HitMarkerTest, ADeadCharactersMarkerGoesOnItsNextFrame) {
    HitFrom(30);
    Frames(1);
    ASSERT_EQ(character->hitMarkers.size(), 1u);
    character->health = 0;
    Frames(1);
    EXPECT_TRUE(character->hitMarkers.empty());
    EXPECT_TRUE(Scenes::Active().FindAllOf<HitMarker>().empty());
}

TEST_F(HitMarkerTest, OnACircleTheRadiusFollowsTheDisplayHeight) {
    Screen::SetSize(3840, 2160);
    hud->CharacterUI.hitIndicatorsBorder = UIHelper::HitIndicatorsBorder::Circle;
    // The radius is given for a display 1080 high. At 2160 it doubles, from 300 to 600, and the
    // hit's angle has no effect on the distance from the centre.
    hud->CharacterUI.circleRadius = 300;
    HitFrom(-100);
    Frames(2);
    EXPECT_NEAR(Distance(At(Only()), Vec2{1920, 1080}), 600, 0.5f);
}

TEST_F(HitMarkerTest, AHudWithoutTemplatesShowsNoMarkers) {
    hud->CharacterUI.hitMarkers.clear();
    HitFrom(0);
    Frames(2);
    EXPECT_TRUE(character->hitMarkers.empty());
}

}  // namespace
}  // namespace Halvorn::Brask::Scripts

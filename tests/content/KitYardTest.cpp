/*
 * Runs the kit's own session in the yard scene and checks what a player would meet: spawning,
 * pausing, options, death, restart and the minimap. Load opens the scene, lets it run half a
 * second and picks up the session, its hero and its HUD; the tests then inject keys or click
 * buttons and step the runtime to see the result. Preferences and the time scale outlive a scene,
 * so the fixture puts both back. After a reload the kept pointers are stale until Load runs again.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "content/Scenes.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/widgets/Button.h"
#include "kit/camera/CameraController.h"
#include "kit/controller/Controller.h"
#include "kit/hud/UIManager.h"
#include "kit/minimap/Blip.h"
#include "kit/session/GameManager.h"

namespace Wavebreak {
namespace {

using namespace Engine;
namespace Kit = Halvorn::Brask::Scripts;

constexpr float kStep = 1.0f / 60;

/// The yard run by the kit's own session, loaded and past its start.
class KitYard : public testing::Test {
protected:
    void SetUp() override {
        Prefs::DeleteAll();
        RegisterScenes();
        Load();
    }
    void TearDown() override {
        // A test may end while paused, with time at scale 0, which would freeze the game time of
        // the next one.
        Time::SetTimeScale(1);
        Prefs::DeleteAll();
    }
    void Load() {
        // A failed assertion in here returns from Load alone; when SetUp made the call, gtest then
        // skips the test body.
        ASSERT_TRUE(Scenes::Load("KitYard"));
        Seconds(0.5f);
        session = Scenes::Active().FindAnyOf<Kit::GameManager>();
        ASSERT_NE(session, nullptr);
        ASSERT_EQ(session->controllers.size(), 1u);
        hero = session->controllers[0].Get();
        hud = session->currentUIManager.Get();
        ASSERT_NE(hud, nullptr);
    }
    void Seconds(float seconds) {
        // Rounded because the division may land just under a whole number, and cutting it off
        // would lose a frame: 0.5 s has to give 30 steps.
        for (int i = 0; i < int(std::lround(seconds / kStep)); ++i) runtime.Step(kStep);
    }
    // One frame down and one frame up, so each call is a fresh press and two calls in a row are
    // not taken for one long hold.
    void Press(Key key) {
        Input::InjectKey(key, true);
        Seconds(kStep);
        Input::InjectKey(key, false);
        Seconds(kStep);
    }
    // A reference that is empty or whose object has been destroyed counts as not shown.
    static bool Shown(const Ref<Object>& menu) { return menu && menu->ActiveInHierarchy(); }
    Object* PauseMenu() const { return hud->SinglePlayerGame.SinglePlayerGamePause.MainObject.Get(); }
    bool Paused() const { return Shown(PauseMenu()); }
    bool Options() const { return Shown(hud->gameOptions.MainObject); }
    bool GameOver() const { return Shown(hud->SinglePlayerGame.SinglePlayerGameGameOver.MainObject); }

    Runtime runtime;
    PhysicsWorld world;
    AnimationSystem animation;
    Input input;
    // Plain pointers into the loaded scene, which owns the objects; they do not notice when it is
    // replaced, so tests that outlast a reload keep a Ref instead.
    Kit::GameManager* session = nullptr;
    Kit::Controller* hero = nullptr;
    Kit::UIManager* hud = nullptr;
};

TEST_F(KitYard, TheHeroSpawnsInItsZoneUnderControlAndTurnsToTheZonesHeading) {
    const Vec3 at = hero->GetTransform().Position();
    // The zone is centred on x 0, z -4 and reaches 2 m each way, with a centimetre to spare: z may
    // lie from -6.01 to -1.99.
    EXPECT_LE(std::abs(at.x - 0), 2.01f);
    EXPECT_LE(std::abs(at.z + 4), 2.01f);
    EXPECT_TRUE(hero->ActiveCharacter);
    EXPECT_EQ(hero->UIManager.Get(), hud) << "the character takes the session's HUD";
    EXPECT_NEAR(hero->GetTransform().EulerAngles().y, 30, 0.5f);
    // The camera's own accumulated angle has to match the heading too, not just the hero's body.
    EXPECT_NEAR(session->cameraController[0]->_mouseAbsolute.x, 30, 0.5f);
    EXPECT_FALSE(session->cameraForSwitching->Owner().ActiveSelf());
    EXPECT_FALSE(session->defaultCamera->Owner().ActiveSelf());
    EXPECT_FALSE(Paused() || Options() || GameOver());
}

TEST_F(KitYard, PauseStopsTimeOpensOptionsAndResumesWithTheHeroHeldAMoment) {
    Press(Key::Escape);
    ASSERT_TRUE(Paused());
    EXPECT_EQ(Time::TimeScale(), 0);
    EXPECT_TRUE(hero->isPause);
    hud->SinglePlayerGame.SinglePlayerGamePause.Options->Click();
    EXPECT_TRUE(Options());
    EXPECT_FALSE(Paused());
    hud->gameOptions.back->Click();
    EXPECT_TRUE(Paused()) << "back returns to the pause menu";
    hud->SinglePlayerGame.SinglePlayerGamePause.Resume->Click();
    EXPECT_FALSE(session->isPause);
    EXPECT_FALSE(Paused() || Options());
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_TRUE(hero->isPause) << "the key that resumed does not also act";
    // Nine frames, enough for the short hold on the hero to run out after the session itself has
    // resumed.
    Seconds(0.15f);
    EXPECT_FALSE(hero->isPause);
    // The second round leaves by the pause key straight from the options, without going back
    // through the pause menu.
    Press(Key::Escape);
    hud->SinglePlayerGame.SinglePlayerGamePause.Options->Click();
    ASSERT_TRUE(session->isOptions);
    Press(Key::Escape);
    EXPECT_FALSE(session->isPause);
    EXPECT_FALSE(session->isOptions) << "resuming from the options clears them";
    EXPECT_FALSE(Paused() || Options());
}

TEST_F(KitYard, ThePauseKeyDoesNothingWhileTheWeaponWheelIsOpen) {
    Object* wheel = hud->CharacterUI.Inventory.MainObject.Get();
    ASSERT_NE(wheel, nullptr);
    wheel->SetActive(true);
    Press(Key::Escape);
    EXPECT_FALSE(session->isPause);
    // The same key works once the wheel is closed, which shows that the wheel was what held it
    // back.
    wheel->SetActive(false);
    Press(Key::Escape);
    EXPECT_TRUE(session->isPause);
}

TEST_F(KitYard, DeathShowsTheGameOverMenuWhoseRestartReloadsTheYard) {
    hero->Damage(1000);
    Seconds(0.1f);
    ASSERT_TRUE(GameOver());
    // A Ref turns false when its object is destroyed, so it can be tested after the scene has
    // gone, which the plain pointer cannot.
    const Ref<Kit::GameManager> before = session;
    hud->SinglePlayerGame.SinglePlayerGameGameOver.Restart->Click();
    Seconds(0.1f);
    EXPECT_FALSE(before) << "the old session went with the old scene";
    // Fetches the session, hero and HUD again, since the ones held until now belonged to the scene
    // that was replaced.
    Load();
    EXPECT_FLOAT_EQ(hero->health, 100);
}

TEST_F(KitYard, WithoutAGameOverMenuDeathReloadsTheYardAboutASecondLater) {
    hud->SinglePlayerGame.SinglePlayerGameGameOver.MainObject = {};
    const Ref<Kit::GameManager> before = session;
    hero->Damage(1000);
    // Brackets the delay: the old session still stands after 0.8 s and is gone by 1.2 s.
    Seconds(0.8f);
    EXPECT_TRUE(before);
    Seconds(0.4f);
    EXPECT_FALSE(before);
}

TEST_F(KitYard, BlipsFollowTheirObjectsAndTheMapTurnsWithTheCamera) {
    Kit::Blip* crate = nullptr;
    // The crate is recognised by where it stands, within 10 cm, so moving it in the yard means
    // changing the position here.
    for (Kit::Blip* blip : Scenes::Active().FindAllOf<Kit::Blip>())
        if (Length(blip->GetTransform().Position() - Vec3{6, 0.6f, -8}) < 0.1f) crate = blip;
    ASSERT_NE(crate, nullptr);
    const Image& picture = *crate->blipImage.image;
    const Vec2 centre = hud->CharacterUI.mapMask->Area().ScreenRect().Centre();
    const Vec2 first = picture.Area().ScreenPosition();
    // With a scale of 0 the distance check below would pass for a blip that never moved.
    ASSERT_GT(hud->mapDistanceScale, 0);
    crate->GetTransform().SetPosition({5, 0.6f, -7});
    Seconds(kStep * 2);
    const Vec2 moved = picture.Area().ScreenPosition();
    // One metre along each axis is about 1.41 m, so the blip should travel 1.41 times the map's
    // scale, within half a unit.
    EXPECT_NEAR(Length(moved - first), Length(Vec2{1, 1}) * hud->mapDistanceScale, 0.5f)
        << "a metre west and north moves the blip as far on the map";
    auto* rig = session->cameraController[0].Get();
    const float before = std::atan2(moved.y - centre.y, moved.x - centre.x) * kRadToDeg;
    rig->mouseX += 90;
    Seconds(1);
    // Read back from the camera instead of assuming 90 degrees, as the rig decides how far the
    // added mouse movement turns it.
    const float yaw = rig->GetTransform().EulerAngles().y;
    EXPECT_NEAR(hud->deltaAngle, DeltaAngle(yaw, 0), 1e-3f);
    const Image& map = *hud->CharacterUI.mapPlaceholder;
    EXPECT_NEAR(DeltaAngle(map.GetTransform().LocalEulerAngles().z, -hud->deltaAngle), 0, 1e-3f);
    const Vec2 turned = picture.Area().ScreenPosition();
    const float after = std::atan2(turned.y - centre.y, turned.x - centre.x) * kRadToDeg;
    // Angles from atan2 jump at 180 degrees, so a plain subtraction could be a full turn out;
    // going from 170 to -170 is a turn of 20, not 340.
    EXPECT_NEAR(DeltaAngle(before, after), -hud->deltaAngle, 8)
        << "the blip goes round the frame's centre as far as the camera turned";
    const Vec3 up = Vec3{10, 2.1f, 10};
    for (Kit::Blip* blip : Scenes::Active().FindAllOf<Kit::Blip>())
        if (Length(blip->GetTransform().Position() - up) < 0.1f) {
            EXPECT_TRUE(blip->blipImage.upArrow->Owner().ActiveSelf()) << "the crate on the deck is above the hero";
            EXPECT_FALSE(blip->blipImage.downArrow->Owner().ActiveSelf());
        }
}

}  // namespace
}  // namespace Wavebreak

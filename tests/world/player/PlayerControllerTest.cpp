/*
 * Drives a hero through a twin-stick touch surface by feeding it made-up pointer events, and
 * checks which finger holds which pad, what the sticks read, and when the hero turns and fires.
 * Down, Drag and Up go straight to the controller's handlers, and Frames then lets the world act
 * on the stick values. A hold belongs to the finger that began it, so the finger number passed to
 * these helpers matters as much as the position. Two tests need no scene and check the area split
 * and the stick arithmetic alone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/Skeleton.h"
#include "engine/math/Math.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "world/guns/GunFixture.h"
#include "world/player/PlayerController.h"

namespace Wavebreak {
namespace {

using Pad = PlayerController::Pad;

constexpr int kWidth = 1080, kHeight = 1920;
// Half of this, 150 pixels, is the drag that brings a stick from its middle to full deflection.
constexpr float kPadSize = 300;

/// A portrait phone screen covered by the twin-stick surface, at one canvas unit a pixel, with its three pads and
/// their knobs, driving a hero that holds a pistol with no pause between shots.
class TwinStick : public GunTests::GunWorld {
protected:
    void SetUp() override {
        GunWorld::SetUp();
        Screen::SetSize(kWidth, kHeight);
        Scene& scene = Scenes::Active();
        Object& body = scene.CreateObject("Hero");
        hero = &body.Add<Player>();
        Object& canvas = scene.CreateObject("Canvas");
        // The canvas stays inactive until the surface has its pads and the controller knows its
        // player, so nothing starts up half wired.
        canvas.SetActive(false);
        canvas.Add<Canvas>().referenceSize = {0, 0};
        Object& surface = scene.CreateObject("Surface", &canvas);
        surface.Add<UiRect>().Stretch();
        // No controller field is set for these pads and knobs, so their names and their place
        // under the surface are what it has to find them by. Renaming or regrouping them here can
        // leave the sticks without images.
        for (const char* name : {"AnalogLeft", "AnalogRight", "LookDirection"}) {
            Object& pad = scene.CreateObject(name, &surface);
            pad.Add<UiRect>().size = {kPadSize, kPadSize};
            pad.Add<Image>();
            Object& knob = scene.CreateObject("Knob", &pad);
            knob.Add<UiRect>().size = {kPadSize / 3, kPadSize / 3};
            knob.Add<Image>();
        }
        sticks = &surface.Add<PlayerController>();
        sticks->player = &body;
        canvas.SetActive(true);
        gun = &Gun({0, 0, 0});
        Frames(1);
        gun->Take(*hero);
        hero->WeaponInHands = gun;
        // A thousand rounds outlast the longest test, so no reload interrupts the firing, and with
        // an interval of 0 a shot is possible on every step.
        gun->magazineSize = gun->currentAmmo = 1000;
        gun->fireRate = 0;
        target = &scene.CreateObject("Target");
        target->transform.SetPosition({0, 0, 10});
        target->Add<BoxCollider>(Vec3{1});
    }
    void TearDown() override {
        // The screen size is shared by the whole program, so the default is put back for the tests
        // that follow.
        Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
        GunWorld::TearDown();
    }

    void Down(int finger, Vec2 at) { sticks->OnPointerDown(Event(finger, at, at)); }
    // Here `from` is where the finger first went down, not where the previous drag ended, so a
    // second drag passes the same press point again. Event takes the current position first, hence
    // the swapped order.
    void Drag(int finger, Vec2 from, Vec2 to) { sticks->OnDrag(Event(finger, to, from)); }
    void Up(int finger, Vec2 from, Vec2 at) { sticks->OnPointerUp(Event(finger, at, from)); }
    static PointerEvent Event(int finger, Vec2 at, Vec2 pressedAt) {
        PointerEvent event;
        event.pointerId = finger;
        event.position = at;
        event.pressPosition = pressedAt;
        return event;
    }
    bool Held(Pad pad) const {
        switch (pad) {
            case Pad::Move: return sticks->touchLeftAnalog;
            case Pad::Aim: return sticks->touchRightAnalog;
            case Pad::Look: return sticks->touchLook;
        }
        // Reached for a value outside the three pads, as each case above returns.
        return false;
    }
    /// One frame in which the hero has the target under its crosshair; how many rounds it fired in it.
    int FrameShots() {
        // Counts rounds by the drop in ammunition, which holds as long as no reload refills the
        // magazine within the frame.
        const int before = gun->currentAmmo;
        // Set again before each frame, because a hero that is not aiming loses its crosshair
        // target as the world steps.
        hero->SetEnemyObjInCrosshair(target);
        Frames(1);
        return before - gun->currentAmmo;
    }
    float HeroYaw() const { return sticks->player->transform.EulerAngles().y; }

    Player* hero = nullptr;
    PlayerController* sticks = nullptr;
    Weapon* gun = nullptr;
    Object* target = nullptr;
};

// The halves are whole pixels: on a 1080 x 1920 screen x 540 is still the left half and y 960 the lower half.
TEST(TwinStickAreas, EachPressPointFallsInOneArea) {
    struct Case {
        Vec2 at;
        Pad pad;
    };
    for (const Case c : {Case{{540, 100}, Pad::Move}, Case{{541, 100}, Pad::Aim}, Case{{541, 960}, Pad::Aim},
                         Case{{541, 961}, Pad::Look}, Case{{0, 1900}, Pad::Move}, Case{{1079, 1919}, Pad::Look}})
        EXPECT_EQ(PlayerController::PadAt(c.at, kWidth, kHeight), c.pad) << c.at.x << ", " << c.at.y;
}

TEST(TwinStickInput, APadReadsFromMinusOneToOneAndIsCappedAtLengthOne) {
    // Half the pad is 100, so a point at 100 reads 1. The far point (500, 500) would read 5 on
    // both axes and is shortened to length 1, about 0.7071 each. The pad's y becomes z in the
    // result, as the hero moves on the ground plane.
    const Vec2 pad{200, 200};
    struct Case {
        Vec2 p;
        Vec3 input;
    };
    // Points about a pad's middle pivot: its edges, its middle, and one far beyond its corner.
    for (const Case c :
         {Case{{-100, 0}, {-1, 0, 0}}, Case{{100, 0}, {1, 0, 0}}, Case{{0, 100}, {0, 0, 1}},
          Case{{0, -100}, {0, 0, -1}}, Case{{0, 0}, {0, 0, 0}}, Case{{500, 500}, {0.7071f, 0, 0.7071f}}}) {
        const Vec3 input = PlayerController::StickInput(c.p, pad, pad);
        EXPECT_NEAR(input.x, c.input.x, 1e-4f) << c.p.x << ", " << c.p.y;
        EXPECT_NEAR(input.z, c.input.z, 1e-4f) << c.p.x << ", " << c.p.y;
        // The margin allows for rounding when a long vector is scaled back to length one.
        EXPECT_LE(Length(input), 1.0001f);
    }
}

TEST_F(TwinStick, EachHoldEndsOnlyWithTheReleaseOfTheFingerThatBeganIt) {
    const Vec2 moveAt{200, 300}, aimAt{900, 300};
    Down(1, moveAt);
    Down(2, aimAt);
    // 100 of the 150 pixels to the pad's edge read about 0.67, enough for the check of 0.5 below.
    Drag(1, moveAt, moveAt + Vec2{0, 100});
    ASSERT_TRUE(Held(Pad::Move));
    ASSERT_TRUE(Held(Pad::Aim));
    EXPECT_GT(sticks->leftInputVectorAnalog.z, 0.5f);

    // The move finger slides into the aim stick's quarter and lifts there: the walk stops, the aim holds.
    Drag(1, moveAt, aimAt);
    // The lift happens at a point that belongs to the aim stick, so a release judged by its
    // position would end the wrong hold.
    Up(1, moveAt, aimAt);
    EXPECT_FALSE(Held(Pad::Move));
    EXPECT_EQ(sticks->leftInputVectorAnalog, Vec3{0});
    EXPECT_EQ(sticks->leftJoystickImgAnalog->Area().position, (Vec2{0, 0})) << "the knob goes back to the middle";
    EXPECT_TRUE(Held(Pad::Aim));

    // The aim finger lifts over the look pad's quarter and on the left: only its own release counts.
    Up(3, aimAt, {200, 1500});
    EXPECT_TRUE(Held(Pad::Aim)) << "a finger that holds nothing releases nothing";
    // The right finger now lifts in the look pad's area, which must end the aim without starting
    // or touching a look.
    Up(2, aimAt, {900, 1500});
    EXPECT_FALSE(Held(Pad::Aim));
    EXPECT_FALSE(Held(Pad::Look));
    EXPECT_EQ(sticks->rightInputVectorAnalog, Vec3{0});
}

TEST_F(TwinStick, ASecondFingerInAHeldAreaAndRightPressesDuringTheLookAreIgnored) {
    Down(1, {200, 300});
    Down(2, {300, 400});
    // The second finger lifts inside the move area itself, so its number is the one thing that
    // tells it from the holder.
    Up(2, {300, 400}, {300, 400});
    EXPECT_TRUE(Held(Pad::Move)) << "the ignored finger's release leaves the stick with its own finger";

    Down(3, {900, 1500});
    ASSERT_TRUE(Held(Pad::Look));
    Down(4, {900, 300});
    EXPECT_FALSE(Held(Pad::Aim)) << "the aim stick waits while the look pad is held";
    // Having been refused at its press, the finger must stay without effect when it moves on
    // inside the aim area.
    Drag(4, {900, 300}, {900, 500});
    EXPECT_EQ(sticks->rightInputVectorAnalog, Vec3{0}) << "nor does the ignored finger drive it";
    // Finger 3 lifts over the aim stick's area, yet it is the look that ends, because that is the
    // hold it began.
    Up(3, {900, 1500}, {900, 300});
    EXPECT_FALSE(Held(Pad::Look));
}

TEST_F(TwinStick, TheHeroFiresOnlyOnceItFacesTheAimWithinThreeDegrees) {
    // Thirty degrees off the aim, well outside the firing limit, so the hero has to turn for some
    // frames before its first shot.
    sticks->player->transform.SetRotation(AngleAxis(30, kUp));
    sticks->baseRotation = {0, 0};
    // Straight up the pad: the aimed heading is the base yaw itself.
    const Vec2 at{900, 300};
    Down(1, at);
    // Set once more after the press, so the aim is measured from yaw 0 whatever the press may have
    // stored.
    sticks->baseRotation = {0, 0};
    Drag(1, at, at + Vec2{0, 150});
    ASSERT_NEAR(sticks->rightInputVectorAnalog.z, 1, 1e-4f);
    int volleys = 0;
    for (int frame = 0; frame < 100; ++frame) {
        // The heading is read after the step. A hero still outside the limit when the step ends
        // must not have fired in it; inside the limit, shots are counted but not required frame by
        // frame.
        const int shots = FrameShots();
        const float off = std::abs(DeltaAngle(HeroYaw(), 0));
        if (off >= PlayerController::kFireDegrees) {
            EXPECT_EQ(shots, 0) << "at " << off << " degrees";
        }
        volleys += shots;
    }
    EXPECT_LT(std::abs(DeltaAngle(HeroYaw(), 0)), 0.1f);
    // More than half of the 100 frames must fire, which leaves the others for the turn.
    EXPECT_GT(volleys, 50) << "facing the aim, every step fires";

    // Lifting on the left half, outside the aim area, must still let go of the stick.
    Up(1, at, {200, 300});
    EXPECT_EQ(FrameShots(), 0) << "released, wherever it lifts, the stick neither turns nor fires";
}

// Builds the smallest animator that can hold the two walk parameters: one layer, one idle state
// and a one-bone skeleton.
TEST_F(TwinStick, TheWalkBlendLosesFourPercentAStepAtRest) {
    auto graph = std::make_shared<AnimatorController>();
    for (const char* name : {"Vertical", "Horizontal"}) graph->parameters.push_back({name, ParameterType::Float});
    LayerDef layer;
    layer.name = "Base";
    StateDef idle;
    idle.name = "Idle";
    idle.motion.clip = std::make_shared<AnimationClip>("Idle", 1.0f);
    layer.states.push_back(idle);
    graph->layers.push_back(layer);
    // Compiled once the parameters and the layer are in, and before the animator receives the
    // graph.
    graph->Compile();
    auto rig = std::make_shared<Skeleton>();
    rig->Add("Hips", -1, BoneLocal{{0, 0.9f, 0}});
    // The object bears the bone's name and stands under the hero before the animator is given the
    // skeleton, so the bone has something to attach to.
    Scenes::Active().CreateObject("Hips", sticks->player.Get());
    Animator& walk = sticks->player->Add<Animator>();
    walk.SetSkeleton(rig);
    walk.SetController(graph);
    sticks->animator = &walk;
    walk.SetFloat("Vertical", 1);
    // This first frame is left out of the measurement, which begins from whatever value it leaves.
    Frames(1);
    std::vector<float> values;
    for (int i = 0; i < 3; ++i) {
        const float before = walk.GetFloat("Vertical");
        Frames(1);
        // The ratio to the value before the step is kept, so the check does not depend on the
        // starting value: 1 would fall to 0.96, then to 0.9216, each time by the same factor.
        values.push_back(walk.GetFloat("Vertical") / before);
    }
    for (const float ratio : values) EXPECT_NEAR(ratio, 0.96f, 1e-4f);
}

}  // namespace
}  // namespace Wavebreak

/*
 * Feeds the engine's input from two sides, with SDL events pushed on the real queue and with the
 * static Inject calls, and checks what the static reads return afterwards. Nothing fed in shows in
 * a read until the next Update, so the tests feed, update and then look. Cursor mode, the pointer
 * query and the listeners sit behind static calls shared between tests, so whatever a test changes
 * there has to be undone before the next one.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "engine/input/Input.h"

namespace Engine {
namespace {

// A window on the headless video driver, and an input that reads it.
class InputTest : public testing::Test {
protected:
    static constexpr int kWidth = 320, kHeight = 200;

    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("input", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        Input::SetDrawableSize(kWidth, kHeight);
        input.Update();  // drains what the window said on opening
    }
    // The pointer query may hold a reference to a local of the test that has just ended, so it is
    // replaced by an empty one here, while the input member still lives.
    void TearDown() override {
        Input::SetCursorMode(CursorMode::Free);
        Input::SetPointerFreeQuery({});
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // SDL_PushEvent copies the event and returns 1 when it was queued; 0 means an event filter
    // dropped it. A failed ASSERT leaves this helper, not the calling test.
    void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    void PushKey(SDL_Keycode key, bool down) {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.windowID = SDL_GetWindowID(window);
        event.key.keysym.sym = key;
        Push(event);
    }
    void PushWindow(SDL_WindowEventID what, int data1 = 0, int data2 = 0) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.windowID = SDL_GetWindowID(window);
        event.window.event = static_cast<Uint8>(what);
        event.window.data1 = data1;
        event.window.data2 = data2;
        Push(event);
    }

    SDL_Window* window = nullptr;
    // Constructed before SetUp starts the video subsystem. The tests update this one by hand; the
    // runtime test makes a second, default-built input that Step reads.
    Input input{false};
};

TEST_F(InputTest, TheWindowsKeysAndMouseArriveFlippedToTheBottomLeft) {
    PushKey(SDLK_LSHIFT, true);
    PushKey(SDLK_1, true);
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.windowID = SDL_GetWindowID(window);
    motion.motion.x = 10;
    motion.motion.y = 20;
    motion.motion.xrel = 3;
    motion.motion.yrel = 4;
    Push(motion);
    // The click carries position 0, 0, yet the pointer is expected to stay where the motion event
    // put it.
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.windowID = SDL_GetWindowID(window);
    click.button.button = SDL_BUTTON_RIGHT;
    Push(click);
    input.Update();
    EXPECT_TRUE(Input::GetKeyDown("Left Shift"));
    EXPECT_TRUE(Input::GetKey("1"));
    EXPECT_TRUE(Input::GetKeyDown(Key::MouseRight));
    // SDL counts y down from the top row: row 20 of 200 is row 200 - 1 - 20 = 179 from the bottom.
    // The movement turns its sign too, from 4 to -4.
    EXPECT_EQ(Input::MousePosition(), Vec2(10, kHeight - 1 - 20));
    EXPECT_EQ(Input::MouseDelta(), Vec2(3, -4));

    // Losing focus lets go of everything held, so no key sticks down behind another window.
    PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    input.Update();
    // No key-up event was pushed; the lost focus itself must report the release.
    EXPECT_TRUE(Input::GetKeyUp("Left Shift"));
    EXPECT_FALSE(Input::GetKey("1"));
    EXPECT_FALSE(Input::GetKey("MouseRight"));
    EXPECT_EQ(Input::MouseDelta(), Vec2(0, 0));
}

TEST_F(InputTest, ResizesAreAnnouncedWithTheNewSize) {
    std::vector<IVec2> sizes;
    const auto id = Input::Resized.AddListener([&](int width, int height) { sizes.push_back({width, height}); });
    SDL_SetWindowSize(window, 400, 300);
    input.Update();
    // Removed before the ASSERT, which would return early and leave a static event holding a
    // reference to the dead `sizes`.
    Input::Resized.RemoveListener(id);
    ASSERT_FALSE(sizes.empty());
    EXPECT_EQ(sizes.back(), IVec2(400, 300));
    EXPECT_EQ(Input::DrawableSize(), IVec2(400, 300));
}

TEST_F(InputTest, InjectedEventsTakeTheSamePathAndApplyNextFrame) {
    Input::InjectKey("Space", true);
    Input::InjectKey("No Such Key", true);
    Input::InjectMousePosition(100, 50);
    Input::InjectMouseMove(4, 6);
    Input::InjectWheel(0, -2);
    EXPECT_FALSE(Input::GetKey("Space"));
    input.Update();
    EXPECT_TRUE(Input::GetKeyDown(Key::Space));
    // Injected positions already count from the bottom left, so nothing is flipped, and the move
    // adds to the position: 100 + 4 and 50 + 6.
    EXPECT_EQ(Input::MousePosition(), Vec2(104, 56));
    EXPECT_EQ(Input::Wheel(), Vec2(0, -2));

    int added = 0;
    const auto id = Input::DeviceAdded.AddListener([&] { ++added; });
    EXPECT_TRUE(Input::InjectPad("A", 1));
    EXPECT_TRUE(Input::InjectPad("LeftY", -0.5f));
    EXPECT_FALSE(Input::InjectPad("Pedal", 1));
    input.Update();
    Input::DeviceAdded.RemoveListener(id);
    // Two accepted pad injections bring in one device, so it is announced once.
    EXPECT_EQ(added, 1);
    EXPECT_TRUE(Input::PadPresent());
    EXPECT_TRUE(Input::GetKeyDown("Pad A"));
    EXPECT_EQ(Input::PadStick(false), Vec2(0, -0.5f));

    Input::InjectText("go");
    Input::InjectTouch(4, TouchPhase::Began, 30, 40);
    input.Update();
    EXPECT_EQ(Input::TypedText(), "go");
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0].id, 4);
}

TEST_F(InputTest, ALockedPointerIsFreedWhileAskedOrWhileLeftAltIsHeld) {
    bool pageOpen = false;
    Input::SetPointerFreeQuery([&] { return pageOpen; });
    Input::SetCursorMode(CursorMode::Locked);
    const auto frame = [&] {
        input.Update();
        return std::pair{Input::CursorMode(), Input::CursorVisible()};
    };
    const std::pair locked{CursorMode::Locked, false}, freed{CursorMode::Free, true};
    EXPECT_EQ(frame(), locked);

    pageOpen = true;
    EXPECT_EQ(frame(), freed);
    pageOpen = false;
    EXPECT_EQ(frame(), locked);

    Input::InjectKey("Left Alt", true);
    EXPECT_EQ(frame(), freed);  // on the frame it goes down
    Input::InjectKey("Left Alt", false);
    EXPECT_EQ(frame(), locked);

    // Holds are counted: after two holds the first release still leaves the pointer free, and the
    // second brings the lock back.
    Cursor::HoldFree();
    Cursor::HoldFree();
    EXPECT_EQ(frame(), freed);
    Cursor::ReleaseFree();
    EXPECT_EQ(frame(), freed);
    Cursor::ReleaseFree();
    EXPECT_EQ(frame(), locked);
    EXPECT_EQ(Input::RequestedCursorMode(), CursorMode::Locked);

    // Only a lock is lifted: a confined pointer stays confined, and a hidden one is shown.
    Input::SetCursorMode(CursorMode::Confined);
    Input::SetCursorVisible(false);
    EXPECT_EQ(frame(), (std::pair{CursorMode::Confined, false}));
    pageOpen = true;
    EXPECT_EQ(frame(), (std::pair{CursorMode::Confined, true}));
    // TearDown resets the mode and the query but not the visibility, so it is restored here.
    Input::SetCursorVisible(true);
}

TEST_F(InputTest, InTheFrameItReadsTheWindowAndAQuitAsksTheRuntimeToQuit) {
    // No Update call here: Step has to read the input itself. Declared first, the runtime also
    // outlives `joined`.
    Runtime runtime;
    Input joined;
    Input::InjectKey("E", true);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    runtime.Step(0.02f);
    EXPECT_TRUE(Input::GetKeyDown("E"));
    EXPECT_TRUE(runtime.QuitRequested());
}

TEST(InputWithoutDevicesTest, ReadsAreIdleAndFeedingIsIgnoredWithoutAnInput) {
    Input::InjectKey("W", true);
    EXPECT_FALSE(Input::GetKey("W"));
    EXPECT_TRUE(Input::Touches().empty());
    // The key injected while no input existed was dropped, not kept for the next input to pick up.
    Input input(false);
    input.Update();
    EXPECT_FALSE(Input::GetKey("W"));
}

}  // namespace
}  // namespace Engine

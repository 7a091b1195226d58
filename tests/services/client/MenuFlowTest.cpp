/*
 * Runs the menu scene frame by frame against an embedded backend and checks what a player would
 * see: labels, buttons, the overlay and the message window. Launch builds the scene in code and
 * stands for a process start, while the preferences, the folder and the backend outlive it, so a
 * second Launch within a test acts as a restart. StepUntil drives everything: it waits for replies
 * and advances the runtime until a condition holds. The profile and the request links are static,
 * so they are cleared between launches and after each test.
 */
#include <gtest/gtest.h>

#include "backend/EmbeddedBackend.h"
#include "engine/math/Color.h"
#include "engine/net/WebSystem.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Slider.h"
#include "services/CoroutineRunner.h"
#include "services/client/Auth.h"
#include "services/client/ClientFixture.h"
#include "services/overlays/ModalWindow.h"
#include "services/overlays/ShortLoading.h"
#include "services/text/Translation.h"
#include "support/TemporaryFolder.h"

namespace Wavebreak {
namespace {

/// The menu scene's services, wired as the game wires them, against the embedded backend.
class MenuFlowTest : public testing::Test {
protected:
    void SetUp() override {
        InstallPreferences(&preferences);
        Device::current = {.uniqueIdentifier = "menu-flow-device", .language = "en"};
        // The backend has to exist before the settings are filled, because its origin and token
        // are read from the running instance.
        backend.emplace(folder.Path(), WAVEBREAK_ASSETS_DIR "/BackendCatalogue.json");
        ServiceSettings::current.BackendOrigin = backend->Origin();
        ServiceSettings::current.ApiToken = backend->Token();
    }
    void TearDown() override {
        // The web system goes before the runtime, the reverse of the order in which Launch creates
        // them. The host and preferences pointers are cleared here because the objects behind them
        // are members of the fixture and die with it.
        web.reset();
        runtime.reset();
        ClientHost::Install(nullptr);
        InstallPreferences(nullptr);
        PlayerUpdate::ClearProfile();
        Auth::ResetProcess();
    }

    /// A new process showing the menu.
    void Launch() {
        // Scene and static state are dropped, but stored preferences and backend data are kept.
        // What the second launch of a test knows about the player can therefore come only from
        // those two.
        web.reset();
        runtime.reset();
        PlayerUpdate::ClearProfile();
        Auth::ResetProcess();
        runtime.emplace();
        web.emplace();
        Scene& scene = Scenes::Active();
        scene.CreateObject("Runner").Add<CoroutineRunner>();
        scene.CreateObject("Translation").Add<Translation>();
        BuildWindow(scene);
        BuildOverlay(scene);
        BuildSignIn(scene);
        BuildMenu(scene);
    }

    Object& Child(const char* name, Object& parent) { return parent.OwnerScene().CreateObject(name, &parent); }
    Button& MakeButton(const char* name, Object& parent) {
        Button& button = Child(name, parent).Add<Button>();
        Child("Caption", button.Owner()).Add<Label>();
        return button;
    }
    void BuildWindow(Scene& scene) {
        Object& root = scene.CreateObject("ModalWindow");
        // The root stays inactive until the window's fields are set, so nothing that runs on
        // activation meets an unset title or button.
        root.SetActive(false);
        auto& window = root.Add<ModalWindow>();
        window._title = &Child("Title", root).Add<Label>();
        window._okBtn = &MakeButton("OkBtn", root);
        root.SetActive(true);
    }
    void BuildOverlay(Scene& scene) {
        Object& root = scene.CreateObject("ShortLoading");
        root.SetActive(false);
        Child("Shade", root);
        Child("Spinner", root);
        MakeButton("PaymentCancel", root).Owner().SetActive(false);
        MakeButton("Cancel", root).Owner().SetActive(false);
        root.Add<ShortLoading>();
        root.SetActive(true);
    }
    void BuildSignIn(Scene& scene) {
        signIn = &scene.CreateObject("AuthWindow");
        Object& buttons = Child("Buttons", *signIn);
        MakeButton("GuestBtn", buttons);
        // Both platform buttons start hidden. The first test expects the Google one to be active
        // later, so the code under test has to reveal it.
        MakeButton("GoogleBtn", buttons).Owner().SetActive(false);
        MakeButton("AppleBtn", buttons).Owner().SetActive(false);
        signIn->SetActive(false);
    }
    void BuildMenu(Scene& scene) {
        Object& menu = scene.CreateObject("Menu");
        menu.SetActive(false);
        // Takes the pointer that BuildSignIn stored, so Launch must call BuildSignIn first; after
        // a restart the old pointer would refer to the previous scene.
        menu.Add<Auth>()._authWindow = signIn;
        menu.Add<Requests>();
        auto& panel = menu.Add<PlayerUpdate>();
        panel._lvlText = &Child("Level", menu).Add<Label>();
        panel._moneyText = &Child("Money", menu).Add<Label>();
        panel._healthLvlText = &Child("HealthLvl", menu).Add<Label>();
        panel._healthBuyBtn = &MakeButton("HealthBuyBtn", menu);
        menu.SetActive(true);
    }

    // Steps at most 600 frames of 1/60 second, which is ten seconds of game time. The condition is
    // tested before each frame, so one that already holds costs no frame, and once more at the
    // end, so one met by the last frame still counts.
    template <class Condition>
    bool StepUntil(Condition done) {
        for (int frame = 0; frame < 600 && !done(); ++frame) {
            // Replies are awaited before the step, so the frame limit does not depend on how fast
            // the backend answers.
            Web::WaitForReplies();
            runtime->Step(1.0f / 60);
        }
        return done();
    }
    // The name must belong to an object that carries a Button, since the result is dereferenced
    // directly.
    Button& Find(const char* name) { return *Scenes::Find(name, true)->Get<Button>(); }
    std::string Shown(const char* name) { return Scenes::Find(name, true)->Get<Label>()->Text(); }
    bool Busy() { return ShortLoading::Instance->IsShown(); }
    bool Message() { return ModalWindow::Instance->IsShown(); }

    TemporaryFolder folder;
    MemoryPreferences preferences;
    TestPlatform platform;
    std::optional<Backend::EmbeddedBackend> backend;
    std::optional<Runtime> runtime;
    std::optional<WebSystem> web;
    // Not owned: the scene holds the object, and each Launch points this at the new one.
    Object* signIn = nullptr;
};

TEST_F(MenuFlowTest, AFirstRunSignsInAsAGuestAndARestartKeepsTheProfile) {
    Launch();
    ASSERT_TRUE(StepUntil([&] { return signIn->ActiveSelf(); }));
    EXPECT_TRUE(Scenes::Find("GoogleBtn", true)->ActiveSelf());
    EXPECT_FALSE(Busy());

    Find("GuestBtn").Click();
    EXPECT_FALSE(signIn->ActiveSelf());
    // Both conditions are awaited because the profile can be loaded while the overlay is still up.
    ASSERT_TRUE(StepUntil([&] { return PlayerUpdate::IsProfileLoaded() && !Busy(); }));
    EXPECT_EQ(Shown("Level"), "1");
    EXPECT_EQ(Shown("Money"), "0<sprite index=0>");
    EXPECT_TRUE(Message());
    EXPECT_NE(Shown("Title").find("Google"), std::string::npos);
    Find("OkBtn").Click();
    EXPECT_FALSE(Message());

    // The new account starts at 0, so adding 100 gives a balance that only the backend can hand
    // back after the restart below.
    Requests::ChangeParam("MONEY", 100);
    ASSERT_TRUE(StepUntil([&] { return PlayerUpdate::Money == 100; }));

    Launch();
    ASSERT_TRUE(StepUntil([&] { return PlayerUpdate::IsProfileLoaded() && !Busy(); }));
    EXPECT_EQ(PlayerUpdate::Money, 100);
    EXPECT_TRUE(signIn->ActiveSelf()) << "a verified guest is offered the sign-in";
    Find("GuestBtn").Click();
    EXPECT_FALSE(signIn->ActiveSelf());
    // The condition cannot hold, so all 600 frames run. That gives an unwanted request or message
    // time to appear before the check.
    StepUntil([&] { return false; });
    EXPECT_FALSE(Message()) << "the guest button of a loaded guest only closes the window";

    Find("HealthBuyBtn").Click();
    ASSERT_TRUE(StepUntil([&] { return PlayerUpdate::HealthLvl == 2; }));
    // The upgrade costs 60 here: 100 - 60 = 40.
    EXPECT_EQ(PlayerUpdate::Money, 40);
    EXPECT_EQ(Shown("HealthLvl"), "2");
}

TEST_F(MenuFlowTest, ACancelledPlatformSignInShowsTheWindowAgain) {
    Launch();
    ASSERT_TRUE(StepUntil([&] { return signIn->ActiveSelf(); }));
    Find("GoogleBtn").Click();
    EXPECT_FALSE(signIn->ActiveSelf());
    // No frame is stepped between this and the check, so the window must come back within the call
    // itself.
    platform.google.Finish({SignInResult::Outcome::Cancelled});
    EXPECT_TRUE(signIn->ActiveSelf());
}

TEST_F(MenuFlowTest, RepliesThatArriveAfterTheMenuIsGoneLeaveItAlone) {
    Launch();
    ASSERT_TRUE(StepUntil([&] { return signIn->ActiveSelf(); }));
    Find("GuestBtn").Click();
    // The guest request is still under way when its menu and window go. The profile must load all
    // the same, and the static links to the menu's components must read as empty.
    Destroy(*Scenes::Find("Menu"));
    Destroy(*signIn);
    ASSERT_TRUE(StepUntil([&] { return PlayerUpdate::IsProfileLoaded() && !Busy(); }));
    EXPECT_FALSE(Requests::auth);
    EXPECT_FALSE(Requests::playerUpdate);
}

TEST_F(MenuFlowTest, ABackendThatIsGoneHidesTheOverlayAndOffersToRepeat) {
    // Set before Launch so that the very first request goes to an address where no backend is
    // expected to answer.
    ServiceSettings::current.BackendOrigin = "http://127.0.0.1:1";
    Launch();
    ASSERT_TRUE(StepUntil([&] { return Message(); }));
    EXPECT_FALSE(Busy());
    // The full path is needed because MakeButton names the label of every button Caption.
    EXPECT_EQ(Shown("ModalWindow/OkBtn/Caption"), "Repeat");
    // The origin is put back before the click, so the repeated request has to build its address
    // from the current settings to get through.
    ServiceSettings::current.BackendOrigin = backend->Origin();
    Find("OkBtn").Click();
    ASSERT_TRUE(StepUntil([&] { return signIn->ActiveSelf(); }));
}

}  // namespace
}  // namespace Wavebreak

/*
 * Builds the message window and the busy overlay from bare objects and drives them through clicks
 * and stepped frames. When the cancel button appears depends on time, so the tests count frames,
 * 0.1 s each by default; what a click runs depends on the actions handed over before it. A
 * recording host takes the requests.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/math/Color.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/widgets/Button.h"
#include "services/client/ClientFixture.h"
#include "services/overlays/ModalWindow.h"
#include "services/overlays/ShortLoading.h"

namespace Wavebreak {
namespace {

/// The message window and the busy overlay as the menu scene builds them.
class OverlaysTest : public testing::Test {
protected:
    void SetUp() override {
        ClientHost::Install(&host);
        window = &BuildWindow();
        overlay = &BuildOverlay();
        Frames(1);
    }
    void TearDown() override {
        // The host is a member of the fixture, so it is taken out here, before it is destroyed.
        ClientHost::Install(nullptr);
        Requests::ResetProcess();
    }

    Object& Child(const char* name, Object& parent) { return Scenes::Active().CreateObject(name, &parent); }

    ModalWindow& BuildWindow() {
        Object& root = Scenes::Active().CreateObject("ModalWindow");
        // The object is inactive while it is put together, so the window is activated with its
        // title and button already assigned. No field is set for the caption; the window has to
        // reach it through its place under the button.
        root.SetActive(false);
        Label& title = Child("Title", root).Add<Label>();
        Object& ok = Child("OkBtn", root);
        okButton = &ok.Add<Button>();
        caption = &Child("Caption", ok).Add<Label>();
        auto& built = root.Add<ModalWindow>();
        built._title = &title;
        built._okBtn = okButton;
        root.SetActive(true);
        return built;
    }
    ShortLoading& BuildOverlay() {
        Object& root = Scenes::Active().CreateObject("ShortLoading");
        root.SetActive(false);
        // No field of the overlay is set, so these children and their names are what it has to
        // work with.
        Child("Shade", root);
        Child("Spinner", root);
        paymentButton = &Child("PaymentCancel", root).Add<Button>();
        cancelButton = &Child("Cancel", root).Add<Button>();
        paymentButton->Owner().SetActive(false);
        cancelButton->Owner().SetActive(false);
        auto& built = root.Add<ShortLoading>();
        root.SetActive(true);
        return built;
    }
    void Frames(int count, float seconds = 0.1f) {
        for (int i = 0; i < count; ++i) runtime.Step(seconds);
    }
    bool CancelShown() const { return cancelButton->Owner().ActiveInHierarchy(); }

    Runtime runtime;
    RecordingHost host;
    ModalWindow* window = nullptr;
    ShortLoading* overlay = nullptr;
    Button* okButton = nullptr;
    Label* caption = nullptr;
    Button* paymentButton = nullptr;
    Button* cancelButton = nullptr;
};

TEST_F(OverlaysTest, BothStartHiddenAndOnlyTheFirstCopyIsKept) {
    EXPECT_FALSE(window->IsShown());
    EXPECT_FALSE(overlay->IsShown());
    EXPECT_EQ(ModalWindow::Instance.Get(), window);
    // BuildWindow also points okButton and caption at the later copy, so from here on they no
    // longer belong to window.
    ModalWindow& later = BuildWindow();
    EXPECT_TRUE(later.Owner().IsDestroyed());
    EXPECT_EQ(ModalWindow::Instance.Get(), window);
}

TEST_F(OverlaysTest, ASecondMessageReplacesTheTextAndTheClickRunsBothActions) {
    std::vector<int> ran;
    window->Enable("first", "Retry", [&] { ran.push_back(1); });
    EXPECT_TRUE(window->IsShown());
    EXPECT_EQ(caption->Text(), "Retry");
    // The second message brings no action and no caption: the caption goes back to OK, while the
    // action of the first still waits for the click.
    window->Enable("second");
    EXPECT_EQ(window->_title->Text(), "second");
    EXPECT_EQ(caption->Text(), "OK");
    okButton->Click();
    EXPECT_FALSE(window->IsShown());
    EXPECT_EQ(ran, std::vector<int>{1});

    window->Enable("third");
    okButton->Click();
    // The earlier click used the action up, so the list does not grow.
    EXPECT_EQ(ran, std::vector<int>{1});
}

TEST_F(OverlaysTest, TheCancelButtonComesOnlyWhenTheOverlayStaysUpForTwoSeconds) {
    int cancelled = 0;
    overlay->Enable([&] { ++cancelled; });
    Frames(15);
    overlay->Disable();
    // 1.5 s shown and 1 s hidden add up to 2.5 s, so a wait that went on after Disable would show
    // the button here.
    Frames(10);
    EXPECT_FALSE(CancelShown());

    overlay->Enable([&] { ++cancelled; });
    Frames(30);
    ASSERT_TRUE(CancelShown());
    cancelButton->Click();
    EXPECT_EQ(cancelled, 1);
    EXPECT_FALSE(overlay->IsShown());
}

TEST_F(OverlaysTest, ACancelRunsOnlyWhatWasBoundSinceTheOverlayWasLastShown) {
    std::vector<int> ran;
    overlay->Enable([&] { ran.push_back(1); });
    Frames(30);
    overlay->Disable();
    // Even when shown again without a frame between, the overlay has to drop action 1.
    overlay->Enable([&] { ran.push_back(2); });
    Frames(30);
    cancelButton->Click();
    EXPECT_EQ(ran, std::vector<int>{2});
}

// While game time stands the cancel button comes only to a caller that asked for real time, such as one that
// stopped the game itself.
TEST_F(OverlaysTest, WhileGameTimeStandsTheCancelButtonComesOnlyInRealTime) {
    for (const bool inRealTime : {false, true}) {
        Time::SetTimeScale(0);
        overlay->Enable([] {}, inRealTime);
        // Five seconds of stepping are well past the two-second wait, so the choice of clock alone
        // decides.
        Frames(50);
        EXPECT_EQ(CancelShown(), inRealTime) << "in real time: " << inRealTime;
        overlay->Disable();
        Time::SetTimeScale(1);
        Frames(1);
    }
}

TEST_F(OverlaysTest, ThePaymentsCancelStopsTheCheckAndIsGoneFromTheNextOverlay) {
    Requests::PaymentCheck("hash");
    overlay->Enable();
    overlay->EnableCancelBtn();
    EXPECT_TRUE(paymentButton->Owner().ActiveInHierarchy());
    paymentButton->Click();
    EXPECT_FALSE(overlay->IsShown());
    EXPECT_TRUE(host.pending.empty());
    // EnableCancelBtn is not called again, so the payment button must not be left over from the
    // last showing.
    overlay->Enable();
    EXPECT_FALSE(paymentButton->Owner().ActiveInHierarchy());
}

}  // namespace
}  // namespace Wavebreak

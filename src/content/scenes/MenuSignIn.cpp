/*
 * Builds the sign-in dialog on a screen one sorting step above the menu's pages and returns its
 * window switched off, so a caller has to activate it. The platform buttons start hidden, and no
 * button gets a listener here.
 */
#include "content/scenes/MenuBuild.h"
#include "engine/scene/Scene.h"

namespace Wavebreak::MenuBuild {
namespace {

constexpr Vec2 kWindowSize{1100, 700};
constexpr Vec2 kSignInButton{680, 124};
// The button column is sized for two buttons and one gap, 2 * 124 + 26 = 274, because at most one
// platform button joins the guest button.
constexpr float kButtonGap = 26;

}  // namespace

Object& AddSignInWindow(Scene& scene) {
    Object& root = scene.CreateObject("SignIn");
    Widget panel = Widget::Screen(root, SortOrder::kPages + 1).Dialog("AuthWindow", kWindowSize);
    panel.Title("SignInTitle", Palette::kOrange);
    panel.Picture("Hero", Icons::Person(), 110, Palette::kTeal).At(Anchor::kTop, {0, -90});
    panel.Text("Text", Tr("SignInText"), FontSize::kBody).Band(1, -215, 150, 70);
    // Of the two platform buttons only this device's is shown.
    Widget buttons = panel.Column("Buttons", kButtonGap).Band(0, 70, 2 * kSignInButton.y + kButtonGap);
    buttons.TextButton("GoogleBtn", Tr("GoogleLogin"), Icons::Globe(), Palette::kBlue).Sized(kSignInButton).Hidden();
    buttons.TextButton("AppleBtn", Tr("AppleLogin"), Icons::Person(), Palette::kSlate).Sized(kSignInButton).Hidden();
    buttons.TextButton("GuestBtn", Tr("GuestLogin"), Icons::Play(), Palette::kGreen).Sized(kSignInButton);
    // The window is the dialog panel's parent, so switching it takes the panel along while the
    // root object stays active.
    Object& window = panel.Parent().Owner();
    window.SetActive(false);
    return window;
}

}  // namespace Wavebreak::MenuBuild

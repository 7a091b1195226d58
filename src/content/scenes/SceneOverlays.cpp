/*
 * Builds three overlays in a scene, each under its own root object with its own sort order: a
 * message window, a busy overlay and a loading screen. Each builder lays out the widgets first and
 * adds the overlay's component to the root last. The message window and loading screen are then
 * handed the parts they work on, while the busy overlay's component gets none and depends on the
 * order of its children.
 */
#include "content/scenes/SceneServices.h"
#include "engine/scene/Scene.h"
#include "services/overlays/Loading.h"
#include "services/overlays/ModalWindow.h"
#include "services/overlays/ShortLoading.h"

namespace Wavebreak::SceneBuild {
namespace {

constexpr Vec2 kMessageSize{1040, 560};
constexpr Vec2 kPictureSize{1280, 720};
constexpr Vec2 kCancelSize{420, 120};
constexpr float kSpinnerSize = 150;
constexpr float kSpinnerSpeed = 300;

void AddMessageWindow(Scene& scene) {
    Object& root = scene.CreateObject("ModalWindow");
    Widget panel = Widget::Screen(root, SortOrder::kMessage).Dialog("Message", kMessageSize);
    panel.Picture("Badge", Icons::Info(), 96, Palette::kTeal).At(Anchor::kTop, {0, -48});
    // Starts with no text; the window component receives this label below.
    Widget title = panel.Text("Title", {}, FontSize::kBody).Stretch(Edges{56, 200, 56, 150});
    Widget ok = panel.TextButton("OkBtn", Tr("Ok"), Palette::kGreen).At(Anchor::kBottom, {0, 48}, {480, 132});
    ok.Shortcut(Key::Return);
    ModalWindow& window = root.Add<ModalWindow>();
    window._title = title.Get<Label>();
    window._okBtn = ok.Get<Button>();
}

/// Children in the order the overlay addresses them: shade, spinner, the payment's cancel, the general cancel.
void AddBusyOverlay(Scene& scene) {
    Object& root = scene.CreateObject("ShortLoading");
    Widget overlay = Widget::Screen(root, SortOrder::kBusy);
    overlay.Page("Shade");
    Widget spinner = overlay.Group("Spinner");
    // The ring is 190 across and the arc 150, both about the same centre, so the arc turns inside
    // a still ring with 20 to spare on each side.
    spinner.Picture("Ring", Surfaces::Ring(), kSpinnerSize + 40, kWhite.WithAlpha(0.25f))
        .Around(Anchor::kCentre, {0, 40});
    spinner.Picture("Arc", Icons::Spinner(), kSpinnerSize, Palette::kTeal)
        .Around(Anchor::kCentre, {0, 40})
        .Spinning(kSpinnerSpeed);
    spinner.Text("Wait", Tr("PleaseWait"), FontSize::kBody).Around(Anchor::kCentre, {0, -90}).Sized({800, 70});
    // Both cancel buttons share one place and size and start hidden, so showing the two together
    // would stack them.
    overlay.TextButton("PaymentCancel", Tr("Cancel"), Palette::kRed)
        .Around(Anchor::kBottom, {0, 160})
        .Sized(kCancelSize)
        .Hidden();
    overlay.TextButton("Cancel", Tr("Cancel"), Palette::kRed)
        .Around(Anchor::kBottom, {0, 160})
        .Sized(kCancelSize)
        .Hidden();
    // Added once all four children exist, since it addresses them by position; a widget inserted
    // among them would shift the later ones.
    root.Add<ShortLoading>();
}

void AddLoadingScreen(Scene& scene) {
    Object& root = scene.CreateObject("Loading");
    Widget page = Widget::Screen(root, SortOrder::kLoading).SolidPage("LoadingPage");
    // The frame is 24 larger than the picture each way, 1304 by 744, so the inset of 12 on every
    // side below leaves exactly 1280 by 720.
    Widget frame =
        page.Plate("Frame", Palette::kInk).Sized(kPictureSize + Vec2{24, 24}).Around(Anchor::kCentre, {0, 60});
    Widget picture = frame.Fill("Picture", kWhite).Stretch(Edges::All(12));
    page.Text("Caption", Tr("Loading"), FontSize::kHeading).Around(Anchor::kBottom, {0, 90}).Sized({900, 90});
    page.Picture("Spinner", Icons::Spinner(), 80, Palette::kTeal)
        .Around(Anchor::kBottomRight, {-110, 100})
        .Spinning(kSpinnerSpeed);
    Loading& loading = root.Add<Loading>();
    loading._sprites = LoadingPictures();
    loading._image = picture.Get<Image>();
}

}  // namespace

void AddOverlays(Scene& scene) {
    AddMessageWindow(scene);
    AddBusyOverlay(scene);
    AddLoadingScreen(scene);
}

}  // namespace Wavebreak::SceneBuild

// Pictures of a hero holding each gun, for looking at by eye: run with --gtest_also_run_disabled_tests and the
// folder in WAVEBREAK_PICTURES (default: the working folder).
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "GunInHands.h"
#include "OffscreenView.h"

#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "kit/camera/CameraController.h"

namespace Wavebreak {
namespace {

using namespace Engine;

constexpr int kWidth = 640, kHeight = 360;
// Arm length in pixels without the centre, so the cross is 13 pixels wide: from 314 to 326 in a
// picture 640 wide.
constexpr int kMarkHalf = 6;

/// A cross at the middle of the picture, where the HUD draws its crosshair.
void MarkCentre(Pixels& pixels) {
    const int cx = pixels.width / 2, cy = pixels.height / 2;
    for (int d = -kMarkHalf; d <= kMarkHalf; ++d) {
        pixels.Set(cx + d, cy, Color{1, 0, 0, 1});
        pixels.Set(cx, cy + d, Color{1, 0, 0, 1});
    }
}

// Adds to the hero's floor what a picture needs: an offscreen view, a visible ground and a light.
// The test enables one camera at a time and then calls Save.
class GunHoldPictures : public GunInHands {
protected:
    void SetUp() override {
        GunInHands::SetUp();
        std::string error;
        // A fatal failure in SetUp makes the test framework skip the test body, so nothing is
        // drawn without an open view.
        ASSERT_TRUE(view.Open(kWidth, kHeight, error)) << error;
        Object& ground = Scenes::Active().CreateObject("Ground");
        auto material = std::make_shared<Material>();
        material->color = Color{0.55f, 0.6f, 0.5f, 1};
        ground.Add<MeshRenderer>(std::make_shared<Mesh>(MeshBuilder::Plane({40, 40})), material);
        Scenes::Active().CreateObject("Sun").transform.SetEulerAngles({50, 30, 0});
        Scenes::Active().Find("Sun")->Add<Light>();
    }
    // Draws the current scene and writes it as a PNG named after `name`. The mark is meant for
    // pictures from the hero's own camera, where the centre shows what the crosshair covers.
    void Save(const std::string& name, bool mark) {
        Pixels pixels = view.Draw();
        if (mark) MarkCentre(pixels);
        const char* folder = std::getenv("WAVEBREAK_PICTURES");
        const std::filesystem::path file = std::filesystem::path(folder ? folder : ".") / (name + ".png");
        EXPECT_TRUE(pixels.SavePng(file)) << file;
    }

    OffscreenView view;
};

// Saves five pictures per gun: from behind, from the side, close to each hand, and aimed. The
// hero's rig takes the first and last, the side camera the others.
TEST_F(GunHoldPictures, DISABLED_HeroHoldingEachGun) {
    // Text that is not a number becomes 0 in atoi, which draws the default skin.
    const int skin = std::getenv("WAVEBREAK_SKIN") ? std::atoi(std::getenv("WAVEBREAK_SKIN")) : 0;
    // These skins are shown five times larger, and the scale also tells Spawn to set the camera up
    // for a titan.
    const bool titan = (skin >= 10 && skin <= 12) || (skin >= 23 && skin <= 25);
    Spawn(skin, titan ? 5 : 1, true);
    Object& side = Scenes::Active().CreateObject("Side Camera");
    auto& sideCamera = side.Add<Camera>();
    // Kept off so that the picture from behind comes from the rig's camera.
    sideCamera.SetEnabled(false);
    for (int k = 0; k < kGunKinds; ++k) {
        const auto kind = static_cast<GunKind>(k);
        auto& weapon = Take(kind);
        Frames(40);
        const std::string name = std::string(BuildGunModel(kind).name) + "_skin" + std::to_string(skin);
        Save(name + "_back", true);
        rig->Camera->SetEnabled(false);
        sideCamera.SetEnabled(true);
        const Vec3 chest = controller->BodyObjects.Chest->transform.Position();
        // Camera offsets grow with the hero to keep the framing alike: 1.6 to the side becomes 8
        // for a titan.
        const float scale = hero->transform.LocalScale().x;
        side.transform.SetPosition(chest + Vec3{1.6f, 0.1f, 0.9f} * scale);
        side.transform.LookAt(chest + Vec3{0, -0.1f, 0.2f} * scale);
        Save(name + "_side", false);
        const Transform& gun = weapon.GetTransform();
        for (const bool right : {true, false}) {
            const Vec3 hand = right ? RightHand() : LeftHand();
            // Each hand from the side its fingertips close on: the right from the gun's left, the left from its right.
            const Vec3 out = gun.Right() * (right ? -1.0f : 1.0f);
            // Out to the side, a little below and ahead of the hand, along the gun's own axes, so
            // the view stays the same however the gun is turned.
            side.transform.SetPosition(hand + (out * 0.3f - gun.Up() * 0.08f + gun.Forward() * 0.1f) * scale);
            side.transform.LookAt(hand);
            Save(name + (right ? "_right" : "_left"), false);
        }
        sideCamera.SetEnabled(false);
        // The rig's camera must be back on before the aimed picture, and before the next gun's
        // picture from behind.
        rig->Camera->SetEnabled(true);
        weapon.Aim(false, false, false);
        // One second of steps lets the hands and camera move toward the aim pose before the
        // picture.
        Frames(60);
        Save(name + "_aimed", true);
        // Lets go of the gun before destroying it, so the frame that follows runs empty-handed and
        // the next Take starts clean.
        inventory->held = nullptr;
        Destroy(weapon.Owner());
        Frames(1);
    }
}

}  // namespace
}  // namespace Wavebreak

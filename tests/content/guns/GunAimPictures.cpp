// Pictures of the game's hero with each gun standing, walking and aimed, and close on the hands, for looking at by
// eye: run with --gtest_also_run_disabled_tests, the folder in WAVEBREAK_PICTURES (default: the working folder) and
// the skin in WAVEBREAK_SKIN (titans are shown five times as large).
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <memory>

#include "GunAimScene.h"
#include "OffscreenView.h"

#include "engine/input/Input.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace Wavebreak::InventoryTests {
namespace {

using namespace Engine;

constexpr int kWidth = 640, kHeight = 360;
constexpr int kMarkHalf = 6;
constexpr int kWalkFrames = 60;
constexpr float kCloseNear = 0.01f;
constexpr int kPosts = 5;
constexpr float kPostSpacing = 3, kPostHeight = 1.5f, kPostDistance = 30;

class GunAimPictures : public GunAim {
protected:
    void SetUp() override {
        GunAim::SetUp();
        std::string error;
        ASSERT_TRUE(view.Open(kWidth, kHeight, error)) << error;
        Scenes::Active().CreateObject("Sun").Add<Light>().Owner().transform.SetEulerAngles({50, 30, 0});
    }
    /// Posts down range, so the crosshair has something to cover; a titan's stand five times as far and as tall.
    void AddPosts(float scale) {
        auto post = std::make_shared<Material>();
        post->color = Color{0.8f, 0.3f, 0.2f, 1};
        for (int i = 0; i < kPosts; ++i) {
            Object& mark = Scenes::Active().CreateObject("Post");
            mark.Add<MeshRenderer>(std::make_shared<Mesh>(MeshBuilder::Box(Vec3{0.3f, 3, 0.3f} * scale)), post);
            mark.transform.SetPosition(Vec3{float(i - kPosts / 2) * kPostSpacing, kPostHeight, kPostDistance} * scale);
        }
    }
    /// One view into a pane of the sheet, four across and two down; the rig's views get a cross where the
    /// crosshair sits.
    void Pane(Pixels& sheet, int column, int row, bool mark) {
        const Pixels drawn = view.Draw();
        const int ox = column * kWidth / 2, oy = (1 - row) * kHeight / 2;
        for (int y = 0; y < kHeight / 2; ++y)
            for (int x = 0; x < kWidth / 2; ++x) sheet.Set(ox + x, oy + y, drawn.At(x * 2, y * 2));
        if (!mark) return;
        const int cx = ox + kWidth / 4, cy = oy + kHeight / 4;
        for (int d = -kMarkHalf; d <= kMarkHalf; ++d) {
            sheet.Set(cx + d, cy, Color{1, 0, 1, 1});
            sheet.Set(cx, cy + d, Color{1, 0, 1, 1});
        }
    }
    /// Views from a camera of its own, with the rig's switched off meanwhile: `place` puts it for each pane.
    template <typename Place>
    void OwnViews(Pixels& sheet, int column, std::initializer_list<int> rows, Place place) {
        Object& close = Scenes::Active().CreateObject("Close Camera");
        close.Add<Camera>().nearClip = kCloseNear;
        rig->Camera->SetEnabled(false);
        for (int row : rows) {
            place(close.transform, row);
            Pane(sheet, column, row, false);
        }
        rig->Camera->SetEnabled(true);
        Destroy(close);
    }
    /// The rig's view, then a close one on the hands from the gun's right, a little below and ahead.
    void Column(Pixels& sheet, int column, const Kit::WeaponController& weapon, float scale) {
        Pane(sheet, column, 0, true);
        OwnViews(sheet, column, {1}, [&](Transform& camera, int) {
            const Transform& gun = weapon.GetTransform();
            const Vec3 hands = (RightHand() + LeftHand()) * 0.5f;
            camera.SetPosition(hands + (gun.Right() * 0.7f - gun.Up() * 0.1f + gun.Forward() * 0.2f) * scale);
            camera.LookAt(hands);
        });
    }
    /// Each hand on its own from the side its fingertips close on: the right hand from the gun's left, the left
    /// hand from its right.
    void Fingers(Pixels& sheet, int column, const Kit::WeaponController& weapon, float scale) {
        OwnViews(sheet, column, {0, 1}, [&](Transform& camera, int row) {
            const Transform& gun = weapon.GetTransform();
            const bool right = row == 0;
            const Vec3 hand = right ? RightHand() : LeftHand();
            const Vec3 out = gun.Right() * (right ? -1.0f : 1.0f);
            camera.SetPosition(hand + (out * 0.25f - gun.Up() * 0.06f + gun.Forward() * 0.08f) * scale);
            camera.LookAt(hand);
        });
    }
    Vec3 RightHand() const { return controller->BodyObjects.RightHand->transform.Position(); }
    Vec3 LeftHand() const { return controller->BodyObjects.LeftHand->transform.Position(); }

    OffscreenView view;
};

TEST_F(GunAimPictures, DISABLED_StandingWalkingAimedAndTheHands) {
    const int skin = std::getenv("WAVEBREAK_SKIN") ? std::atoi(std::getenv("WAVEBREAK_SKIN")) : 0;
    const bool titan = (skin >= 10 && skin <= 12) || (skin >= 23 && skin <= 25);
    const float scale = titan ? kTitanScale : 1;
    const char* folder = std::getenv("WAVEBREAK_PICTURES");
    AddPosts(scale);
    for (int k = 0; k < kGunKinds; ++k) {
        const auto kind = static_cast<GunKind>(k);
        Kit::WeaponController& weapon = Hold(kind, skin, scale);
        Pixels sheet = Pixels::Filled(kWidth * 2, kHeight, kBlack);
        Column(sheet, 0, weapon, scale);
        Input::InjectKey("W", true);
        Frames(kWalkFrames);
        Column(sheet, 1, weapon, scale);
        Input::InjectKey("W", false);
        Frames(kWalkFrames);
        weapon.Aim(false, false, false);
        Frames(kSettleFrames);
        Column(sheet, 2, weapon, scale);
        Fingers(sheet, 3, weapon, scale);
        const std::string name = std::string(BuildGunModel(kind).name) + "_skin" + std::to_string(skin) + ".png";
        EXPECT_TRUE(sheet.SavePng(std::filesystem::path(folder ? folder : ".") / name));
        Destroy(*hero);
        Frames(2);
    }
}

}  // namespace
}  // namespace Wavebreak::InventoryTests

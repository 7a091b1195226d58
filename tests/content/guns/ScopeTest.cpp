// The sniper rifle's scope: the aim camera zooms and draws into the inventory's scope picture, which the screen in
// the eyepiece shows; without a renderer the same set-up runs and nothing is drawn.
#include <memory>

#include "../inventory/InventoryScene.h"
#include "OffscreenView.h"

#include "content/guns/GunTemplates.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "kit/camera/CameraController.h"

namespace Wavebreak::InventoryTests {
namespace {

using namespace Engine;

constexpr Color kTargetColor{1, 0, 0, 1};
constexpr float kTargetDistance = 12;
constexpr int kWidth = 320, kHeight = 180;
/// The close camera stands this far behind the eyepiece.
constexpr float kCloseBehind = 0.06f;

class Scope : public InventoryScene {
protected:
    /// The hero with the sniper rifle in hand, aiming.
    Kit::WeaponController& AimTheSniper() {
        Object& sniper = Scenes::Active().Instantiate(GunTemplate(GunKind::SniperRifle));
        sniper.SetActive(false);
        templates.push_back(&sniper);
        Spawn({{{sniper.name}}});
        UntilReady();
        Kit::WeaponController* weapon = inventory->WeaponController.Get();
        EXPECT_NE(weapon, nullptr);
        weapon->Aim(false, false, false);
        Frames(20);
        EXPECT_TRUE(weapon->isAimEnabled);
        return *weapon;
    }
    Kit::CameraController& Rig() const { return dynamic_cast<Kit::CameraController&>(*controller->CameraController); }
};

TEST_F(Scope, AimingTheSniperZoomsTheAimCameraIntoTheScopePictureWithoutARenderer) {
    Kit::WeaponController& weapon = AimTheSniper();
    ASSERT_TRUE(weapon.useScope);
    const auto& picture = inventory->ScopeScreenTexture;
    ASSERT_TRUE(picture && picture->IsRenderTarget());
    EXPECT_EQ(weapon.ScopeScreen->Get<MeshRenderer>()->GetMaterial()->texture, picture);
    Camera& aim = *Rig().AimCamera;
    EXPECT_TRUE(aim.Owner().ActiveInHierarchy());
    EXPECT_EQ(aim.targetTexture, picture);
    EXPECT_NEAR(aim.fieldOfView, weapon.scopeDepth, 0.01f);
    // A gun without a scope gives the screen back, and so do empty hands.
    weapon.useScope = false;
    Frames(1);
    EXPECT_FALSE(aim.Owner().ActiveSelf());
    EXPECT_EQ(aim.targetTexture, nullptr);
    weapon.useScope = true;
    Frames(1);
    ASSERT_TRUE(aim.Owner().ActiveSelf());
    inventory->DropWeapon(false);
    Frames(2);
    EXPECT_EQ(inventory->WeaponController.Get(), nullptr);
    EXPECT_FALSE(aim.Owner().ActiveSelf());
}

// Drawn: a red board where the crosshair points fills the zoomed picture, so the eyepiece's screen, seen from
// close behind it, shows red where it would be white without a picture.
TEST_F(Scope, TheEyepieceShowsTheZoomedPictureWhenDrawn) {
    OffscreenView screen;
    std::string error;
    ASSERT_TRUE(screen.Open(kWidth, kHeight, error)) << error;
    Scenes::Active().CreateObject("Sun").Add<Light>().Owner().transform.SetEulerAngles({50, 30, 0});

    Kit::WeaponController& weapon = AimTheSniper();
    const Transform& view = Rig().Camera->GetTransform();
    Object& board = Scenes::Active().CreateObject("Board");
    auto material = std::make_shared<Material>();
    material->color = kTargetColor;
    material->shading = Material::Shading::Unlit;
    board.Add<MeshRenderer>(std::make_shared<Mesh>(MeshBuilder::Box({6, 6, 0.2f})), material);
    board.transform.SetPosition(view.Position() + view.Forward() * kTargetDistance);
    board.transform.SetRotation(view.Rotation());
    Frames(2);

    Rig().Camera->SetEnabled(false);
    Object& close = Scenes::Active().CreateObject("Close Camera");
    auto& camera = close.Add<Camera>();
    camera.nearClip = 0.01f;
    const Vec3 lens = weapon.ScopeScreen->transform.Position();
    close.transform.SetPosition(lens - weapon.GetTransform().Forward() * kCloseBehind);
    close.transform.LookAt(lens);
    const Pixels pixels = screen.Draw();
    const Color middle = pixels.At(kWidth / 2, kHeight / 2);
    EXPECT_GT(middle.r, 0.8f);
    EXPECT_LT(middle.g, 0.3f);
    EXPECT_LT(middle.b, 0.3f);
    const char* folder = std::getenv("WAVEBREAK_PICTURES");
    if (folder) pixels.SavePng(std::string(folder) + "/scope_eyepiece.png");
}

}  // namespace
}  // namespace Wavebreak::InventoryTests

#include <string>

#include "../ShotHost.h"
#include "content/Scenes.h"
#include "content/props/PropModels.h"
#include "content/props/Props.h"
#include "content/scenes/HeroStage.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace Wavebreak {
namespace {

using namespace Engine;

struct View {
    std::string_view prop;
    Vec3 eye, target;
    float lift;  ///< A case lies on its side, its axis this high.
    float yaw;
    float nearClip;
    const char* file;
};

constexpr int kShotScene = 90;

/// Each prop on a lawn in daylight, drawn offscreen at 1280 x 720. The pictures go to the folder named by
/// PROP_SHOTS, else to the test's temporary folder. The prop must be drawn where the camera looks: the middle of
/// the picture differs from the plain lawn and sky around it.
class PropShotTest : public testing::TestWithParam<View> {};

TEST_P(PropShotTest, ThePropIsDrawnInTheMiddleOfThePicture) {
    auto host = ShotHost::Open({1280, 720});
    ASSERT_TRUE(host);
    RegisterScenes();
    const View view = GetParam();
    Scenes::Register(kShotScene, "PropShots", [view](Scene& scene) {
        AddStageLook(scene);
        Object& lawn = scene.CreateObject("Lawn");
        lawn.transform.SetPosition({0, -0.05f, 0});
        lawn.Add<MeshRenderer>(
            std::make_shared<Mesh>(MeshBuilder::Box({30, 0.1f, 30}, {.color = Color::Hex(0x9FD28C)})),
            std::make_shared<Material>());
        scene.Instantiate(Resources::GetTemplate(view.prop), {0, view.lift, 0}, Euler(0, view.yaw, 0));
        Object& eye = scene.CreateObject("Main Camera");
        eye.tag = "MainCamera";
        eye.transform.SetPosition(view.eye);
        eye.transform.LookAt(view.target);
        Camera& camera = eye.Add<Camera>();
        camera.fieldOfView = 40;
        camera.nearClip = view.nearClip;
    });
    Scenes::Load("PropShots");
    for (int i = 0; i < 10; ++i) host->Step(1.0f / 60);
    const std::optional<Pixels> shot = host->Shot();
    ASSERT_TRUE(shot && !shot->Empty());
    ShotHost::Save(*shot, "PROP_SHOTS", view.file);
    const Color middle = shot->At(640, 360), corner = shot->At(20, 20);
    const float difference =
        std::abs(middle.r - corner.r) + std::abs(middle.g - corner.g) + std::abs(middle.b - corner.b);
    EXPECT_GT(difference, 0.15f);
}

INSTANTIATE_TEST_SUITE_P(
    Props, PropShotTest,
    testing::Values(View{PropNames::kBrassShell,
                         {0.045f, 0.03f, -0.005f},
                         {0, 0.0058f, 0.0125f},
                         0.0058f,
                         0,
                         0.01f,
                         "brass-shell.png"},
                    View{PropNames::kShotgunShell,
                         {0.08f, 0.05f, -0.01f},
                         {0, 0.0112f, 0.0225f},
                         0.0112f,
                         0,
                         0.01f,
                         "shotgun-shell.png"},
                    View{PropNames::kDoor, {1.5f, 1.8f, -5}, {0.8f, 1.3f, 0}, 0, 200, 0.3f, "door.png"},
                    View{PropNames::kPortal, {1.2f, 1.8f, -5.5f}, {0, 1.5f, 0}, 0, 200, 0.3f, "portal.png"}));

}  // namespace
}  // namespace Wavebreak

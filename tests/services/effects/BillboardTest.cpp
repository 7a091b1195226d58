/*
 * Steps a small scene through the runtime and checks what two effects have done after a frame: the
 * billboard has turned towards the camera and the texture offset has moved on.
 */
#include "services/effects/Billboard.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Material.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "services/effects/UvScrollingAnimation.h"

namespace Wavebreak {
namespace {

TEST(EffectsTest, ABillboardFacesTheMainCameraAfterEveryoneHasMoved) {
    Runtime runtime;
    Object& camera = Scenes::Active().CreateObject("Camera");
    camera.tag = "MainCamera";
    camera.transform.SetPosition({0, 0, 10});
    Object& sign = Scenes::Active().CreateObject("Sign");
    sign.transform.SetPosition({0, 0, 0});
    sign.Add<Billboard>();

    runtime.Step(0.02f);
    EXPECT_NEAR(sign.transform.Forward().z, 1, 1e-5f);
    // The camera moves before the step, so one frame has to be enough to turn the sign from +z to
    // +x.
    camera.transform.SetPosition({10, 0, 0});
    runtime.Step(0.02f);
    EXPECT_NEAR(sign.transform.Forward().x, 1, 1e-5f);
}

TEST(EffectsTest, TextureScrollingAddsItsSpeedEveryFrame) {
    Runtime runtime;
    auto& scroll = Scenes::Active().CreateObject("Water").Add<UvScrollingAnimation>();
    scroll.material = std::make_shared<Material>();
    scroll.UvSpeed = {0.25f, -0.5f};
    runtime.Step(0.02f);
    // Frames of 0.02 s and 0.5 s add the same amount: twice (0.25, -0.5) gives (0.5, -1), so the
    // speed is per frame.
    runtime.Step(0.5f);
    EXPECT_EQ(scroll.material->textureOffset, Vec2(0.5f, -1));
}

}  // namespace
}  // namespace Wavebreak

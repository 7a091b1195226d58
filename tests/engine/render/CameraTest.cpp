/*
 * Checks a camera's projection, visibility tests and the choice of main camera with no window or
 * renderer, just a screen size and a scene. Add puts a tagged camera object into the active scene,
 * and the tests then query that camera or the static lookups over the cameras. The first test
 * changes one camera step by step, so its later expectations rest on the state left by the lines
 * above them.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"

namespace Engine {
namespace {

class CameraWithoutWindow : public ::testing::Test {
protected:
    void SetUp() override { Screen::SetSize(1280, 720); }
    Camera& Add(const char* tag, Vec3 position, Vec3 target) {
        Object& object = Scenes::Active().CreateObject("Camera");
        object.tag = tag;
        object.transform.SetPosition(position);
        object.transform.LookAt(target);
        return object.Add<Camera>();
    }
    Runtime runtime;
};

TEST_F(CameraWithoutWindow, AnswersWhatItSees) {
    Camera& camera = Add("MainCamera", {0, 1, -10}, {0, 1, 0});
    const Vec3 screen = camera.WorldToScreenPoint({0, 1, 0});
    EXPECT_NEAR(screen.x, 640, 0.01f);
    EXPECT_NEAR(screen.y, 360, 0.01f);
    // z is the distance ahead of the camera in world units: from z = -10 to z = 0 is 10.
    EXPECT_NEAR(screen.z, 10, 1e-4f);
    const Ray ray = camera.ScreenPointToRay({640, 360});
    EXPECT_NEAR(ray.direction.z, 1, 1e-5f);
    EXPECT_NEAR(Distance(camera.ViewportToWorldPoint({0.5f, 0.5f, 10}), Vec3{0, 1, 0}), 0, 1e-3f);
    EXPECT_NEAR(camera.WorldToViewportPoint({0, 1, 0}).x, 0.5f, 1e-5f);

    MeshRenderer& box = Scenes::Active().CreateObject("Box").Add<MeshRenderer>(
        std::make_shared<Mesh>(MeshBuilder::Box({1, 1, 1})), std::make_shared<Material>());
    box.GetTransform().SetPosition({0, 1, 5});
    EXPECT_TRUE(camera.IsVisible(box.WorldBounds()));
    box.GetTransform().SetPosition({0, 1, -20});
    EXPECT_FALSE(camera.IsVisible(box.WorldBounds()));
    EXPECT_FALSE(Camera::SeenByAny(box.WorldBounds()));
    // Stands where the first camera stands but looks towards -z, so the box at z = -20 is 10 units
    // ahead of it and behind the other.
    Camera& behind = Add("Untagged", {0, 1, -10}, {0, 1, -30});
    EXPECT_TRUE(Camera::SeenByAny(box.WorldBounds()));
    behind.SetEnabled(false);
    EXPECT_FALSE(Camera::SeenByAny(box.WorldBounds()));
    camera.GetTransform().Rotate({0, 180, 0});
    EXPECT_TRUE(camera.IsVisible(box.WorldBounds()));

    // A half-width viewport and a render target change the pixels, not the answers in viewport terms.
    camera.viewport = {0.5f, 0, 0.5f, 1};
    // Undoes the half turn above so the point is ahead again. The viewport's centre is at 0.5 +
    // 0.25 = 0.75 of the width: 960 of 1280, then 192 of 256.
    camera.GetTransform().Rotate({0, 180, 0});
    EXPECT_NEAR(camera.WorldToScreenPoint({0, 1, 0}).x, 960, 0.01f);
    camera.targetTexture = Texture::RenderTarget(256, 128);
    EXPECT_EQ(camera.TargetSize(), (IVec2{256, 128}));
    EXPECT_NEAR(camera.WorldToScreenPoint({0, 1, 0}).x, 192, 0.01f);

    camera.orthographic = true;
    camera.orthographicSize = 2;
    // orthographicSize is half the visible height: from the camera's y = 1, a size of 2 reaches y
    // = 3, the viewport's top edge.
    const Vec3 top = camera.WorldToViewportPoint({0, 3, 0});
    EXPECT_NEAR(top.y, 1, 1e-5f);
}

TEST_F(CameraWithoutWindow, MainIsTheFirstTaggedLiveCamera) {
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera& first = Add("Untagged", {0, 0, 0}, {0, 0, 1});
    // With no camera tagged MainCamera, the untagged one serves as a fallback.
    EXPECT_EQ(Camera::Main(), &first);
    Camera& tagged = Add("MainCamera", {0, 0, 0}, {0, 0, 1});
    Camera& later = Add("MainCamera", {0, 0, 0}, {0, 0, 1});
    EXPECT_EQ(Camera::Main(), &tagged);
    tagged.Owner().SetActive(false);
    EXPECT_EQ(Camera::Main(), &later);
    later.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &first);
    DestroyImmediate(first.Owner());
    EXPECT_EQ(Camera::Main(), nullptr);
    EXPECT_TRUE(Camera::All().empty());
}

}  // namespace
}  // namespace Engine

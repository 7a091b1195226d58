/*
 * Gives rendering tests a live window and renderer, then lets them fill a scene, draw one frame
 * and read back its pixels. SetUp opens the window before building the renderer on it, and
 * TearDown releases them the other way round. The helpers add objects to the active scene, and
 * Draw returns a picture that At and Brightness sample.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"

namespace Engine {

/// A small off-screen window, a runtime, and a few helpers for a scene in front of a camera.
class RenderFixture : public ::testing::Test {
protected:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 180;

    void SetUp() override {
        // The settings are shared by the whole process, so a quality level set by one test would
        // otherwise carry over to the next.
        RenderSettings::Current() = RenderSettings{};
        Window::Settings settings;
        settings.width = kWidth;
        settings.height = kHeight;
        settings.vsync = false;
        std::string error;
        window = Window::Open(settings, error);
        // A fatal failure here makes gtest skip the test body but still call TearDown, where
        // resetting empty pointers does nothing.
        ASSERT_TRUE(window) << error;
        renderer = std::make_unique<Renderer>(*window);
    }
    void TearDown() override {
        // The renderer was built on *window, so it goes while the window still exists.
        renderer.reset();
        window.reset();
    }

    Scene& World() { return Scenes::Active(); }

    Camera& AddCamera(Vec3 position, Vec3 target, std::string tag = "MainCamera") {
        Object& object = World().CreateObject("Camera");
        object.tag = std::move(tag);
        object.transform.SetPosition(position);
        object.transform.LookAt(target);
        return object.Add<Camera>();
    }

    Light& AddSun(Vec3 eulerDegrees = {50, 30, 0}) {
        Object& object = World().CreateObject("Sun");
        object.transform.SetEulerAngles(eulerDegrees);
        return object.Add<Light>();
    }

    static std::shared_ptr<Material> Lit(Color color) {
        auto material = std::make_shared<Material>();
        material->color = color;
        return material;
    }

    MeshRenderer& AddShape(MeshData shape, Color color, Vec3 position, Object* parent = nullptr) {
        Object& object = World().CreateObject("Shape", parent);
        object.transform.SetPosition(position);
        // Each shape gets a mesh and material of its own, so a test can edit materials[0] without
        // touching other shapes.
        return object.Add<MeshRenderer>(std::make_shared<Mesh>(std::move(shape)), Lit(color));
    }

    Pixels Draw() {
        renderer->Render();
        return renderer->ReadPixels();
    }

    /// The pixel at a fraction of the picture from its lower left corner.
    static Color At(const Pixels& pixels, float x, float y) {
        // Scaling by size - 1 keeps 1.0 on the last pixel, and the cast rounds down: 0.5 across
        // 320 pixels is 159.5, so column 159.
        return pixels.At(static_cast<int>(x * (pixels.width - 1)), static_cast<int>(y * (pixels.height - 1)));
    }
    // Runs from 0 for black to 3 for white, and ignores alpha.
    static float Brightness(Color c) { return c.r + c.g + c.b; }

    Runtime runtime;
    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
};

}  // namespace Engine

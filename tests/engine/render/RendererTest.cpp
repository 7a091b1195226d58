/*
 * Draws small scenes through the real renderer and judges the result by sampled pixels and by the
 * counts in its statistics. Most tests set up cameras and shapes with the fixture's helpers, call
 * Draw, change one thing and draw again, so a difference can be pinned on that change. Negative is
 * a post effect with its own shader, used to show that effects receive the camera's picture. The
 * last test needs a process in which no window was opened, so it stays out of the fixture.
 */
#include <GLES3/gl3.h>

#include <cstdio>
#include <cstdlib>

#include "engine/render/PostEffect.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/Screen.h"
#include "engine/render/StaticBatcher.h"
#include "engine/render/gl/ShaderProgram.h"
#include "support/TemporaryFolder.h"

namespace Engine {
namespace {

using Render = RenderFixture;

TEST_F(Render, LitSceneShowsSkyColoursAndTheSunsShadow) {
    AddCamera({0, 4, -8}, {0, 0.5f, 0});
    AddSun({40, 90, 0});  // from the left: the box's shadow falls to its right
    AddShape(MeshBuilder::Plane({60, 60}), Color::Hex(0xE8C887), {0, 0, 0});
    AddShape(MeshBuilder::Box({1.5f, 1.5f, 1.5f}), Color(0.9f, 0.15f, 0.1f), {0, 0.75f, 0});
    const Pixels frame = Draw();
    ASSERT_EQ(frame.width, kWidth);
    ASSERT_EQ(frame.height, kHeight);

    const Color sky = At(frame, 0.5f, 0.98f);
    EXPECT_GT(sky.b, sky.r);
    const Color box = At(frame, 0.5f, 0.5f);
    EXPECT_GT(box.r, 2 * box.g) << "a saturated red box in the middle";
    Color darkest = kWhite;
    // Looks for the darkest spot in an area right of the box instead of one fixed pixel, so the
    // shadow's exact outline does not matter. Requiring c.r < 2 * c.g leaves out the red box
    // itself, whose dark side would otherwise pass for shadow.
    for (float x = 0.56f; x < 0.7f; x += 0.01f)
        for (float y = 0.4f; y < 0.52f; y += 0.01f)
            if (Color c = At(frame, x, y); Brightness(c) < Brightness(darkest) && c.r < 2 * c.g) darkest = c;
    const Color lit = At(frame, 0.3f, 0.45f);
    EXPECT_LT(Brightness(darkest), 0.7f * Brightness(lit));

    const RenderStats& stats = renderer->Stats();
    EXPECT_EQ(stats.cameras, 1);
    EXPECT_GE(stats.shadowDrawCalls, 2);
    // Taking away the shadow draws leaves the camera's own pass, so the check does not depend on
    // how many shadow draws there were.
    EXPECT_EQ(stats.drawCalls, stats.shadowDrawCalls + 3);  // ground, box, sky
    // The plane has 2 triangles, the box 12, and the sky counts as 1.
    EXPECT_EQ(stats.triangles, stats.shadowTriangles + 2 + 12 + 1);

    TemporaryFolder folder;
    ASSERT_TRUE(frame.SavePng(folder / "frame.png"));
    EXPECT_EQ(Pixels::Load(folder / "frame.png").rgba, frame.rgba);
}

TEST_F(Render, QualityLevelsDiffer) {
    AddCamera({0, 4, -8}, {0, 0.5f, 0});
    AddSun();
    AddShape(MeshBuilder::Plane({60, 60}), kWhite, {0, 0, 0});
    AddShape(MeshBuilder::Box({1, 1, 1}), kWhite, {0, 0.5f, 0});
    AddShape(MeshBuilder::Box({1, 1, 1}), kWhite, {0, 0.5f, 200});  // beyond the cheapest draw distance
    int drawCalls[RenderSettings::kQualityLevels] = {};
    int shadowCalls[RenderSettings::kQualityLevels] = {};
    for (int level = 0; level < RenderSettings::kQualityLevels; ++level) {
        RenderSettings::Current().quality = level;
        // The picture is dropped: this draw serves only to refresh the statistics read below.
        Draw();
        drawCalls[level] = renderer->Stats().drawCalls;
        shadowCalls[level] = renderer->Stats().shadowDrawCalls;
    }
    EXPECT_EQ(shadowCalls[0], 0);
    EXPECT_GT(shadowCalls[1], 0);
    EXPECT_EQ(drawCalls[0], 2 + 1 + 1);           // near box, ground, sky, and the blit of the reduced picture
    // Near box, far box, ground and sky. The total matches level 0, but there the fourth call is
    // the blit.
    EXPECT_EQ(drawCalls[1] - shadowCalls[1], 4);  // the far box is drawn
    EXPECT_GT(RenderSettings::Quality(2).shadowMapSize, RenderSettings::Quality(1).shadowMapSize);
    EXPECT_TRUE(RenderSettings::Quality(3).softShadows);
    // An index past the last level must give the highest level's values instead of reading out of
    // range.
    EXPECT_EQ(RenderSettings::Quality(9).shadowMapSize, RenderSettings::Quality(3).shadowMapSize);
}

TEST_F(Render, CullingMaskHidesLayers) {
    Camera& camera = AddCamera({0, 0, -5}, {0, 0, 0});
    camera.clear = Camera::Clear::SolidColor;
    camera.background = kBlack;
    MeshRenderer& box = AddShape(MeshBuilder::Box({2, 2, 2}), kWhite, {0, 0, 0});
    box.Owner().layer = 8;
    // Unlit white comes out at full strength with no light in the scene, so brightness is close to
    // 3 where the box is seen and 0 on the black background.
    box.materials[0]->shading = Material::Shading::Unlit;
    EXPECT_GT(Brightness(At(Draw(), 0.5f, 0.5f)), 2.9f);
    camera.cullingMask = ~Layers::Bit(8);
    EXPECT_LT(Brightness(At(Draw(), 0.5f, 0.5f)), 0.01f);
    // The mask is restored first, so the dark pixel below can come only from the disabled
    // renderer.
    camera.cullingMask = Layers::kEverything;
    box.SetEnabled(false);
    EXPECT_LT(Brightness(At(Draw(), 0.5f, 0.5f)), 0.01f);
}

TEST_F(Render, RenderTargetCameraFeedsATexture) {
    // A camera looking at a green box draws into a texture; a screen shows that texture on a quad.
    Camera& scope = AddCamera({100, 0, -5}, {100, 0, 0}, "Untagged");
    scope.targetTexture = Texture::RenderTarget(64, 64);
    scope.clear = Camera::Clear::SolidColor;
    scope.background = kBlue;
    // The layers keep the two pictures apart: this camera sees only the green box on layer 9, and
    // the main one only the quad on layer 0.
    scope.cullingMask = Layers::Bit(9);
    MeshRenderer& box = AddShape(MeshBuilder::Box({2, 2, 2}), kGreen, {100, 0, 0});
    box.Owner().layer = 9;
    box.materials[0]->shading = Material::Shading::Unlit;

    Camera& main = AddCamera({0, 0, -5}, {0, 0, 0});
    main.cullingMask = Layers::Bit(0);
    MeshRenderer& screen = AddShape(MeshBuilder::Box({6, 6, 0.1f}), kWhite, {0, 0, 0});
    screen.materials[0]->shading = Material::Shading::Unlit;
    screen.materials[0]->texture = scope.targetTexture;
    // The scope was created first, but it is untagged, so the tagged camera still wins.
    EXPECT_EQ(Camera::Main(), &main);

    // One frame has to be enough: the target must be filled before the main camera samples it, or
    // the quad would not show the green box yet.
    const Pixels frame = Draw();
    const Color centre = At(frame, 0.5f, 0.5f);
    EXPECT_GT(centre.g, 0.9f);
    EXPECT_LT(centre.r + centre.b, 0.1f);
    const Color edge = At(frame, 0.5f, 0.8f);  // the target's background around the box
    EXPECT_GT(edge.b, 0.9f);
    EXPECT_EQ(renderer->Stats().cameras, 2);
}

TEST_F(Render, InterfaceBatchesClipToRectanglesAndEllipses) {
    AddCamera({0, 0, -5}, {0, 0, 0}).clear = Camera::Clear::SolidColor;
    UiDrawList list;
    // Adds a white quad over the whole window, so what remains visible is shaped by the clip
    // alone.
    auto quad = [&](Vec4 clip, bool round) {
        // Taken before the vertices are added, since the new indices must count from the end of
        // the earlier quads. The second quad starts at 4.
        const uint32_t first = static_cast<uint32_t>(list.vertices.size());
        const uint32_t white = kWhite.Packed();
        list.vertices.push_back({{0, 0, 0}, {0, 0}, white});
        list.vertices.push_back({{0, kHeight, 0}, {0, 1}, white});
        list.vertices.push_back({{kWidth, kHeight, 0}, {1, 1}, white});
        list.vertices.push_back({{kWidth, 0, 0}, {1, 0}, white});
        const uint32_t firstIndex = static_cast<uint32_t>(list.indices.size());
        list.indices.insert(list.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        // The batch covers 6 indices from firstIndex, and the null texture leaves the plain vertex
        // colour.
        list.batches.push_back({nullptr, firstIndex, 6, clip, round, false});
    };
    // The clip is x, y, width and height, so this one spans 20 to 120 across and 20 to 80 up.
    quad({20, 20, 100, 60}, false);
    // The ellipse has its centre at (230, 90) and radii of 50. At (184, 44) the sum is 2 * (46 /
    // 50)² = 1.69, above 1 and so outside, while (181, 90) gives 0.96 and is inside.
    quad({180, 40, 100, 100}, true);
    renderer->SetUiDrawList(&list);
    const Pixels frame = Draw();
    EXPECT_GT(Brightness(frame.At(25, 25)), 2.9f);   // inside the rectangle
    EXPECT_LT(Brightness(frame.At(15, 25)), 2.0f);   // left of it
    EXPECT_LT(Brightness(frame.At(125, 85)), 2.0f);  // beyond its corner
    EXPECT_GT(Brightness(frame.At(230, 90)), 2.9f);  // the ellipse's middle
    EXPECT_LT(Brightness(frame.At(184, 44)), 2.0f);  // inside its rectangle, outside the ellipse
    EXPECT_GT(Brightness(frame.At(181, 90)), 2.9f);  // its left edge halfway up
    // The renderer was given the address of a local list and outlives it, so the pointer is
    // cleared before the list goes.
    renderer->SetUiDrawList(nullptr);
}

/// Shows the camera's picture in negative, reading the source it was given.
class Negative : public PostEffect {
public:
    void Render(const PostEffectContext& context) override {
        // The program is built on the first run, when the renderer is drawing and a GL context is
        // there to compile in.
        if (!program) {
            // Makes one oversized triangle without a vertex buffer: ids 0, 1 and 2 give (-1, -1),
            // (3, -1) and (-1, 3), which covers the whole picture, with vUv running from 0 to 1
            // across the visible part.
            const char* vertex =
                "#version 300 es\nout vec2 vUv;\nvoid main() {\n"
                "vec2 c = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));\n"
                "vUv = c; gl_Position = vec4(c * 2.0 - 1.0, 0.0, 1.0); }\n";
            const char* fragment =
                "#version 300 es\nprecision mediump float;\nin vec2 vUv;\nuniform sampler2D uSource;\n"
                "out vec4 o;\nvoid main() { o = vec4(1.0 - texture(uSource, vUv).rgb, 1.0); }\n";
            std::string error;
            program = std::make_unique<Gl::ShaderProgram>();
            ASSERT_TRUE(program->Build(vertex, fragment, {}, error)) << error;
        }
        ++runs;
        program->Use();
        // The sampler takes a texture unit number, and 0 matches GL_TEXTURE0 below. Use comes
        // first, as uniforms are set on the program in use.
        program->Set(program->Location("uSource"), 0);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, context.sourceColor);
        context.renderer.DrawFullScreen();
    }
    std::unique_ptr<Gl::ShaderProgram> program;
    int runs = 0;
};

TEST_F(Render, PostEffectsReadTheCameraPicture) {
    Camera& camera = AddCamera({0, 0, -5}, {0, 0, 0});
    camera.clear = Camera::Clear::SolidColor;
    camera.background = kBlack;
    AddShape(MeshBuilder::Box({2, 2, 2}), kRed, {0, 0, 0}).materials[0]->shading = Material::Shading::Unlit;
    Negative& negative = camera.Owner().Add<Negative>();
    const Pixels inverted = Draw();
    EXPECT_EQ(negative.runs, 1);
    // Red (1, 0, 0) turns into (0, 1, 1) and the black background into white.
    const Color middle = At(inverted, 0.5f, 0.5f), corner = At(inverted, 0.02f, 0.02f);
    EXPECT_LT(middle.r, 0.05f);
    EXPECT_GT(middle.g, 0.95f);
    EXPECT_GT(Brightness(corner), 2.9f);
    negative.SetEnabled(false);
    EXPECT_GT(At(Draw(), 0.5f, 0.5f).r, 0.95f);
    // The count has not moved, so the disabled effect was skipped and not merely run without
    // visible result.
    EXPECT_EQ(negative.runs, 1);
}

TEST_F(Render, GeometryEditsAndBonesReachTheScreen) {
    Camera& camera = AddCamera({0, 0, -8}, {0, 0, 0});
    camera.clear = Camera::Clear::SolidColor;
    camera.background = kBlack;
    MeshRenderer& shape = AddShape(MeshBuilder::Box({1, 1, 1}), kWhite, {0, 0, 0});
    shape.materials[0]->shading = Material::Shading::Unlit;
    EXPECT_GT(Brightness(At(Draw(), 0.5f, 0.5f)), 2.9f);

    // A texture is uploaded when first drawn and again when its pixels change.
    auto picture = Texture::FromPixels(Pixels::Filled(4, 4, kRed), Texture::Filter::Nearest);
    shape.materials[0]->texture = picture;
    EXPECT_GT(At(Draw(), 0.5f, 0.5f).r, 0.95f);
    EXPECT_LT(At(Draw(), 0.5f, 0.5f).g, 0.05f);
    picture->SetPixels(Pixels::Filled(4, 4, kGreen));
    EXPECT_GT(At(Draw(), 0.5f, 0.5f).g, 0.95f);
    // Goes back to the plain white material, which the brightness checks below rely on.
    shape.materials[0]->texture = nullptr;

    // A replaced mesh is uploaded again.
    MeshData moved = MeshBuilder::Box({1, 1, 1});
    // Moves the vertices and not the object, so the picture can change only if the new mesh data
    // reaches the GPU.
    for (Vec3& p : moved.positions) p.x -= 2;
    shape.mesh->Set(moved);
    Pixels frame = Draw();
    EXPECT_LT(Brightness(At(frame, 0.5f, 0.5f)), 0.01f);
    // Takes the picture as 8.3 units high, about 21.7 pixels per unit, so 2 units left is 43
    // pixels: column 160 - 43 = 117.
    EXPECT_GT(Brightness(frame.At(kWidth / 2 - static_cast<int>(2 * kHeight / 8.3f), kHeight / 2)), 2.9f);

    // Bones take the bind pose straight to the world: one bone carrying the box back to the middle and up.
    moved.boneIndices.assign(moved.VertexCount(), glm::u8vec4{0});
    // Full weight on bone 0 makes every vertex follow that single matrix.
    moved.boneWeights.assign(moved.VertexCount(), Vec4{1, 0, 0, 0});
    shape.mesh->Set(moved);
    // The vertices lie around x = -2, so moving them by (2, 1, 0) centres the box at (0, 1, 0). It
    // then spans y = 0.5 to 1.5, which leaves the middle pixel black and lights the one 21 pixels
    // higher.
    shape.bones = {TRS({2, 1, 0}, kIdentity, Vec3{1})};
    frame = Draw();
    EXPECT_LT(Brightness(At(frame, 0.5f, 0.5f)), 0.01f);
    EXPECT_GT(Brightness(frame.At(kWidth / 2, kHeight / 2 + static_cast<int>(kHeight / 8.3f))), 2.9f);
}

TEST_F(Render, StaticBatchingCutsDrawCallsNotTheLook) {
    AddCamera({0, 40, -60}, {0, 0, 40});
    AddSun();
    Object& city = World().CreateObject("City");
    // All buildings share these two materials, which is what lets their parts merge.
    auto walls = Lit(Color::Hex(0xF0EDE5)), roofs = Lit(Color::Hex(0x8A5A44));
    const auto block = std::make_shared<Mesh>(MeshBuilder::BevelledBox({6, 10, 6}, 0.3f, 1));
    const auto roof = std::make_shared<Mesh>(MeshBuilder::Box({6.4f, 0.6f, 6.4f}));
    for (int i = 0; i < 300; ++i) {
        Object& building = World().CreateObject("Building", &city);
        building.transform.SetPosition({(i % 20) * 10.0f - 100, 5, (i / 20) * 10.0f});
        building.Add<MeshRenderer>(block, walls);
        Object& top = World().CreateObject("Roof", &building);
        // Half the wall's height plus half the roof's, 5 + 0.3, sets the roof exactly on top.
        top.transform.SetLocalPosition({0, 5.3f, 0});
        top.Add<MeshRenderer>(roof, roofs);
    }
    const Pixels before = Draw();
    // A copy, so the first frame's figures survive the second Draw.
    const RenderStats unbatched = renderer->Stats();
    const int batches = StaticBatcher::Merge(city);
    // At most one batch per material and grid cell: 2 materials over 4 by 3 cells.
    EXPECT_LE(batches, 2 * 4 * 3);
    const Pixels after = Draw();
    const RenderStats batched = renderer->Stats();
    EXPECT_GT(unbatched.drawCalls, 300);
    EXPECT_LE(batched.drawCalls, 2 * batches + 1);
    EXPECT_LE(batched.drawCalls, 150);
    int differing = 0;
    // The bytes are widened to int before subtracting, so the difference may be negative. Steps of
    // up to 8 are tolerated, and under 1 percent of the values may differ by more.
    for (size_t i = 0; i < before.rgba.size(); ++i) differing += std::abs(before.rgba[i] - after.rgba[i]) > 8;
    EXPECT_LT(differing, static_cast<int>(before.rgba.size() / 100));
}

TEST_F(Render, RunsInTheDrawPhaseAndFollowsTheWindowSize) {
    AddCamera({0, 0, -5}, {0, 0, 0});
    EXPECT_TRUE(renderer->Ready());
    // Nothing calls Render here: the step itself has to reach the renderer for the camera count to
    // become 1.
    runtime.Step(1.0f / 60);
    EXPECT_EQ(renderer->Stats().cameras, 1);
    window->SetSize(200, 100);
    // The screen size must follow the window at once, before another frame is drawn.
    EXPECT_EQ(Screen::Width(), window->DrawableSize().x);
    renderer->Render();
    EXPECT_EQ(renderer->ReadPixels().width, 200);
    EXPECT_FALSE(window->DisplayModes().empty());
    EXPECT_EQ(window->Mode(), WindowMode::Windowed);
}

TEST(WindowDeathTest, ExplainsWhyItCannotOpen) {
    // In a fresh process: video, once started, stays with its driver for the life of the process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const char* driver : {"dummy", "x11"}) {
        // The threadsafe style runs the test program anew for the child, so no video driver is
        // started in it yet. The child exits with 0 only if there is no window and the error has
        // text, and prints that text to stderr, where the pattern is matched.
        EXPECT_EXIT(
            {
                setenv("SDL_VIDEODRIVER", driver, 1);
                unsetenv("DISPLAY");
                std::string error;
                const std::unique_ptr<Window> window = Window::Open({}, error);
                std::fprintf(stderr, "%s\n", error.c_str());
                std::exit(window || error.empty() ? 1 : 0);
            },
            ::testing::ExitedWithCode(0), "Cannot (start|load|open)")
            << driver;
    }
}

}  // namespace
}  // namespace Engine

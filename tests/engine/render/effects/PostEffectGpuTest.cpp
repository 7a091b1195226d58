/*
 * Runs the two post effects on a real GLES 3 context and compares the pixels read back with values
 * worked out on the CPU. The shared context has to be current before a Picture is made, because
 * Picture creates GL objects in its constructor and deletes them in its destructor. A test uploads
 * a ramp of bytes, applies an effect from the source texture into the target's framebuffer and
 * reads that target. Effects release their own GPU objects at the end of the test, while the
 * context is still current.
 */
#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engine/render/effects/ContrastBrightness.h"
#include "engine/render/effects/MotionBlur.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"

namespace Engine {
namespace {

// Pictures are 4 by 4 pixels of four channels, 64 bytes in all.
constexpr int kSize = 4;
/// One step of an 8-bit channel, and a little for the GPU's rounding.
constexpr float kChannelSlack = 1.5f / 255.0f;

/// A hidden window with a GLES 3 context. One is made for the whole test program and kept: the GL driver holds
/// allocations past a context's end, which the leak checker would otherwise report.
class GlContext {
public:
    // A step runs only if the one before it worked, so any failure leaves `context` null and
    // Ready() reports it.
    GlContext() {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
        // SDL reads these attributes when it creates the window and context, so they must be set
        // first.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        window = SDL_CreateWindow("effects", 0, 0, kSize, kSize, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (window) context = SDL_GL_CreateContext(window);
        if (context) SDL_GL_MakeCurrent(window, context);
    }
    static GlContext& Shared() {
        // Made on first use and not deleted. The static reference keeps it reachable, so it isn't
        // counted as a leak itself.
        static GlContext& shared = *new GlContext;
        // Made current on each call, so a test doesn't depend on what an earlier one left bound.
        if (shared.context) SDL_GL_MakeCurrent(shared.window, shared.context);
        return shared;
    }
    bool Ready() const { return context != nullptr; }

private:
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

/// A colour texture with a framebuffer, filled from bytes or read back.
struct Picture {
    // The struct owns both names and gives them back in its destructor.
    GLuint texture = 0;
    GLuint framebuffer = 0;

    // With no pixels the texture gets storage but undefined contents, which is enough for a target
    // that will be drawn over.
    explicit Picture(const std::array<uint8_t, kSize* kSize* 4>* pixels = nullptr) {
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kSize, kSize, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels ? pixels->data() : nullptr);
        // The default minifying filter expects mipmaps. Without them the texture would be
        // incomplete and sample as black. Nearest also keeps neighbouring pixels from mixing.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glBindTexture(GL_TEXTURE_2D, 0);
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        // Leaves the default framebuffer bound, so whoever draws into this picture has to bind it
        // again.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    ~Picture() {
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteTextures(1, &texture);
    }
    // Returns tightly packed rows of RGBA. It also ends with the default framebuffer bound.
    std::array<uint8_t, kSize * kSize * 4> Read() const {
        std::array<uint8_t, kSize * kSize * 4> out{};
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glReadPixels(0, 0, kSize, kSize, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return out;
    }
};

// Bytes climb by 16 and wrap at 256. With shift 100, byte 9 is 244 and byte 10 is 260 - 256 = 4.
// Two different shifts give pictures that differ in every byte.
std::array<uint8_t, kSize * kSize * 4> Ramp(int shift) {
    std::array<uint8_t, kSize * kSize * 4> pixels{};
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<uint8_t>((i * 16 + static_cast<size_t>(shift)) % 256);
    return pixels;
}

// Sets no camera matrices, so frames made here all describe the same still camera.
MotionBlurFrame FrameFor(const Picture& source, const Picture& target) {
    MotionBlurFrame frame;
    frame.sourceColor = source.texture;
    frame.sourceSize = {kSize, kSize};
    frame.destinationFramebuffer = target.framebuffer;
    frame.destinationRect = {0, 0, kSize, kSize};
    // At a sixtieth of a second the history weight is kHistoryWeightAt60 itself, with no scaling
    // for time.
    frame.deltaTime = 1 / 60.0f;
    return frame;
}

float Channel(uint8_t value) {
    return static_cast<float>(value) / 255.0f;
}

TEST(PostEffectGpu, ContrastAndBrightnessMatchTheirCpuRule) {
    GlContext& gl = GlContext::Shared();
    ASSERT_TRUE(gl.Ready()) << SDL_GetError();
    Runtime runtime;
    auto& grade = Scenes::Active().CreateObject("Camera").Add<ContrastBrightness>();
    grade.contrast = 0.73f;
    grade.brightness = 1.3f;
    auto input = Ramp(0);
    Picture source(&input);
    Picture target;
    // Apply takes just a texture and draws into whatever is bound, so the target and viewport are
    // set here.
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(0, 0, kSize, kSize);
    grade.Apply(source.texture);
    ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    auto output = target.Read();
    for (size_t i = 0; i < output.size(); i += 4) {
        // The CPU function is the reference. A red of 0 becomes 0.5 - 0.5 * 0.73 = 0.135, then
        // 0.135 * 1.3 = 0.1755, about byte 45.
        Color expected = AdjustContrastBrightness(
            {Channel(input[i]), Channel(input[i + 1]), Channel(input[i + 2]), Channel(input[i + 3])}, grade.contrast,
            grade.brightness);
        EXPECT_NEAR(Channel(output[i]), expected.r, kChannelSlack) << "pixel " << i / 4;
        EXPECT_NEAR(Channel(output[i + 2]), expected.b, kChannelSlack) << "pixel " << i / 4;
        // Alpha must come through to the exact byte, so it gets no slack.
        EXPECT_EQ(output[i + 3], input[i + 3]);
    }
    grade.ReleaseGpu();
}

TEST(PostEffectGpu, MotionBlurBlendsThePreviousFrameAndLeavesAStillPictureAlone) {
    GlContext& gl = GlContext::Shared();
    ASSERT_TRUE(gl.Ready()) << SDL_GetError();
    Runtime runtime;
    auto& blur = Scenes::Active().CreateObject("Camera").Add<MotionBlur>();
    auto first = Ramp(0);
    auto second = Ramp(100);
    Picture firstPicture(&first);
    Picture secondPicture(&second);
    Picture target;

    // The three Apply calls build on one another: each leaves behind the history that the next may
    // blend with.
    blur.Apply(FrameFor(firstPicture, target));
    auto shown = target.Read();
    for (size_t i = 0; i < shown.size(); ++i) EXPECT_NEAR(shown[i], first[i], 1) << "nothing to blend on frame one";

    blur.Apply(FrameFor(secondPicture, target));
    shown = target.Read();
    for (size_t i = 0; i < shown.size(); ++i) {
        // A mix of the new picture with the last one. For byte 0 the old value is 0 and the new
        // one 100, so 100 * (1 - weight) is expected.
        float expected = Channel(second[i]) + (Channel(first[i]) - Channel(second[i])) * kHistoryWeightAt60;
        EXPECT_NEAR(Channel(shown[i]), expected, kChannelSlack) << "byte " << i;
    }

    // With blending off the second picture must leave no trace, although it is still the stored
    // history.
    blur.frameBlending = 0;
    blur.Apply(FrameFor(firstPicture, target));
    shown = target.Read();
    for (size_t i = 0; i < shown.size(); ++i) EXPECT_NEAR(shown[i], first[i], 1) << "a still camera blurs nothing";
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    blur.ReleaseGpu();
}

}  // namespace
}  // namespace Engine

#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/math/Color.h"

namespace Engine {

/// An RGBA8 picture in memory, rows from the bottom up (the screen's origin is its lower left corner).
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  ///< width * height * 4 bytes.

    static Pixels Filled(int width, int height, Color color);
    /// PNG or JPEG; empty on failure.
    static Pixels Load(const std::filesystem::path& file);
    bool SavePng(const std::filesystem::path& file) const;
    bool Empty() const { return width <= 0 || height <= 0; }
    /// Clamped into the picture.
    Color At(int x, int y) const;
    void Set(int x, int y, Color color);
};

/// A picture the renderer can sample: CPU pixels uploaded when first drawn (and again after `SetPixels`), or a
/// render target that a camera draws into. Works without a GPU; only drawing needs one. Shared by `shared_ptr`.
class Texture {
public:
    enum class Filter : uint8_t { Nearest, Linear, Mipmapped };
    enum class Wrap : uint8_t { Clamp, Repeat };

    static std::shared_ptr<Texture> FromPixels(Pixels pixels, Filter filter = Filter::Linear, Wrap wrap = Wrap::Clamp);
    /// A target for a camera, with a depth buffer.
    static std::shared_ptr<Texture> RenderTarget(int width, int height);

    int Width() const { return width; }
    int Height() const { return height; }
    bool IsRenderTarget() const { return renderTarget; }
    Filter GetFilter() const { return filter; }
    Wrap GetWrap() const { return wrap; }
    /// Null for a render target.
    const Pixels* CpuPixels() const { return renderTarget ? nullptr : &pixels; }
    void SetPixels(Pixels replacement);
    /// Rises with every change of the pixels or the size.
    uint32_t Version() const { return version; }

    /// The renderer's side of the texture, made by it on first use.
    struct GpuSide {
        virtual ~GpuSide() = default;
    };
    mutable std::unique_ptr<GpuSide> gpu;

private:
    Texture() = default;

    Pixels pixels;
    int width = 0;
    int height = 0;
    Filter filter = Filter::Linear;
    Wrap wrap = Wrap::Clamp;
    bool renderTarget = false;
    uint32_t version = 1;
};

}  // namespace Engine

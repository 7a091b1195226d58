/*
 * Converts pictures between image files and RGBA8 bytes, and wraps those bytes as textures.
 * Loading and saving both flip the rows on the way, so `At` and `Set` count y from the bottom. A
 * texture takes its size from the pixels handed to it and counts their replacements in `version`;
 * a render target has a size alone and ignores pixels.
 */
#include "engine/render/Texture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Engine {

namespace {

constexpr int kChannels = 4;

uint8_t ToByte(float channel) {
    // Clamping comes first so that an out-of-range colour cannot wrap in the cast; 0.5 gives
    // 127.5, which rounds to 128.
    return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

/// Files store rows from the top; pictures in memory keep them from the bottom.
std::vector<uint8_t> FlippedRows(const uint8_t* rows, int width, int height) {
    const size_t stride = static_cast<size_t>(width) * kChannels;
    std::vector<uint8_t> flipped(stride * static_cast<size_t>(height));
    // Row 0 lands in row height - 1. Flipping twice restores the order, so loading and saving can
    // share this.
    for (int y = 0; y < height; ++y)
        std::memcpy(flipped.data() + stride * static_cast<size_t>(height - 1 - y), rows + stride * y, stride);
    return flipped;
}

}  // namespace

Pixels Pixels::Filled(int width, int height, Color color) {
    Pixels result;
    result.width = std::max(width, 0);
    result.height = std::max(height, 0);
    const uint8_t texel[kChannels] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    result.rgba.resize(static_cast<size_t>(result.width) * result.height * kChannels);
    for (size_t i = 0; i < result.rgba.size(); ++i) result.rgba[i] = texel[i % kChannels];
    return result;
}

Pixels Pixels::Load(const std::filesystem::path& file) {
    int width = 0, height = 0, channels = 0;
    // The last argument makes stb deliver four channels whatever the file holds; `channels`
    // receives the file's own count.
    stbi_uc* data = stbi_load(file.string().c_str(), &width, &height, &channels, kChannels);
    if (!data) return {};
    Pixels result;
    result.width = width;
    result.height = height;
    result.rgba = FlippedRows(data, width, height);
    stbi_image_free(data);
    return result;
}

bool Pixels::SavePng(const std::filesystem::path& file) const {
    // The fields are public, so `rgba` may hold less than the size claims; the flip would then
    // read past its end.
    if (Empty() || rgba.size() < static_cast<size_t>(width) * height * kChannels) return false;
    const std::vector<uint8_t> rows = FlippedRows(rgba.data(), width, height);
    return stbi_write_png(file.string().c_str(), width, height, kChannels, rows.data(), width * kChannels) != 0;
}

Color Pixels::At(int x, int y) const {
    // Must precede the clamps, whose upper bound would be -1 for a zero width.
    if (Empty()) return kClear;
    x = std::clamp(x, 0, width - 1);
    y = std::clamp(y, 0, height - 1);
    const uint8_t* texel = &rgba[(static_cast<size_t>(y) * width + x) * kChannels];
    return {texel[0] / 255.0f, texel[1] / 255.0f, texel[2] / 255.0f, texel[3] / 255.0f};
}

void Pixels::Set(int x, int y, Color color) {
    // Points outside are dropped, where `At` moves them to the edge; an empty picture takes none.
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    uint8_t* texel = &rgba[(static_cast<size_t>(y) * width + x) * kChannels];
    texel[0] = ToByte(color.r);
    texel[1] = ToByte(color.g);
    texel[2] = ToByte(color.b);
    texel[3] = ToByte(color.a);
}

std::shared_ptr<Texture> Texture::FromPixels(Pixels pixels, Filter filter, Wrap wrap) {
    std::shared_ptr<Texture> texture(new Texture());
    texture->filter = filter;
    texture->wrap = wrap;
    texture->SetPixels(std::move(pixels));
    // `SetPixels` has just raised this to 2; a new texture starts at 1.
    texture->version = 1;
    return texture;
}

std::shared_ptr<Texture> Texture::RenderTarget(int width, int height) {
    std::shared_ptr<Texture> texture(new Texture());
    texture->width = std::max(width, 1);
    texture->height = std::max(height, 1);
    texture->renderTarget = true;
    return texture;
}

void Texture::SetPixels(Pixels replacement) {
    if (renderTarget) return;
    pixels = std::move(replacement);
    width = pixels.width;
    height = pixels.height;
    ++version;
}

}  // namespace Engine

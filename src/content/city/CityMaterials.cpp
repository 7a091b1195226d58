#include "content/city/CityMaterials.h"

#include <cmath>

#include "engine/render/Texture.h"

namespace Wavebreak::CityMaterials {

using namespace Engine;

namespace {

constexpr int kTile = 32;
constexpr int kStreetWide = 64;

Color Mix(Color a, Color b, float t) {
    return Lerp(a, b, t);
}

/// One window in a wall: a light frame, a sill, and glass that brightens towards the top with a diagonal glint.
Pixels WindowTile() {
    Pixels tile = Pixels::Filled(kTile, kTile, kWhite);
    const Color frame = Color::Hex(0xE9E4DA), sill = Color::Hex(0xB9B2A8);
    const Color low = Color::Hex(0x24466E), high = Color::Hex(0x8DBCE0);
    for (int y = 7; y < 28; ++y)
        for (int x = 7; x < 25; ++x) {
            const bool edge = y == 7 || y == 27 || x == 7 || x == 24 || x == 15 || x == 16;
            const float t = static_cast<float>(y - 8) / 19.0f;
            const bool glint = std::abs((x - 8) - (y - 10)) < 2 && y > 14;
            tile.Set(x, y, edge ? frame : glint ? Mix(high, kWhite, 0.5f) : Mix(low, high, t));
        }
    for (int x = 6; x < 26; ++x) tile.Set(x, 6, sill);
    return tile;
}

/// A band of tinted glass above a thin floor slab, with a mullion at the left.
Pixels GlassTile() {
    Pixels tile = Pixels::Filled(kTile, kTile, kWhite);
    const Color low = Color::Hex(0x2F7FB0), high = Color::Hex(0x9ED8F0);
    for (int y = 5; y < kTile; ++y)
        for (int x = 1; x < kTile; ++x) {
            const float t = static_cast<float>(y - 5) / 27.0f;
            // A faint sheen across each pane rather than a stripe, which would run on across the whole wall.
            const float sheen = std::abs(static_cast<float>(x - y)) < 2 ? 0.15f : 0.0f;
            tile.Set(x, y, Mix(Mix(low, high, t * 0.8f), kWhite, sheen));
        }
    return tile;
}

/// Across the road: kerb-side white lines and a dashed yellow middle; along it one dash period. The asphalt has a
/// light grain so that large stretches do not look flat.
Pixels StreetTile() {
    Pixels tile = Pixels::Filled(kStreetWide, kTile, Color::Hex(0x54575F));
    uint32_t grain = 12345;
    for (int y = 0; y < kTile; ++y)
        for (int x = 0; x < kStreetWide; ++x) {
            grain = grain * 1103515245u + 12345u;
            const float shade = static_cast<float>((grain >> 16) % 9) / 100.0f;
            tile.Set(x, y, Mix(Color::Hex(0x4E5159), Color::Hex(0x6A6D75), shade * 4));
        }
    for (int y = 0; y < kTile; ++y) {
        for (int x : {3, 4, 59, 60}) tile.Set(x, y, Color::Hex(0xF4F4F0));
        if (y < kTile / 2)
            for (int x : {31, 32}) tile.Set(x, y, Color::Hex(0xF5C842));
    }
    return tile;
}

std::shared_ptr<Material> Make(Pixels pixels, float smoothness) {
    auto material = std::make_shared<Material>();
    material->texture = Texture::FromPixels(std::move(pixels), Texture::Filter::Mipmapped, Texture::Wrap::Repeat);
    material->smoothness = smoothness;
    return material;
}

}  // namespace

std::shared_ptr<Material> Facade() {
    static const std::shared_ptr<Material> material = Make(WindowTile(), 0.25f);
    return material;
}

std::shared_ptr<Material> Glass() {
    static const std::shared_ptr<Material> material = Make(GlassTile(), 0.7f);
    return material;
}

std::shared_ptr<Material> Street() {
    static const std::shared_ptr<Material> material = Make(StreetTile(), 0.1f);
    return material;
}

void Paint(MeshData& mesh, Vec2 spot) {
    mesh.uvs.assign(mesh.positions.size(), spot);
}

}  // namespace Wavebreak::CityMaterials

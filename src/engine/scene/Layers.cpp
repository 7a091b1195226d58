/*
 * Keeps one process-wide table of 32 layer names and turns names into indices and bit masks. The
 * table is created on first use with two names already filled in, and lookups scan it from slot 0,
 * so a duplicated name resolves to its lowest layer.
 */
#include "engine/scene/Layers.h"

#include <array>

namespace Engine::Layers {

namespace {
constexpr int kLayerCount = 32;

std::array<std::string, kLayerCount>& Names() {
    static std::array<std::string, kLayerCount> names = [] {
        std::array<std::string, kLayerCount> initial;
        initial[kDefault] = "Default";
        initial[kIgnoreRaycast] = "Ignore Raycast";
        return initial;
    }();
    return names;
}
}  // namespace

void Define(int layer, std::string name) {
    if (layer >= 0 && layer < kLayerCount) Names()[layer] = std::move(name);
}

int FromName(std::string_view name) {
    // Unnamed slots hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int layer = 0; layer < kLayerCount; ++layer)
        if (names[layer] == name) return layer;
    return -1;
}

const std::string& Name(int layer) {
    static const std::string none;
    return layer >= 0 && layer < kLayerCount ? Names()[layer] : none;
}

uint32_t Mask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    for (std::string_view name : names) mask |= Bit(FromName(name));
    return mask;
}

}  // namespace Engine::Layers

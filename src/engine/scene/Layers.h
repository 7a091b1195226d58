#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

/// Names for the 32 object layers, and masks over them. Content names the layers at start-up.
namespace Layers {

inline constexpr int kDefault = 0;
/// Layer 2 is skipped by queries that are given no mask.
inline constexpr int kIgnoreRaycast = 2;
inline constexpr uint32_t kEverything = 0xFFFFFFFFu;
inline constexpr uint32_t kDefaultQueryMask = ~(1u << kIgnoreRaycast);

void Define(int layer, std::string name);
/// -1 for a name no layer has.
int FromName(std::string_view name);
/// Empty for an unnamed layer.
const std::string& Name(int layer);
/// The mask of the named layers; unknown names add nothing.
uint32_t Mask(std::initializer_list<std::string_view> names);
inline constexpr uint32_t Bit(int layer) {
    return layer >= 0 && layer < 32 ? 1u << layer : 0;
}

}  // namespace Layers
}  // namespace Engine

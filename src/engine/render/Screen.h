#pragma once

namespace Engine {

/// The size of the picture the game draws into, in pixels. The window sets it when it opens and resizes; a run
/// without a window sets it from its options, so cameras and the interface lay out the same either way.
namespace Screen {

inline constexpr int kDefaultWidth = 1280;
inline constexpr int kDefaultHeight = 720;

int Width();
int Height();
/// Sizes below one pixel are raised to one.
void SetSize(int width, int height);

}  // namespace Screen
}  // namespace Engine

/*
 * Holds one picture size for the whole program, kept at least 1 by 1 so it can be divided by.
 */
#include "engine/render/Screen.h"

#include <algorithm>

namespace Engine::Screen {

namespace {
int width = kDefaultWidth;
int height = kDefaultHeight;
}  // namespace

int Width() {
    return width;
}

int Height() {
    return height;
}

void SetSize(int newWidth, int newHeight) {
    width = std::max(newWidth, 1);
    height = std::max(newHeight, 1);
}

}  // namespace Engine::Screen

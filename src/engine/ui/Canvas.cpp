/*
 * Works out how canvas units map to the screen or to a plane in the world, and keeps the canvas in
 * the shared registry while it is enabled.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/ui/Ui.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiRegistry.h"

namespace Engine {

float Canvas::PixelsPerUnit() const {
    if (inWorld || referenceSize.x <= 0 || referenceSize.y <= 0) return 1;
    const Vec2 screen = Vec2(Ui::ScreenSize());
    // The smaller ratio makes the whole reference size fit: 1920 by 1080 on a 2560 by 1080 screen
    // gives 1, and a canvas 2560 units wide.
    return std::min(screen.x / referenceSize.x, screen.y / referenceSize.y);
}

UiFrame Canvas::ScreenFrame(float pixelsPerUnit) {
    UiFrame frame;
    frame.rect = {{0, 0}, Vec2(Ui::ScreenSize()) / pixelsPerUnit};
    frame.right = {pixelsPerUnit, 0};
    frame.up = {0, pixelsPerUnit};
    return frame;
}

UiFrame Canvas::Frame() const {
    if (!inWorld) return ScreenFrame(PixelsPerUnit());
    UiFrame frame;
    const UiRect* area = Get<UiRect>();
    const Vec2 size = area ? area->size : Vec2{0, 0};
    const Vec2 pivot = area ? area->pivot : Vec2{0.5f, 0.5f};
    // Puts the pivot at the object's origin: size 4 by 2 with a central pivot spans (-2, -1) to
    // (2, 1).
    frame.rect = {-pivot * size, (Vec2{1, 1} - pivot) * size};
    return frame;
}

void Canvas::OnEnable() {
    UiRegistry::Get().canvases.Add(this);
    UiRegistry::Get().Attach();
}

void Canvas::OnDisable() {
    UiRegistry::Get().canvases.Remove(this);
}

}  // namespace Engine

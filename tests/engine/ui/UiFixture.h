#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/widgets/Button.h"

namespace Engine::Testing {

/// A runtime with a 1920 by 1080 screen, and builders for canvases and elements on it. One canvas unit is one
/// pixel at that size.
class UiTest : public ::testing::Test {
protected:
    UiTest() {
        Ui::Reset();
        Ui::SetScreenSize({1920, 1080});
    }
    ~UiTest() override { Ui::Reset(); }

    Object& MakeCanvas(std::string name = "Canvas", int sortOrder = 0) {
        Object& root = Scenes::Active().CreateObject(std::move(name));
        root.Add<Canvas>().sortOrder = sortOrder;
        return root;
    }
    /// An element whose pivot (its middle) sits `position` from the parent's `anchor` point.
    Object& Element(Object& parent, std::string name, Vec2 position, Vec2 size, Vec2 anchor = {0.5f, 0.5f}) {
        Object& element = Scenes::Active().CreateObject(std::move(name), &parent);
        UiRect& area = element.Add<UiRect>();
        area.SetAnchors(anchor);
        area.position = position;
        area.size = size;
        return element;
    }
    Image& Box(Object& parent, std::string name, Vec2 position, Vec2 size, Color color = kWhite) {
        Image& image = Element(parent, std::move(name), position, size).Add<Image>();
        image.color = color;
        return image;
    }
    Button& MakeButton(Object& parent, std::string name, Vec2 position, Vec2 size, int& clicks) {
        Image& image = Box(parent, std::move(name), position, size);
        Button& button = image.Owner().Add<Button>();
        button.onClick.AddListener([&clicks] { ++clicks; });
        return button;
    }
    /// Screen pixels of a point given in canvas units from the lower left (equal at the default size).
    static Vec2 At(float x, float y) { return {x, y}; }

    void Step() { runtime.Step(1.0f / 60); }
    void Press(Vec2 point, int pointer = PointerEvent::kMouse) { Ui::PointerDown(pointer, point); }
    void Release(Vec2 point, int pointer = PointerEvent::kMouse) { Ui::PointerUp(pointer, point); }
    void Click(Vec2 point, int pointer = PointerEvent::kMouse) {
        Press(point, pointer);
        Release(point, pointer);
        Step();
    }

    Runtime runtime;
};

}  // namespace Engine::Testing

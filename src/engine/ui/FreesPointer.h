#pragma once

#include "engine/input/Cursor.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Marks a page, message or overlay: a locked mouse pointer is freed for as long as it is shown.
class FreesPointer : public Component {
private:
    void OnEnable() override { Cursor::HoldFree(); }
    void OnDisable() override { Cursor::ReleaseFree(); }
};

}  // namespace Engine

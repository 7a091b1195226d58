#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Marks a page, message or overlay: while one is shown, `Ui::AnyPointerFreer` is true, and the window layer frees
/// a locked mouse pointer.
class FreesPointer : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine

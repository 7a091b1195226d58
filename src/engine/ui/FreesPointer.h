#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Marks a page, message or overlay: a locked mouse pointer is freed for as long as it is shown, and
/// `Ui::AnyPointerFreer` is true.
class FreesPointer : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine

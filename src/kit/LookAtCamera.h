#pragma once

#include "engine/scene/Component.h"
#include "kit/Namespace.h"

namespace Halvorn::Brask::Scripts {

/// A billboard: its object turns to face the character camera every frame. Without one set, it takes the main
/// camera of a local character's rig (the last such in the scene) and starts turning on the next frame.
class LookAtCamera : public Component {
public:
    Ref<Object> characterCamera;  ///< The object whose transform the billboard faces.

private:
    void OnUpdate() override;
};

}  // namespace Halvorn::Brask::Scripts

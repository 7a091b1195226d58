#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "kit/Namespace.h"
#include "kit/hud/MenuRecords.h"

namespace Engine {
class Texture;
}

namespace Halvorn::Brask::Scripts {

class UIManager;

/// Marks its object on the kit minimap: at the first frame it makes a white "Blip Item" with height arrows from
/// `icon` (or keeps a picture it was given), and after every update it places it, turned with the object when
/// `rotateWithObject`. Without an icon and a picture, or without the HUD's map frame, it shows nothing.
class Blip : public Component {
public:
    UIHelper::MinimapImage blipImage;
    bool rotateWithObject = false;
    std::shared_ptr<Texture> icon;
    Ref<UIManager> uiManager;

protected:
    void OnStart() override;
    void OnLateUpdate() override;
};

}  // namespace Halvorn::Brask::Scripts

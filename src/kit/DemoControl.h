#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "kit/Namespace.h"

namespace Engine {
class Label;
}

namespace Halvorn::Brask::Scripts {

class Controller;

/// The demo's help overlay: notes on the controls of the current camera mode, and the full input map while F1 is
/// held. Phones show neither the notes nor the map.
class DemoControl : public Component {
public:
    Ref<Object> tdInfo, tpInfo, commonInfo, inputMap, weaponAimingModeInfo;
    Ref<Label> movementModeInfo;
    Ref<Controller> controller;
    bool mobileVersion = false;
    // Not read at run time.
    bool showMenu = false, canShowMenu = false, canShowMultiplayerMenu = false, showInputMenu = false;

    /// False when `key` is stored and not 0; otherwise stores 1 under it and returns true.
    static bool FirstTime(std::string_view key);

private:
    void OnStart() override;
    void OnUpdate() override;
    void ShowModeNotes();
    void HideAll();
};

}  // namespace Halvorn::Brask::Scripts

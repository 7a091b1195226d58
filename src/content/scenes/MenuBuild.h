#pragma once

#include "content/theme/Theme.h"

namespace Engine {
class Scene;
}

namespace Wavebreak {
class PlayerUpdate;
}

/// The pieces of the menu scene, one topic a file.
namespace Wavebreak::MenuBuild {

/// The hidden sign-in window with its three buttons.
Object& AddSignInWindow(Engine::Scene& scene);
/// The profile's top bar, upgrades, daily badge and Play, wired into `panel`; returns the Play button.
Widget AddProfilePanel(Widget menu, PlayerUpdate& panel);
/// What the menu's pages take from the world behind them.
struct Backdrop {
    Object& camera;
    Object& heroes;  ///< The parent of the hero models, child N showing skin N.
};
/// The world behind the menu: sea, island, camera and sun, and the stone the hero models stand on.
Backdrop AddBackdrop(Engine::Scene& scene);

}  // namespace Wavebreak::MenuBuild

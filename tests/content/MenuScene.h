#pragma once

#include <optional>

#include "content/Scenes.h"
#include "engine/net/WebSystem.h"
#include "engine/render/Screen.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Ui.h"
#include "services/ServiceSettings.h"
#include "services/client/Auth.h"
#include "services/profile/PlayerUpdate.h"
#include "services/profile/PreferenceStore.h"

namespace Wavebreak {

/// The menu scene run on a screen of some size from the preferences held here, with no backend to answer it.
class MenuScene {
public:
    /// Loads the menu and steps its first frame; set `preferences` before.
    void Open(IVec2 pixels) {
        InstallPreferences(&preferences);
        ServiceSettings::current.BackendOrigin = "http://127.0.0.1:1";
        runtime.emplace();
        web.emplace();
        Screen::SetSize(pixels.x, pixels.y);
        Ui::SetScreenSize(pixels);
        RegisterScenes();
        Scenes::Load(kFirstScene);
        runtime->Step(1.0f / 60);
    }
    /// Ends the run and forgets the profile, so that the next `Open` starts afresh.
    void Close() {
        web.reset();
        runtime.reset();
        InstallPreferences(nullptr);
        PlayerUpdate::ClearProfile();
        Auth::ResetProcess();
    }

    MemoryPreferences preferences;
    std::optional<Runtime> runtime;
    std::optional<WebSystem> web;
};

}  // namespace Wavebreak

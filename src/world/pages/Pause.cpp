/*
 * Ties game time to the page's visibility: the pause and continue buttons just show or hide the
 * object, and OnEnable and OnDisable set the time scale to 0 and 1.
 */
#include "world/pages/Pause.h"

#include "engine/core/Time.h"
#include "engine/ui/widgets/Button.h"
#include "world/pages/PageActions.h"

namespace Wavebreak {

void Pause::OnCreate() {
    Object& page = Owner();
    if (Button* button = _pauseBtn.Get()) button->onClick.AddListener([&page] { page.SetActive(true); });
    if (Button* button = _continueBtn.Get()) button->onClick.AddListener([&page] { page.SetActive(false); });
    if (Button* button = _menuBtn.Get())
        button->onClick.AddListener([] {
            // This path does not hide the page itself, so time is started by hand before the scene
            // change.
            Time::SetTimeScale(1);
            PageActions::BackToMenu();
        });
    page.SetActive(false);
}

void Pause::OnEnable() {
    Time::SetTimeScale(0);
}

void Pause::OnDisable() {
    Time::SetTimeScale(1);
}

}  // namespace Wavebreak

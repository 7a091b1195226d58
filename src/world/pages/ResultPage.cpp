/*
 * Holds the wiring the result pages share: OnCreate ties the menu button, and Open shows the page
 * and writes the line a derived class passes in.
 */
#include "world/pages/ResultPage.h"

#include "engine/ui/Label.h"
#include "engine/ui/widgets/Button.h"
#include "world/pages/PageActions.h"

namespace Wavebreak {

void ResultPage::OnCreate() {
    if (Button* menu = _menuBtn.Get()) menu->onClick.AddListener([] { PageActions::BackToMenu(); });
}

void ResultPage::Open(const std::string& line) {
    Owner().SetActive(true);
    if (Label* label = _gettedText.Get()) label->SetText(line);
}

}  // namespace Wavebreak

/*
 * Shows how many cases of each type are waiting and leads to the page that opens them. OnEnable
 * copies the counters into members, and both the labels and OpenCaseBegin work from those copies.
 * OpenCaseBegin then hands the chosen type to OpenCaseManager, which does the spending itself.
 */
#include "menus/cases/CasePageManager.h"

#include <fmt/format.h>

#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/widgets/Button.h"
#include "menus/cases/CaseCounters.h"
#include "menus/cases/OpenCaseManager.h"
#include "services/overlays/ModalWindow.h"
#include "services/profile/LevelChoice.h"
#include "services/profile/PlayerUpdate.h"
#include "services/text/Translation.h"

namespace Wavebreak {
namespace {

// A count of 2 gives the number and the translated unit in white; 0 or less gives the translated
// word for empty.
void ShowCount(const Ref<Label>& label, int count) {
    SetText(label, count > 0 ? fmt::format("<color=white>{0} {1}", count, Translate("pcs")) : Translate("Empty"));
}

}  // namespace

void CasePageManager::OnCreate() {
    // SwitchTo supplies the click handler, so each leaving button needs only its target page.
    const auto leaveFor = [this](const Ref<Object>& target) { return SwitchTo(Owner(), target); };
    if (Button* back = _backButton.Get()) back->onClick.AddListener(leaveFor(_menuPage));
    if (Button* money = _moneyBtn.Get()) money->onClick.AddListener(leaveFor(_purchasesWindow));
    // The returned handler holds its own copy of the type, because it runs long after this call
    // has ended.
    const auto open = [this](CaseType type) { return [this, type] { OpenCaseBegin(type); }; };
    if (Button* button = _standartBtn.Get()) button->onClick.AddListener(open(CaseType::Standart));
    if (Button* button = _weaponBtn.Get()) button->onClick.AddListener(open(CaseType::Weapon));
    if (Button* button = _premiumBtn.Get()) button->onClick.AddListener(open(CaseType::Premium));
}

void CasePageManager::OnEnable() {
    header.Show();
    // Read again each time the page is shown, since opening a case elsewhere changes the stored
    // counters.
    standartCase = CaseCounters::Unopened(CaseType::Standart);
    weaponCase = CaseCounters::Unopened(CaseType::Weapon);
    premiumCase = CaseCounters::Unopened(CaseType::Premium);
    ShowCount(_standartPcsText, standartCase);
    ShowCount(_weaponPcsText, weaponCase);
    ShowCount(_premiumPcsText, premiumCase);
}

void CasePageManager::OpenCaseBegin(CaseType caseType) {
    Tap();
    const int count = caseType == CaseType::Standart ? standartCase
                      : caseType == CaseType::Weapon ? weaponCase
                                                     : premiumCase;
    if (count <= 0) {
        if (ModalWindow::Instance)
            ModalWindow::Instance->Enable(LevelChoice::NoCaseMessage(PlayerUpdate::IsHavePass, &Translate),
                                          Translate("Ok"));
        return;
    }
    Object* page = _openCasePage.Get();
    OpenCaseManager* opener = page ? page->Get<OpenCaseManager>() : nullptr;
    // Checked before anything is hidden, so a missing page or component leaves the player on this
    // page.
    if (!opener) return;
    Owner().SetActive(false);
    page->SetActive(true);
    // The type must be set before the two fills: Fill uses it for the video count and FillRoulette
    // for the prize table. FillRoulette also needs the tables that OpenCaseManager builds in
    // OnCreate.
    opener->_type = caseType;
    opener->Fill();
    opener->FillRoulette();
}

}  // namespace Wavebreak

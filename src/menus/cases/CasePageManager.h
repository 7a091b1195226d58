#pragma once

#include "engine/scene/Component.h"
#include "menus/cases/RouletteItem.h"
#include "menus/pages/PageHeader.h"

namespace Engine {
class Button;
}

namespace Wavebreak {

/// The case page: how many cases of each type the player has found, and the way into the open-case page.
class CasePageManager : public Component {
public:
    Ref<Button> _moneyBtn, _backButton;
    PageHeader header;
    Ref<Object> _menuPage, _openCasePage, _purchasesWindow;
    Ref<Label> _standartPcsText, _weaponPcsText, _premiumPcsText;
    Ref<Button> _standartBtn, _weaponBtn, _premiumBtn;

    /// Opens a case of that type, or says where cases are found when there is none.
    void OpenCaseBegin(CaseType caseType);

private:
    void OnCreate() override;
    void OnEnable() override;

    int standartCase = 0, weaponCase = 0, premiumCase = 0;
};

}  // namespace Wavebreak

/*
 * Presents one prize on a page whose picture can take two layouts. Creation records the picture's
 * authored anchors, position and size; filling may stretch it for a special prize, and disabling
 * puts the recorded layout back, so the next prize starts from it. The page's buttons leave
 * through the shared page switch.
 */
#include "menus/cases/WinCasePageManager.h"

#include <fmt/format.h>

#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/widgets/Button.h"
#include "services/sound/UiSoundManager.h"
#include "services/text/Translation.h"

namespace Wavebreak {

std::string WinText(const RouletteItem& item, CaseType type) {
    const std::string name = PrizeName(item.PrizeType);
    // A glowing premium prize is announced as a skin, with its own name from the key ending in
    // "Text"; Vormak, for example, looks up "VormakText". Other prizes use the plain name as the
    // key.
    if (type == CaseType::Premium && item.IsWithGlow)
        return Translate("YouWonA") + Translate("Skin") + " «" + Translate(name + "Text") + "»";
    return Translate("YouWonA") + Translate(name);
}

void WinCasePageManager::OnCreate() {
    const auto leaveFor = [this](const Ref<Object>& target) { return SwitchTo(Owner(), target); };
    if (Button* money = _moneyBtn.Get()) money->onClick.AddListener(leaveFor(_purchasesWindow));
    if (Button* menu = _menuButton.Get()) menu->onClick.AddListener(leaveFor(_menuWindow));
    if (Button* back = _backButton.Get()) back->onClick.AddListener(leaveFor(_menuWindow));
    if (Image* picture = image.Get()) {
        // This must be read before a prize stretches the picture, or the stretched layout would
        // become the one restored.
        const UiRect& area = picture->Require<UiRect>();
        restAnchorMin = area.anchorMin;
        restAnchorMax = area.anchorMax;
        restPosition = area.position;
        restSize = area.size;
    }
}

void WinCasePageManager::OnEnable() {
    header.Show();
}

void WinCasePageManager::OnDisable() {
    Image* picture = image.Get();
    if (!picture) return;
    UiRect& area = picture->Require<UiRect>();
    area.anchorMin = restAnchorMin;
    area.anchorMax = restAnchorMax;
    area.size = restSize;
    area.position = restPosition;
}

void WinCasePageManager::Fill(const RouletteItem& item, CaseType type) {
    if (UiSoundManager::Instance) UiSoundManager::Instance->PlayCaseRewardSound();
    if (Image* picture = image.Get()) {
        picture->sprite = item.Sprite;
        // A glowing item from a standard case keeps the normal layout, while a ticket is stretched
        // whatever the case.
        if ((type != CaseType::Standart && item.IsWithGlow) || item.PrizeType == PrizeType::Ticket)
            picture->Require<UiRect>().Stretch();
    }
    SetText(winText, WinText(item, type));
    // A count of 0 clears the label, so an amount from the previous prize does not linger.
    SetText(countText, item.Count != 0 ? fmt::format("+{0}{1}", item.Count, item.Postfix) : std::string());
    SetShown(glow, item.IsWithGlow);
}

}  // namespace Wavebreak

/*
 * Fills the roulette strip and carries one opening from the click to the prize page or back.
 * FillRoulette already decides the prize and keeps it in _item; the spin only reveals it. OpenCase
 * spends the case, sends the prize and starts OpenWinCasePage, which waits for both the time and
 * the grant. A refusal goes to GiveBack instead, which stops that routine. The flags spinning and
 * granted tie these paths together, and StopSpin restores the controls on both.
 */
#include <fmt/format.h>

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/widgets/Button.h"
#include "menus/cases/OpenCaseManager.h"
#include "menus/cases/RouletteDraw.h"
#include "menus/cases/RouletteSpin.h"
#include "menus/cases/WinCasePageManager.h"
#include "services/client/Requests.h"
#include "services/profile/PlayerUpdate.h"

namespace Wavebreak {
namespace {

constexpr int kImageChild = 0, kGlowChild = 1, kLabelChild = 2;

/// Rare prizes of the better cases and the ticket fill their cell; the rest keep the template's frame.
bool FillsItsFrame(const RouletteItem& item, CaseType type) {
    return (item.IsWithGlow && type != CaseType::Standart) || item.PrizeType == PrizeType::Ticket;
}

void ClearChildren(Object& parent) {
    while (parent.ChildCount() > 0) {
        Object& child = parent.Child(parent.ChildCount() - 1);
        // Taken off first, so that the strip holds only the new cells before the old ones are gone.
        child.SetParent(nullptr, false);
        Destroy(child);
    }
}

}  // namespace

void OpenCaseManager::FillRoulette() {
    Object* strip = _itemsParent.Get();
    // Both are checked here because AddCell uses them without a check.
    if (!strip || !_itemTemplate) return;
    ClearChildren(*strip);
    const std::vector<RouletteItem> candidates =
        RouletteDraw::Candidates(tables.Of(_type), PlayerUpdate::IsHavePass, _ticketSprite);
    const std::vector<int> cells = RouletteDraw::Fill(candidates);
    if (cells.empty()) return;
    // The prize is copied, so it stays valid after the local candidate list is gone.
    _item = candidates[static_cast<size_t>(cells[RouletteDraw::kPrizeCell])];
    for (size_t i = 0; i < cells.size(); ++i) {
        Object& cell = AddCell(candidates[static_cast<size_t>(cells[i])]);
        // Puts the cell half a pitch into its slot: with a pitch of 200, cell 0 is at 100 and cell
        // 95 at 19100.
        if (RouletteSpin* spin = _animator.Get())
            cell.Require<UiRect>().position.x = static_cast<float>(i) * spin->pitch + spin->pitch / 2;
    }
    if (RouletteSpin* spin = _animator.Get()) spin->Rewind();
}

Object& OpenCaseManager::AddCell(const RouletteItem& item) {
    Object& cell = _itemTemplate(*_itemsParent.Get());
    cell.SetActive(true);
    Object& picture = cell.Child(kImageChild);
    picture.Require<Image>().sprite = item.Sprite;
    if (FillsItsFrame(item, _type)) picture.Require<UiRect>().Stretch();
    // Skins and guns carry a count of 0 and keep the template's label; 100 experience shows as
    // +100 XP.
    if (item.Count != 0)
        cell.Child(kLabelChild).Require<Label>().SetText(fmt::format("+{0}{1}", item.Count, item.Postfix));
    cell.Child(kGlowChild).SetActive(item.IsWithGlow);
    return cell;
}

void OpenCaseManager::OpenCase(bool isDaily) {
    // A second click during a spin would otherwise spend another case.
    if (spinning) return;
    Tap();
    spinning = true;
    // Reset here because the previous opening left it true, which would let the prize page open
    // without waiting for the reply.
    granted = false;
    if (RouletteSpin* spin = _animator.Get()) spin->SetEnabled(true);
    openedDaily = isDaily;
    if (Button* roll = _rollBtn.Get()) roll->Owner().SetActive(false);
    // Spending comes before SendPrize, so that undoOpening is already in place when a refusal
    // arrives.
    if (!isDaily) SpendCase(_type);
    SendPrize();
    // With no listeners the page cannot be left by these buttons during the spin; StopSpin wires
    // them again.
    if (Button* money = _moneyBtn.Get()) money->onClick.RemoveAllListeners();
    if (Button* back = _backButton.Get()) back->onClick.RemoveAllListeners();
    winRoutine = StartRoutine(OpenWinCasePage());
}

void OpenCaseManager::SendPrize() {
    const std::optional<RouletteDraw::Grant> grant = RouletteDraw::GrantOf(_item);
    // A skin or gun already owned gives nothing, and nothing else in its place.
    if (!grant) {
        // Nothing is sent, so no reply will come; setting the flag here lets OpenWinCasePage
        // finish.
        granted = true;
        return;
    }
    // The reply may come after the page is destroyed, so the callbacks hold a Ref and test it
    // instead of using this.
    const Ref<OpenCaseManager> self(this);
    Requests::ChangeParam(
        grant->key, grant->amount,
        [self] {
            if (OpenCaseManager* page = self.Get()) page->granted = true;
        },
        false,
        [self] {
            if (OpenCaseManager* page = self.Get()) page->GiveBack();
        });
}

void OpenCaseManager::StopSpin() {
    WireLeaving();
    if (RouletteSpin* spin = _animator.Get()) {
        spin->Rewind();
        spin->SetEnabled(false);
    }
    if (Button* roll = _rollBtn.Get()) roll->Owner().SetActive(true);
    spinning = false;
}

void OpenCaseManager::GiveBack() {
    if (!spinning) return;
    // The routine goes first; left running, it could still open the prize page for a refused
    // prize.
    StopRoutine(winRoutine);
    StopSpin();
    // Must run before the case page is shown below, because that page reads the counters in its
    // OnEnable.
    if (undoOpening) undoOpening();
    undoOpening = {};
    // The daily claim came from the menu; a found case goes back to the case page, which counts again.
    Owner().SetActive(false);
    SetShown(openedDaily ? _menuPage : _casePage, true);
}

Routine OpenCaseManager::OpenWinCasePage() {
    co_await WaitForSeconds{kSpinWaitSeconds};
    // A grant after 4 s still waits for the full 11 s, while one after 15 s holds the page until
    // then.
    co_await WaitUntil{[this] { return granted; }};
    StopSpin();
    co_await WaitForEndOfFrame{};
    // The prize is granted, so what was spent must no longer be returnable.
    undoOpening = {};
    Owner().SetActive(false);
    SetShown(_winItemPage, true);
    if (Object* page = _winItemPage.Get())
        if (WinCasePageManager* prize = page->Get<WinCasePageManager>()) prize->Fill(_item, _type);
}

}  // namespace Wavebreak

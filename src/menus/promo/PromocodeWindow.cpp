/*
 * Sends a typed code to the backend and shows the answer, and runs the invitation to the community
 * channel. GetRewardBtn hands two callbacks to Requests::ApplyPromocode: TruePromo shows the
 * amount, FalsePromo writes the error into the text field. OnEnable empties the field and
 * OnDisable takes back the success view, so no result carries over to the next opening.
 */
#include "menus/promo/PromocodeWindow.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/TextField.h"
#include "engine/ui/widgets/Toggle.h"
#include "menus/pages/PageHeader.h"
#include "platform/PlatformServices.h"
#include "services/ServiceSettings.h"
#include "services/Utils.h"
#include "services/client/Requests.h"
#include "services/profile/PlayerUpdate.h"
#include "services/text/Translation.h"

namespace Wavebreak {
namespace {

constexpr Color kRefusedText{1, 0, 0, 1};
constexpr Color kTypedText{0, 0, 0, 1};

void Paint(TextField& field, Color color) {
    if (Label* label = field.label.Get()) label->color = color;
}

}  // namespace

// Only the plain space character goes: " AB 12 " becomes "AB12", while a tab or line break stays
// in the code.
std::string PromocodeWindow::Clean(std::string typed) {
    std::erase(typed, ' ');
    return typed;
}

void PromocodeWindow::OnCreate() {
    if (Button* close = _closeButton.Get())
        close->onClick.AddListener([this] {
            Owner().SetActive(false);
            Tap();
        });
    if (Button* get = _getRewardBtn.Get()) get->onClick.AddListener([this] { GetRewardBtn(); });
}

void PromocodeWindow::OnEnable() {
    if (TextField* field = _field.Get()) {
        field->SetText("");
        Paint(*field, kTypedText);
    }
}

void PromocodeWindow::OnDisable() {
    if (Button* get = _getRewardBtn.Get()) get->Owner().SetActive(true);
    SetShown(_successMark, false);
    if (Label* received = _receivedText.Get()) received->Owner().SetActive(false);
}

void PromocodeWindow::GetRewardBtn() {
    TextField* field = _field.Get();
    if (!field) return;
    // The callbacks hold a Ref and look it up when they run, so an answer that arrives after the
    // window is gone does nothing.
    const Ref<PromocodeWindow> self(this);
    Requests::ApplyPromocode(
        Clean(field->Text()),
        [self](int money) {
            if (PromocodeWindow* window = self.Get()) window->TruePromo(money);
        },
        [self](const std::string& error) {
            if (PromocodeWindow* window = self.Get()) window->FalsePromo(error);
        });
}

void PromocodeWindow::TruePromo(int money) {
    // With the button hidden no second code can be sent from it until OnDisable brings it back.
    if (Button* get = _getRewardBtn.Get()) get->Owner().SetActive(false);
    SetShown(_successMark, true);
    if (Label* received = _receivedText.Get()) {
        received->Owner().SetActive(true);
        received->SetText(fmt::format("<color=white>{0} </color>{1}{2}", Translate("Received"), money, kChipIcon));
    }
}

// The error serves as a translation key. Its text replaces the typed code in red;
// InputFieldCleaner or the next OnEnable empties the field and restores black.
void PromocodeWindow::FalsePromo(const std::string& error) {
    TextField* field = _field.Get();
    if (!field) return;
    Paint(*field, kRefusedText);
    field->SetText(Translate(error));
}

void InputFieldCleaner::OnPointerDown(const PointerEvent&) {
    TextField* field = Get<TextField>();
    if (!field) return;
    Paint(*field, kTypedText);
    field->SetText("");
}

void TelegramWindow::OnCreate() {
    if (Button* yes = yesBtn.Get())
        yes->onClick.AddListener([this] {
            // Without installed services only the browser step is left out; the claim is still
            // sent and the invitation still closed.
            if (PlatformServices::IsInstalled())
                PlatformServices::Get().GetBrowser().Open(ServiceSettings::current.CommunityLink);
            Requests::SocialTelegram();
            Close();
            PlayerUpdate::SetNeedTelegram(0);
        });
    if (Button* no = noBtn.Get())
        no->onClick.AddListener([this] {
            Close();
            // A plain refusal leaves the flag as it was, so only the ticked toggle writes 0 here.
            if (Toggle* never = toggle.Get(); never && never->IsOn()) PlayerUpdate::SetNeedTelegram(0);
        });
}

void TelegramWindow::Close() {
    Tap();
    Owner().SetActive(false);
    SetShown(menuWindow, true);
}

}  // namespace Wavebreak

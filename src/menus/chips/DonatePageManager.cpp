/*
 * Fills the package tiles from a backend request made each time the page opens, and starts a
 * payment when a tile is tapped. The same currency choice serves both the price list and the
 * payment. Labels, badge and button colour are derived from the package record, so a refill moves
 * a tile between offer and plain looks.
 */
#include "menus/chips/DonatePageManager.h"

#include <fmt/format.h>

#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/widgets/Button.h"
#include "menus/pages/PageHeader.h"
#include "platform/Device.h"
#include "services/Utils.h"
#include "services/client/Requests.h"

namespace Wavebreak {
namespace {

constexpr Color kOfferColor{1, 0.6117647f, 0.01176471f, 1};

std::string Price(float amount) {
    return fmt::format("{}", amount);
}

}  // namespace

std::string DonatePageManager::GetCurrency() {
    const std::string& currency = Device::current.currency;
    // The match is exact and the result is one of two codes: BYR also asks for RUB, and an empty
    // or unlisted code asks for EUR.
    return currency == "RUB" || currency == "BYR" ? "RUB" : "EUR";
}

bool DonatePageManager::IsOffer(const PackagesGetData& package) {
    // Either extra chips or a differing price makes an offer; a package with both prices equal
    // still counts if it has a bonus.
    return package.bonus != 0 || package.sum != package.discount_sum;
}

std::string DonatePageManager::ChipsText(const PackagesGetData& package) {
    std::string text = Utils::FormatNumber(package.chips) + kChipIcon;
    if (package.bonus != 0) text += "\n<size=30>+" + Utils::FormatNumber(package.bonus) + kChipIcon + "</size>";
    return text;
}

std::string DonatePageManager::PriceText(const PackagesGetData& package) {
    // Equal prices print once. With a sum of 10 and a discounted sum of 8, the 10 comes first,
    // small and struck through, then the 8.
    if (package.sum == package.discount_sum) return Price(package.sum) + package.sign;
    return fmt::format("<s><size=30>{0}{1}</size></s> {2}{3}", Price(package.sum), package.sign,
                       Price(package.discount_sum), package.sign);
}

void DonatePageManager::OnCreate() {
    if (Button* close = _closeButton.Get()) close->onClick.AddListener(SwitchTo(Owner(), _menuWindow));
    if (Button* promo = _promocodeButton.Get()) promo->onClick.AddListener(ShowOver(_promocodeWindow));
    if (Button* toggle = _toggleBtn.Get()) toggle->onClick.AddListener(SwitchTo(Owner(), _adsPageWindow));
}

void DonatePageManager::OnEnable() {
    SetShown(_mainCamera, true);
    // The answer may arrive after the page is gone, so the callback holds a Ref and checks it
    // before filling.
    Requests::PackagesGet(GetCurrency(), [self = Ref<DonatePageManager>(this)](const auto& packages) {
        if (DonatePageManager* page = self.Get()) page->FillBoard(packages);
    });
}

void DonatePageManager::FillBoard(const std::vector<PackagesGetData>& packages) {
    for (size_t i = 0; i < packages.size() && i < tiles.size(); ++i) {
        const PackagesGetData& package = packages[i];
        const Tile& tile = tiles[i];
        SetText(tile.chips, ChipsText(package));
        SetText(tile.price, PriceText(package));
        // A tile shows its offer only while the package has one.
        SetShown(tile.badge, IsOffer(package));
        if (Button* button = tile.button.Get()) {
            // Each opening fills the tiles again, so the previous package's handler has to go or a
            // tap would order both.
            button->onClick.RemoveAllListeners();
            // The id is copied into the handler because the package list is only borrowed for this
            // call.
            button->onClick.AddListener([this, id = package.id] { BuyButton(id); });
            if (Image* image = button->Get<Image>()) image->color = IsOffer(package) ? kOfferColor : restingColor;
        }
    }
}

void DonatePageManager::BuyButton(int packageID) {
    Tap();
    Requests::PaymentCreate(packageID, GetCurrency());
}

}  // namespace Wavebreak

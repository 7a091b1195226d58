#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "platform/Namespace.h"
#include "services/client/Records.h"

namespace Engine {
class Button;
class Image;
class Label;
}  // namespace Engine

namespace Wavebreak {

/// Chip packages for money: the backend prices them in the player's currency, and a purchase is paid on a
/// checkout page in the browser while the client waits for it. More packages than tiles fill the tiles there are.
class DonatePageManager : public Component {
public:
    /// Child 0 of a tile shows the chips; child 1 is its price button; child 2 its badge, shown for an offer.
    struct Tile {
        Ref<Label> chips;
        Ref<Button> button;
        Ref<Label> price;
        Ref<Object> badge;
    };

    Ref<Button> _closeButton, _promocodeButton, _toggleBtn;
    Ref<Object> _promocodeWindow, _menuWindow, _adsPageWindow;
    /// The view behind the page, shown while it is open.
    Ref<Object> _mainCamera;
    std::vector<Tile> tiles;
    /// The price buttons' own colour, which an offer changes.
    Color restingColor = kWhite;

    /// The currency the backend is asked for: roubles in Russia and Belarus, else euros.
    static std::string GetCurrency();
    /// What a tile's labels say for a package.
    static std::string ChipsText(const PackagesGetData& package);
    static std::string PriceText(const PackagesGetData& package);
    static bool IsOffer(const PackagesGetData& package);

    void FillBoard(const std::vector<PackagesGetData>& packages);
    void BuyButton(int packageID);

private:
    void OnCreate() override;
    void OnEnable() override;
};

}  // namespace Wavebreak

#pragma once

#include "engine/scene/Component.h"
#include "menus/cases/RouletteItem.h"
#include "menus/pages/PageHeader.h"

namespace Engine {
class Button;
class Image;
}  // namespace Engine

namespace Wavebreak {

/// The prize page, shown when a roulette has stopped: the prize's picture, what it is and how much.
class WinCasePageManager : public Component {
public:
    Ref<Image> image;
    Ref<Object> glow;
    Ref<Label> winText, countText;
    Ref<Button> _menuButton, _moneyBtn, _backButton;
    PageHeader header;
    Ref<Object> _purchasesWindow, _menuWindow;

    void Fill(const RouletteItem& item, CaseType type);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// The picture's own layout, which a stretched prize leaves and each hiding brings back.
    Vec2 restAnchorMin{}, restAnchorMax{}, restPosition{}, restSize{};
};

/// What the prize page says was won.
std::string WinText(const RouletteItem& item, CaseType type);

}  // namespace Wavebreak

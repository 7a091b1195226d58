/*
 * Draws the advert overlay and passes clicks on its close button to PlaceholderAdverts. OnCreate
 * builds the element tree once, hidden; OnUpdate then polls the advert state each frame to show or
 * hide the sheet and renew the countdown. The playing time itself is kept by PlaceholderAdverts
 * and only read here.
 */
#include "platform/standins/AdvertScreen.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/math/Color.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/widgets/Button.h"
#include "platform/standins/PlaceholderAdverts.h"

namespace Wavebreak {
namespace {

constexpr Color kSheet{0.05f, 0.06f, 0.12f, 0.96f};
constexpr Color kCloseColor{0.9f, 0.3f, 0.3f, 1};
constexpr Vec2 kCloseSize{120, 120};
constexpr Vec2 kCloseCorner{-90, -90};
constexpr float kTitleSize = 72;
constexpr float kCountdownSize = 48;

Object& Element(const char* name, Object& parent) {
    Object& element = parent.OwnerScene().CreateObject(name, &parent);
    element.Add<UiRect>();
    return element;
}

// The area's height is twice the font size, so a size of 72 gives 1200 by 144.
Label& Text(const char* name, Object& parent, const char* text, float size, Vec2 position) {
    Object& element = Element(name, parent);
    auto& area = *element.Get<UiRect>();
    area.size = {1200, size * 2};
    area.position = position;
    auto& label = element.Add<Label>();
    label.fontSize = size;
    label.SetText(text);
    return label;
}

}  // namespace

void AdvertScreen::OnCreate() {
    Scenes::KeepAcrossLoads(Owner().Root());
    Build();
}

void AdvertScreen::Build() {
    Owner().Require<Canvas>().sortOrder = kSortOrder;
    Object& shown = Element("AdvertSheet", Owner());
    shown.Get<UiRect>()->Stretch();
    auto& shade = shown.Add<Image>();
    shade.color = kSheet;
    // Catches the pointer, so that clicks on the sheet don't reach what lies beneath it.
    shade.blocksPointer = true;
    Text("AdvertTitle", shown, "Advert / Реклама", kTitleSize, {0, 80});
    countdown = &Text("AdvertCountdown", shown, "", kCountdownSize, {0, -40});

    Object& close = Element("AdvertCloseBtn", shown);
    auto& area = *close.Get<UiRect>();
    // Anchored to the sheet's (1, 1) corner, so the negative position shifts the button 90 units
    // inwards on both axes.
    area.SetAnchors({1, 1});
    area.size = kCloseSize;
    area.position = kCloseCorner;
    close.Add<Image>().color = kCloseColor;
    closeButton = &close.Add<Button>();
    // The pointer is read at the click, not while building, so `adverts` may still be set after
    // OnCreate.
    closeButton->onClick.AddListener([this] {
        if (adverts) adverts->Close();
    });
    Text("AdvertCloseCross", close, "X", kCountdownSize, {0, 0});
    sheet = &shown;
    shown.SetActive(false);
}

void AdvertScreen::OnUpdate() {
    if (!adverts) return;
    Object* shown = sheet.Get();
    if (!shown) return;
    shown->SetActive(adverts->Showing().has_value());
    if (Label* seconds = countdown.Get(); seconds && adverts->Showing()) {
        // Rounded up: 4.2 s left reads 5, and 0 appears only once the time has run out.
        seconds->SetText(fmt::format("{}", static_cast<int>(std::ceil(adverts->SecondsLeft()))));
    }
}

}  // namespace Wavebreak

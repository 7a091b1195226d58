// What the character and its weapons ask of the HUD: health, blood, the on-screen buttons, showing or hiding the
// panel, the flash and hit markers.
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/widgets/Button.h"
#include "kit/Helper.h"
#include "kit/controller/Controller.h"
#include "kit/hud/HitMarker.h"
#include "kit/hud/UIManager.h"
#include "kit/minimap/MinimapMath.h"

namespace Halvorn::Brask::Scripts {

void UIManager::SetHealthText(std::string_view text) {
    if (CharacterUI.Health) CharacterUI.Health->SetText(text);
}

void UIManager::SetHealthBar(float fill, Color color) {
    Image* bar = CharacterUI.HealthBar.Get();
    if (!bar) return;
    bar->color = color;
    bar->SetFillAmount(fill);
}

void UIManager::SetBlood(float alpha) {
    Image* blood = CharacterUI.bloodSplatter.Get();
    if (!blood) return;
    // Switches the overlay on even for an alpha of 0, where it is active but invisible; nothing
    // here switches it off again.
    if (!blood->Owner().ActiveSelf()) blood->Owner().SetActive(true);
    blood->color = Color{1, 1, 1, alpha};
}

// The two ways differ because an object shows only if its parents are active too: showing has to
// reach up the chain, while hiding needs the object alone.
void UIManager::ShowMobileButtons(bool show) {
    if (!UIButtonsMainObject) return;
    if (show) {
        Helper::EnableAllParents(*UIButtonsMainObject);
    } else {
        UIButtonsMainObject->SetActive(false);
    }
}

// A component that is not a `Controller` is ignored. The vehicle button is hidden after the
// binding, so that whatever the binding does to the buttons cannot leave it showing.
void UIManager::BindMobileButtons(Component& character) {
    auto* controller = dynamic_cast<Controller*>(&character);
    if (!controller) return;
    UIHelper::SetMobileButtons(*controller);
    // This system has no vehicles, so their button never shows.
    if (const Ref<Button>& vehicle = uiButtons[size_t(MobileButton::Vehicle)]) vehicle->Owner().SetActive(false);
}

void UIManager::DisableCharacterUI() {
    CharacterUI.DisableAll();
}

// Menus are closed first, then the panel is cleared and shown anew. `DisableAll` has to come
// before `ActivateAll`: the other way round the HUD would end hidden, and without the clearing,
// parts not meant to show, such as the minimap when `useMinimap` is off, could remain from before.
void UIManager::ActivateCharacterUI() {
    HideAllMultiplayerRoomUI();
    HideAllMultiplayerLobbyUI();
    HideAllSinglePlayerMenus();
    CharacterUI.Inventory.ActivateAll();
    CharacterUI.DisableAll();
    CharacterUI.ActivateAll(useMinimap);
}

void UIManager::HideAllSinglePlayerMenus() {
    SinglePlayerGame.SinglePlayerGamePause.DisableAll();
    SinglePlayerGame.SinglePlayerGameGameOver.DisableAll();
    gameOptions.DisableAll();
}

// The options menu is closed here as well as with the single-player menus, so either call alone is
// enough to close it.
void UIManager::HideAllMultiplayerLobbyUI() {
    multiplayerMenus.DisableLobby();
    gameOptions.DisableAll();
}

void UIManager::HideAllMultiplayerRoomUI() {
    multiplayerMenus.DisableRoom();
}

// Returns null without a mask or a picture, so callers must be ready for no blip. The new element
// starts under the mask, where the frame clips it.
Object* UIManager::NewBlip(Component& character, const std::shared_ptr<Texture>& picture, bool remote) {
    Image* mask = CharacterUI.mapMask.Get();
    if (!mask || !picture) return nullptr;
    Object& element = Helper::NewUIElement("Character Cursor", mask->GetTransform(), {0, 0}, {0, 0}, {1, 1, 1});
    Image& blip = element.Add<Image>();
    blip.Area().size = {UIHelper::Minimap::kBlipSize, UIHelper::Minimap::kBlipSize};
    blip.sprite = Sprite(picture);
    // Another player's own blip stays unseen on this screen.
    if (remote) blip.color.a = 0;
    UIHelper::MinimapImage record;
    record.controller = &character;
    record.image = &blip;
    // Listing the record is what lets `DisableAllBlips`, `EnableAllBlips` and `ResetMinimap` reach
    // the blip.
    allMinimapImages.push_back(record);
    return &element;
}

void UIManager::SetBlip(Transform& target, std::string_view mode, Object& blip) {
    // With no record there are no height arrows, and the blip's own `Image` is used; an object
    // without one passes null, which the other overload ignores.
    SetBlip(target, mode, nullptr, blip.Get<Image>());
}

void UIManager::SetBlipPicture(Object& blip, const std::shared_ptr<Texture>& picture) {
    Image* image = blip.Get<Image>();
    if (!image) return;
    // Restores full opacity along with the new picture, so a blip that `NewBlip` made unseen for a
    // remote player becomes visible through this call.
    image->color.a = 1;
    image->sprite = Sprite(picture);
}

void UIManager::ShowFlash() {
    Image* flash = CharacterUI.flashPlaceholder.Get();
    if (!flash) return;
    // The colour is reset on each flash, so one that comes while an earlier flash is partly faded
    // starts again at full strength.
    flash->color = Color{1, 1, 1, 1};
    Helper::EnableAllParents(flash->Owner());
}

// Searches the whole scene on each call and matches on the character's `UIManager` pointer, so a
// character tied to another HUD, or to none, gets no marker.
void UIManager::CreateHitMarker(Vec3 from) {
    for (Controller* character : Owner().OwnerScene().FindAllOf<Controller>(true))
        if (character->UIManager == this) CharacterHelper::CreateHitMarker(*character, nullptr, from);
}

}  // namespace Halvorn::Brask::Scripts

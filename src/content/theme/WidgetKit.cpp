/*
 * Creates the bare element, the outlined label and the clickable button that the widget builders
 * share, and the Caption that marks a translation key. NewElement comes first, since the label and
 * button helpers add their components to an object that exists already.
 */
#include "content/theme/WidgetKit.h"

#include "content/theme/Pictures.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/widgets/Button.h"
#include "services/sound/UiSoundManager.h"
#include "services/text/LocalizedText.h"

namespace Wavebreak::WidgetKit {

Object& NewElement(Object& parent, std::string name, Vec2 size) {
    Object& element = parent.OwnerScene().CreateObject(std::move(name), &parent);
    element.Add<UiRect>().size = size;
    return element;
}

Label& AddLabel(Object& element, const Caption& caption, float fontSize) {
    Label& label = element.Add<Label>();
    label.fontSize = fontSize;
    label.inlineSprites = {Pictures::Chip()};
    Outline& outline = element.Add<Outline>();
    outline.color = Palette::kInk;
    outline.width = kOutlineWidth;
    if (caption.isKey) {
        element.Add<LocalizedText>()._localizationKey = caption.text;
        label.SetText(caption.text);
    } else {
        label.SetText(caption.text);
    }
    return label;
}

Button& AddButton(Object& element) {
    Button& button = element.Add<Button>();
    button.bounce = kButtonBounce;
    button.colors = {kWhite, kWhite.Shaded(1.08f), kWhite.Shaded(0.8f), Color{0.55f, 0.58f, 0.64f, 1}};
    // The manager is looked up at each click, so a button may be built before it exists; while
    // there is none, the tap is silent.
    button.onClick.AddListener([] {
        if (UiSoundManager::Instance) UiSoundManager::Instance->PlayTapSound();
    });
    return button;
}

}  // namespace Wavebreak::WidgetKit

namespace Wavebreak {

// Only sets the flag, which AddLabel acts on later. A plain string converts to a Caption without
// it and counts as fixed text.
Caption Tr(std::string key) {
    Caption caption(std::move(key));
    caption.isKey = true;
    return caption;
}

}  // namespace Wavebreak

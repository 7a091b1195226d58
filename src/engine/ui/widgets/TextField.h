#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Label.h"
#include "engine/ui/widgets/Control.h"

namespace Engine {

/// One line of typed text. It takes the keyboard while selected: typing goes in at the caret, which the arrow keys,
/// Home and End move, and Backspace and Delete remove a whole character on either side of it.
class TextField : public Control {
public:
    Event<> onChanged;
    /// Return was pressed.
    Event<> onSubmit;
    /// Shows the text, never as markup; its colour is the text's.
    Ref<Label> label;
    /// Optional: shown while the field is empty and not selected.
    Ref<Object> placeholder;
    /// Optional: a sibling of the label that blinks after the text.
    Ref<UiRect> caret;
    /// In characters; limits typing only.
    int maxCharacters = 32;

    const std::string& Text() const;
    /// Puts the caret at the end; fires no event.
    void SetText(std::string_view text);
    /// In bytes from the start of the text, always at the start of a character.
    size_t CaretIndex() const { return caretIndex; }

    /// UTF-8 text typed while selected; what does not fit is dropped, line breaks with it.
    void Type(std::string_view typed);
    /// "Backspace", "Delete", "Return", "Left", "Right", "Home" or "End"; others are ignored.
    void PressKey(std::string_view name);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void Replace(std::string_view text, size_t newCaret);
    void PlaceCaret();

    size_t caretIndex = 0;
    float blinkClock = 0;
};

}  // namespace Engine

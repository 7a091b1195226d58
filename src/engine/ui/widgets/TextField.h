#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Label.h"
#include "engine/ui/widgets/Control.h"

namespace Engine {

/// One line of typed text. It takes the keyboard while selected; typing adds at the end and Backspace removes there.
class TextField : public Control {
public:
    Event<> onChanged;
    /// Enter was pressed.
    Event<> onSubmit;
    /// Shows the text, never as markup; its colour is the text's.
    Ref<Label> label;
    /// Optional: shown while the field is empty and not selected.
    Ref<Object> placeholder;
    /// Optional: a sibling of the label that blinks after the text.
    Ref<UiRect> caret;
    /// Limits typing only.
    int maxCharacters = 32;

    const std::string& Text() const { return label->Text(); }
    void SetText(std::string_view text);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void ReadKeys();
    void Append(std::string_view typed);
    void RemoveLastCharacter();
    void PlaceCaret();
};

}  // namespace Engine

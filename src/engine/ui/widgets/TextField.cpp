/*
 * Edits the text held by the label; the field itself adds just a caret position in bytes and a
 * blink clock. Type and PressKey build a changed copy and hand it to Replace, which stores it,
 * moves the caret and notifies. OnUpdate decides whether the placeholder and the caret show, and
 * places the caret from the label's glyph layout.
 */
#include "engine/ui/widgets/TextField.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/ui/text/RichText.h"

namespace Engine {
namespace {

/// The caret shows for half of each period.
constexpr float kBlinkSeconds = 1.0f;

// In UTF-8 the bytes after a character's first have the form 10xxxxxx.
bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Steps back over continuation bytes: from index 3, just after a three-byte character that starts
// the text, it returns 0.
size_t PreviousCharacter(const std::string& text, size_t index) {
    if (index == 0) return 0;
    do --index;
    while (index > 0 && IsContinuation(text[index]));
    return index;
}

size_t NextCharacter(const std::string& text, size_t index) {
    if (index >= text.size()) return text.size();
    do ++index;
    while (index < text.size() && IsContinuation(text[index]));
    return index;
}

int CountCharacters(std::string_view text) {
    int count = 0;
    while (!text.empty()) {
        TakeCharacter(text);
        ++count;
    }
    return count;
}

// Text returns a reference, so the case without a label needs a string that outlives the call.
const std::string kNoText;

}  // namespace

const std::string& TextField::Text() const {
    return label ? label->Text() : kNoText;
}

void TextField::OnCreate() {
    Control::OnCreate();
    if (label) label->markup = false;
    caretIndex = Text().size();
}

void TextField::SetText(std::string_view text) {
    if (label) label->SetText(text);
    caretIndex = Text().size();
}

void TextField::Replace(std::string_view text, size_t newCaret) {
    if (!label) return;
    // Compared before SetText overwrites the old text.
    const bool changed = text != label->Text();
    label->SetText(text);
    caretIndex = std::min(newCaret, Text().size());
    blinkClock = 0;
    if (changed) onChanged.Invoke();
}

void TextField::Type(std::string_view typed) {
    std::string text = Text();
    // Counted in characters, not bytes: with 30 of 32 used, two more go in however many bytes they
    // take. A longer text from SetText makes this negative, and then nothing is accepted.
    int room = maxCharacters - CountCharacters(text);
    std::string accepted;
    while (!typed.empty() && room > 0) {
        std::string_view rest = typed;
        const char32_t code = TakeCharacter(rest);
        // Rejected characters are skipped without using up room.
        if (code >= ' ' && code != 0x7F && code != 0xFFFD) {
            accepted.append(typed.substr(0, typed.size() - rest.size()));
            --room;
        }
        typed = rest;
    }
    if (accepted.empty()) return;
    const size_t at = std::min(caretIndex, text.size());
    text.insert(at, accepted);
    Replace(text, at + accepted.size());
}

void TextField::PressKey(std::string_view name) {
    const std::string& text = Text();
    if (name == "Return" || name == "Enter") {
        onSubmit.Invoke();
    } else if (name == "Backspace" && caretIndex > 0) {
        const size_t from = PreviousCharacter(text, caretIndex);
        // The edit is made on a copy, so Replace can still compare it with the label's text.
        Replace(std::string(text).erase(from, caretIndex - from), from);
    } else if (name == "Delete" && caretIndex < text.size()) {
        const size_t to = NextCharacter(text, caretIndex);
        Replace(std::string(text).erase(caretIndex, to - caretIndex), caretIndex);
    } else if (name == "Left") {
        caretIndex = PreviousCharacter(text, caretIndex);
    } else if (name == "Right") {
        caretIndex = NextCharacter(text, caretIndex);
    } else if (name == "Home") {
        caretIndex = 0;
    } else if (name == "End") {
        caretIndex = text.size();
    }
    // Starts the blink period over, so the caret is visible right after a key.
    blinkClock = 0;
}

void TextField::OnUpdate() {
    const bool selected = IsSelected();
    if (Object* hint = placeholder.Get()) hint->SetActive(Text().empty() && !selected);
    blinkClock = selected ? blinkClock + Time::UnscaledDeltaTime() : 0;
    if (UiRect* mark = caret.Get()) {
        // At a clock of 1.2 the remainder is 0.2 and the caret shows; at 1.7 it is hidden.
        mark->Owner().SetActive(selected && std::fmod(blinkClock, kBlinkSeconds) < kBlinkSeconds / 2);
        if (selected) PlaceCaret();
    }
}

/// Beside the character after the caret, or after the last one, in the label's parent's units.
void TextField::PlaceCaret() {
    Label* text = label.Get();
    UiRect* mark = caret.Get();
    if (!text || !mark) return;
    UiRect& box = text->Area();
    const Rect rect = box.LocalRect();
    const TextLayout& layout = text->LayoutIn(rect.Size());
    // Characters before the caret; markup is off, so each character is one glyph.
    const size_t before = static_cast<size_t>(CountCharacters(std::string_view(Text()).substr(0, caretIndex)));
    auto glyphs = layout.Glyphs();
    // With no glyph to follow, the caret goes to the point the alignment gives for an empty line.
    float x = rect.Size().x * text->alignment.x;
    if (before < glyphs.size())
        x = glyphs[before].pen.x;
    else if (!glyphs.empty())
        x = glyphs.back().pen.x + glyphs.back().advance;
    const Vec2 corner = box.LocalPosition() + rect.min;
    // Only x follows the text; y is written back unchanged.
    mark->SetLocalPosition({corner.x + x, mark->LocalPosition().y});
}

}  // namespace Engine

/*
 * Edits a line of UTF-8 text at a byte cursor. Between `BeginEdit` and `EndEdit`, `OnUpdate`
 * passes text events to `Type` and keys to `PressKey`, which change the text through `Insert` and
 * `Erase`. What the input method is composing stays in `m_composition` and is only displayed at
 * the cursor until it is committed. `Show` must follow a change to bring the label and the caret
 * up to date.
 */
#include "engine/ui/TextField.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerRouter.h"

namespace Engine {
namespace {

constexpr double kBlinkPeriod = 1;

// Line breaks and tabs are among these, so the text stays one line.
bool IsUnprintable(char32_t a_character) {
    return a_character < U' ' || (a_character >= 0x7F && a_character <= 0x9F) || a_character == kReplacementCharacter;
}

// In UTF-8 the bytes that continue a character have the form 10xxxxxx. The end of the text counts
// as a beginning, so the cursor may stand there.
bool BeginsCharacter(const std::string& a_text, std::size_t a_byte) {
    return a_byte >= a_text.size() || (a_text[a_byte] & 0xC0) != 0x80;
}

// Steps back at least one byte, then on over continuing bytes: from behind a character of three
// bytes it goes 3, 2, 1, 0. At 0 it stays.
std::size_t PreviousCharacter(const std::string& a_text, std::size_t a_byte) {
    while (a_byte > 0 && !BeginsCharacter(a_text, --a_byte)) continue;
    return a_byte;
}

std::size_t NextCharacter(const std::string& a_text, std::size_t a_byte) {
    while (a_byte < a_text.size() && !BeginsCharacter(a_text, ++a_byte)) continue;
    return a_byte;
}

}  // namespace

ENGINE_COMPONENT(TextField);

void TextField::SetText(std::string_view a_text) {
    const std::string text{a_text};  // It may be a view of the present one.
    m_composition.clear();
    // Emptying the text first gives `Insert` the whole length limit and puts the cursor at 0.
    Erase(0, m_text.size());
    Insert(text);
    Show();
}

void TextField::Describe(Fields& a_fields) {
    a_fields.Required("label", m_label);
    a_fields.Optional("caret", m_caret);
    a_fields.Optional("text", m_text);
    a_fields.Optional("maxLength", m_maxLength);
}

void TextField::OnEnable() {
    // The text from the fields has not passed `Insert` yet, which filters and cuts it.
    SetText(m_text);
}

void TextField::OnDisable() {
    EndEdit();
}

void TextField::OnUpdate() {
    if (!m_editing) return;
    const Ref<TextField> self = this;  // Whoever hears of the end of the edit may destroy the field.
    for (const InputEvent& event : Input::OtherEvents()) {
        if (const auto* text = std::get_if<TextEvent>(&event)) Type(*text);
        if (const auto* key = std::get_if<KeyEvent>(&event)) PressKey(key->key);
        // `self` must be asked before `m_editing`, which is gone with a destroyed field. Once the
        // edit has ended, the remaining events of the frame are not for this field.
        if (!self || !m_editing) return;
    }
    PlaceCaret();
    const std::optional<Touch> touch = Input::FirstTouch();
    // A press on the field itself keeps the edit. `PointerRouter::Pressed` speaks of this touch
    // only once `Dispatch` has run in the frame.
    if (touch && touch->phase == ETouchPhase::Began && PointerRouter::Pressed() != &Object()) EndEdit();
}

void TextField::OnPointerClick(const PointerEvent&) {
    // A tap during an edit changes nothing, so the text that Escape restores remains the one from
    // before the edit.
    if (!m_editing && GroupsAllowInteraction()) BeginEdit();
}

void TextField::BeginEdit() {
    m_editing = true;
    m_textBeforeEdit = m_text;
    m_cursor = m_text.size();
    const View view = Camera::MainView();
    const Rect place = Object().WorldRect();
    CurrentPlatform().SetTextInput(Rect{view.ToScreen(place.min), view.ToScreen(place.max)});
    Show();
}

void TextField::EndEdit() {
    if (!m_editing) return;
    // Cleared before the event is raised, so that a listener who disables the field does not end
    // the edit twice.
    m_editing = false;
    CurrentPlatform().SetTextInput(std::nullopt);
    // Korean keeps its last syllable in the composition, where the player sees it as typed.
    Insert(std::exchange(m_composition, {}));
    Show();
    // Listeners get a copy, which stays valid if they set a new text or destroy the field. Nothing
    // may touch the field after this call.
    e_onEndEdit.Raise(std::string{m_text});
}

void TextField::Type(const TextEvent& a_event) {
    // Each composing event replaces the one before it. Committed text clears the composition and
    // goes into the text itself.
    m_composition = a_event.composing ? a_event.text : "";
    if (!a_event.composing) Insert(a_event.text);
    Show();
}

void TextField::PressKey(EKey a_key) {
    if (!m_composition.empty()) return;  // The keys belong to the input method.
    switch (a_key) {
        case EKey::Backspace: Erase(PreviousCharacter(m_text, m_cursor), m_cursor); break;
        case EKey::Delete: Erase(m_cursor, NextCharacter(m_text, m_cursor)); break;
        case EKey::Left: m_cursor = PreviousCharacter(m_text, m_cursor); break;
        case EKey::Right: m_cursor = NextCharacter(m_text, m_cursor); break;
        case EKey::Home: m_cursor = 0; break;
        case EKey::End: m_cursor = m_text.size(); break;
        // The old text is restored first, so that the listeners of `EndEdit` receive it.
        case EKey::Escape: SetText(m_textBeforeEdit); [[fallthrough]];
        // Returns without `Show`, since a listener may have destroyed the field.
        case EKey::Enter: return EndEdit();
    }
    Show();
}

void TextField::Insert(std::string_view a_text) {
    std::u32string characters = DecodeUtf8(a_text);
    std::erase_if(characters, IsUnprintable);
    if (m_maxLength > 0) {
        // The limit counts characters, not bytes: with a limit of 5, a text of two characters in
        // three bytes leaves room for 3. What does not fit is cut from the end of the insertion.
        const auto room = std::max<std::ptrdiff_t>(0, m_maxLength - std::ssize(DecodeUtf8(m_text)));
        characters.resize(std::min(std::ssize(characters), room));
    }
    const std::string bytes = EncodeUtf8(characters);
    m_text.insert(m_cursor, bytes);
    m_cursor += bytes.size();
}

void TextField::Erase(std::size_t a_from, std::size_t a_to) {
    m_text.erase(a_from, a_to - a_from);
    // This suits both keys: Backspace pulls the cursor back to the start of the gap, and Delete
    // finds it there already. At either end of the text the range is empty.
    m_cursor = a_from;
}

void TextField::Show() {
    if (!m_label) return;
    // Typed markup shall appear as it was typed.
    m_label->SetRichText(false);
    m_label->SetText(std::string{m_text}.insert(m_cursor, m_composition));
    // Restarting the blink keeps the caret visible right after each input.
    m_blinkStart = Time::Now(EClock::Real);
    PlaceCaret();
}

void TextField::PlaceCaret() {
    if (!m_caret) return;
    // Lit in the first half of each period.
    const bool lit = std::fmod(Time::Now(EClock::Real) - m_blinkStart, kBlinkPeriod) < kBlinkPeriod / 2;
    m_caret->SetActive(m_editing && lit);
    if (!m_editing) return;
    Vec3 position = m_caret->LocalPosition();
    // The label shows the composition too, so the caret stands behind it.
    position.x = m_label->CaretOffset(m_cursor + m_composition.size());
    m_caret->SetLocalPosition(position);
}

}  // namespace Engine

#pragma once

#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/platform/InputEvent.h"
#include "engine/ui/Button.h"

namespace Engine {

class Label;

/// One line of plain text that the player edits after a tap on its rectangle.
///
/// Fields: `label` (shows the text), `caret` (a thin child of the label, which is moved and blinks), `text`,
/// `maxLength` (in characters; no limit when not given).
class TextField final : public Control, public PointerHandler {
public:
    /// Without what the input method is still composing.
    const std::string& Text() const { return m_text; }
    /// Cut to the length limit. It raises no event.
    void SetText(std::string_view a_text);

    float MinimumTouchSize() const override { return FingerSize(); }
    void Describe(Fields& a_fields) override;

    /// On Enter, on Escape (which first takes the changes back), on a press elsewhere and when it is disabled.
    Event<const std::string&> e_onEndEdit;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnPointerClick(const PointerEvent& a_event) override;

    void BeginEdit();
    void EndEdit();
    void Type(const TextEvent& a_event);
    void PressKey(EKey a_key);
    void Insert(std::string_view a_text);
    void Erase(std::size_t a_from, std::size_t a_to);
    void Show();
    void PlaceCaret();

    Ref<Label> m_label;
    Ref<SceneObject> m_caret;
    int m_maxLength = 0;
    std::string m_text;
    std::string m_textBeforeEdit;
    std::string m_composition;
    std::size_t m_cursor = 0;  ///< A byte of the text at which a character begins, or its end.
    double m_blinkStart = 0;
    bool m_editing = false;
};

}  // namespace Engine

/*
 * Takes the label's initial text as an id, remembers it and shows its translation. UpdateText
 * looks the remembered id up again, while SetText replaces both the id and the shown text.
 */
#include "toolkit/Scripts/General/Locale/LocaleText.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Label.h"
#include "toolkit/Scripts/General/Locale/Locale.h"

namespace Tavrik {

using namespace Engine;

ENGINE_COMPONENT(LocaleText);

void LocaleText::UpdateText(const Locale& a_locale) {
    ShowText(a_locale.Get(m_sid));
}

void LocaleText::SetText(std::string a_newText, std::string a_sid) {
    m_sid = std::move(a_sid);
    m_initialized = true;
    ShowText(std::move(a_newText));
}

void LocaleText::Describe(Fields& a_fields) {
    a_fields.Optional("checkForNewLine", checkForNewLine);
}

void LocaleText::OnStart() {
    // After SetText the label's content is no longer taken for an id.
    if (m_initialized || !Locale::Get()) return;
    m_label = Object().Get<Label>();
    if (!m_label) return;
    // The id must be saved before ShowText overwrites it in the label.
    m_sid = m_label->Text();
    ShowText(Locale::GetText(m_sid));
}

void LocaleText::ShowText(std::string a_text) {
    if (!m_label) return;
    constexpr std::string_view kLineBreak = "\\N";
    if (checkForNewLine) {
        // The search resumes at the new line break, which is shorter than the marker and cannot
        // match it again.
        for (auto at = a_text.find(kLineBreak); at != std::string::npos; at = a_text.find(kLineBreak, at)) {
            a_text.replace(at, kLineBreak.size(), "\n");
        }
    }
    m_label->SetText(a_text);
}

}  // namespace Tavrik

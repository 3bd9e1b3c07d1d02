#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Engine {
class Label;
}

namespace Tavrik {

class Locale;

/// Replaces the id that stands in its object's label with the text in the player's language.
class LocaleText : public Engine::Component {
public:
    virtual void UpdateText(const Locale& a_locale);
    virtual void SetText(std::string a_newText, std::string a_sid);

    void Describe(Engine::Fields& a_fields) override;

    bool checkForNewLine = false;  ///< Whether a backslash and a capital N are a line break.

protected:
    void OnStart() override;

private:
    void ShowText(std::string a_text);

    std::string m_sid;
    Engine::Ref<Engine::Label> m_label;
    bool m_initialized = false;
};

}  // namespace Tavrik

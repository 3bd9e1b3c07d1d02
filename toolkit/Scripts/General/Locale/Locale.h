#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "toolkit/Scripts/General/Constants.h"
#include "toolkit/Scripts/General/Locale/LocaleData.h"

namespace Tavrik {

/// The texts in the player's language, by their "SID_" ids.
class Locale final : public Engine::Component {
public:
    /// Null until an initialisation has ended.
    static Locale* Get();
    /// The id itself until then.
    static std::string GetText(std::string_view a_sid);
    /// Stores the choice, and loads nothing.
    static void SetLanguage(Constants::ELang a_lang);
    /// From an ISO 639 code; English for a language without texts.
    static Constants::ELang SystemLanguageToStr(std::string_view a_deviceLanguage);

    /// `NONE` is the device's language. The callback always comes, on a later frame: true when a file has loaded.
    void Init(std::function<void(bool)> a_resultCallback, Constants::ELang a_lang = Constants::ELang::NONE);
    /// Nothing changes when the language's file does not load.
    void ChangeLanguage(Constants::ELang a_newLanguage);
    Constants::ELang CurrentLanguage() const { return m_currentLanguage; }

    /// The text of the trimmed id, or that id when it has none.
    std::string Get(std::string_view a_sid) const;
    void SetTimePostfixes() const;

    Engine::Event<> e_onLanguageChangedEvent;

private:
    Engine::Task<> Initialize(std::function<void(bool)> a_resultCallback);
    Engine::Task<> Change(Constants::ELang a_lang);
    Engine::Task<bool> Load(Constants::ELang a_lang);
    void BuildTable(const LocaleData& a_file);

    std::map<std::string, std::string, std::less<>> m_currentLocaleTable;
    Constants::ELang m_currentLanguage = Constants::ELang::NONE;
};

}  // namespace Tavrik

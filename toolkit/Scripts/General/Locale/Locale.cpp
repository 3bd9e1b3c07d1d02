/*
 * Loads one language file at a time into a table of texts and answers lookups from it. Init stores
 * the wanted language, and its routine reads that back, loads the file and registers this instance
 * for the static calls. A later change goes through the same loading step, then stores the
 * language and raises the event. Loading replaces the table and the current language only after
 * the file's language code has been accepted.
 */
#include "toolkit/Scripts/General/Locale/Locale.h"

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/platform/Device.h"
#include "toolkit/Scripts/General/Persistence.h"
#include "toolkit/Scripts/Utils/Helpers/Texts.h"
#include "toolkit/Scripts/Utils/SaveLoadData.h"
#include "toolkit/Scripts/Utils/TimerFormat.h"

namespace Tavrik {

using namespace Engine;
using Constants::ELang;

namespace {

struct Initialized {
    Ref<Locale> instance;
};

// NONE is a name of the enum but no language, so it counts as unknown, like a code that matches
// nothing.
std::optional<ELang> LanguageOfCode(std::string_view a_code) {
    const std::optional<ELang> lang = EnumFromName<ELang>(a_code);
    return lang == ELang::NONE ? std::nullopt : lang;
}

}  // namespace

ENGINE_COMPONENT(Locale);

Locale* Locale::Get() {
    return PerRun<Initialized>().instance.Get();
}

std::string Locale::GetText(std::string_view a_sid) {
    const Locale* locale = Get();
    return locale ? locale->Get(a_sid) : std::string{a_sid};
}

void Locale::SetLanguage(ELang a_lang) {
    if (a_lang == ELang::NONE) {
        Log::Error("Unable to set language: {}", EnumName(a_lang));
        return;
    }
    Persistence::SetELang(a_lang);
    // Only the registered instance is updated, and its table still holds the previous language's
    // texts.
    if (Locale* locale = Get()) locale->m_currentLanguage = a_lang;
}

ELang Locale::SystemLanguageToStr(std::string_view a_deviceLanguage) {
    // Keeps the part before the first separator and raises it to capitals, as the enum's names are
    // written: "en_US" becomes "EN". A code without a separator is taken whole.
    std::string code{a_deviceLanguage.substr(0, a_deviceLanguage.find_first_of("-_"))};
    for (char& letter : code) {
        if (letter >= 'a' && letter <= 'z') letter += 'A' - 'a';
    }
    return LanguageOfCode(code).value_or(ELang::EN);
}

void Locale::Init(std::function<void(bool)> a_resultCallback, ELang a_lang) {
    // The choice must be stored before the routine starts, because Initialize reads it from
    // Persistence.
    SetLanguage(a_lang == ELang::NONE ? SystemLanguageToStr(Device::Language()) : a_lang);
    StartRoutine(Initialize(std::move(a_resultCallback)));
}

void Locale::ChangeLanguage(ELang a_newLanguage) {
    StartRoutine(Change(a_newLanguage));
}

std::string Locale::Get(std::string_view a_sid) const {
    const std::string_view sid = Utils::Trim(a_sid);
    const auto found = m_currentLocaleTable.find(sid);
    return found != m_currentLocaleTable.end() ? found->second : std::string{sid};
}

void Locale::SetTimePostfixes() const {
    TimerFormat::SetTimePostfixes(Utils::Split(Get("SID_TIME_FORMAT"), ','));
}

Task<> Locale::Initialize(std::function<void(bool)> a_resultCallback) {
    const ELang wanted = m_currentLanguage = Persistence::ELang();
    bool loaded = co_await Load(wanted);
    // English is tried once as a fallback, unless it was the language that has just failed.
    if (!loaded && wanted != ELang::EN) {
        Log::Error("Can't load locale {}. Try to load English", EnumName(wanted));
        loaded = co_await Load(ELang::EN);
    }
    // Registered even when both loads failed; lookups then answer with the ids, and the callback
    // gets false.
    PerRun<Initialized>().instance = this;
    SetTimePostfixes();
    if (a_resultCallback) a_resultCallback(loaded);
}

Task<> Locale::Change(ELang a_lang) {
    if (!co_await Load(a_lang)) co_return;
    Persistence::SetELang(m_currentLanguage);
    SetTimePostfixes();
    // Raised last, so that listeners already find the new texts, language and time postfixes.
    e_onLanguageChangedEvent.Raise();
}

Task<bool> Locale::Load(ELang a_lang) {
    // Waiting a frame first means that no caller gets its result within the call that started the
    // routine.
    co_await NextFrame();
    const auto file = SaveLoadData::LoadObjectFromJSONRes<LocaleData>(fmt::format("Locale_{}", EnumName(a_lang)));
    if (file && file->langCode.empty()) co_return false;
    const std::optional<ELang> lang = file ? LanguageOfCode(file->langCode) : std::nullopt;
    if (!lang) {
        Log::Error("[ERROR] Can't load Language Data with Lang = {}", EnumName(a_lang));
        co_return false;
    }
    BuildTable(*file);
    // The language comes from the code inside the file, not from the one asked for.
    m_currentLanguage = *lang;
    co_return true;
}

void Locale::BuildTable(const LocaleData& a_file) {
    // A file without entries leaves the earlier texts in place.
    if (a_file.data.empty()) return;
    m_currentLocaleTable.clear();
    for (const std::optional<LocaleEntry>& entry : a_file.data) {
        // Empty slots and entries without an id are skipped, and the first of two equal ids wins.
        if (entry && !entry->sid.empty()) m_currentLocaleTable.emplace(entry->sid, entry->localeString);
    }
}

}  // namespace Tavrik

/*
 * Checks the loading of language files, the lookup of texts, the stored choice of language and the
 * wording of durations. The fixture writes an English and a German file and keeps one Locale. A
 * test names the device language, runs Init and steps the engine so that the callback can come,
 * then reads texts and the stored language.
 */
#include "engine/ui/Label.h"
#include "tests/toolkit/ToolkitTest.h"
#include "toolkit/Scripts/General/Locale/Locale.h"
#include "toolkit/Scripts/General/Persistence.h"
#include "toolkit/Scripts/Utils/TimerFormat.h"

namespace Tavrik {
namespace {

using namespace Engine;

using Constants::ELang;

class LocaleTest : public ToolkitTest {
protected:
    // The Locale member is built before this body runs, which works because the files are first
    // needed by Init. In the English list the null is passed over, and a repeated id keeps its
    // first text.
    LocaleTest() {
        WriteLanguage("EN", R"({"langCode": "EN", "data": [
            {"sid": "SID_PLAY", "localeString": "Play"}, null, {"sid": "", "localeString": "Nameless"},
            {"sid": "SID_PLAY", "localeString": "Second"}, {"sid": "SID_TWO", "localeString": "One\\NTwo"}]})");
        // There is no SID_TWO here, so looking it up tells German from English.
        WriteLanguage("DE", R"({"langCode": "DE", "data": [
            {"sid": "SID_PLAY", "localeString": "Spielen"}, {"sid": "SID_TIME_FORMAT", "localeString": "T, Std,M,S"}]})");
    }

    void WriteLanguage(std::string_view a_code, std::string_view a_json) {
        m_engine.WriteAsset(fmt::format("Resources/Locale_{}.json", a_code), a_json);
    }

    /// What the callback was told, if it came.
    std::optional<bool> InitOnDevice(std::string a_language) {
        // Set before Init, which goes by it. The result stays empty if the callback has not come
        // within 0.1 seconds.
        m_engine.Platform().SetLanguage(std::move(a_language));
        std::optional<bool> loaded;
        m_locale.Init([&](bool a_loaded) { loaded = a_loaded; });
        m_engine.Advance(0.1);
        return loaded;
    }

    Locale& m_locale = Build<Locale>(R"({"Locale": {}})");
};

TEST_F(LocaleTest, TextsAreLookedUpTrimmedOnceTheLanguageHasLoaded) {
    // Before a load the text comes back untouched; afterwards a missing id comes back trimmed.
    EXPECT_EQ(Locale::GetText(" SID_PLAY "), " SID_PLAY ");
    EXPECT_EQ(InitOnDevice("uk"), true);
    EXPECT_EQ(Locale::GetText(" SID_PLAY\n"), "Play");
    EXPECT_EQ(Locale::GetText(" SID_MISSING "), "SID_MISSING");
    EXPECT_EQ(Locale::GetText(""), "");
    EXPECT_EQ(TimerFormat::ShortTime_ZeroesFree(3725), "1h 2m");
}

TEST_F(LocaleTest, TheDeviceLanguageReplacesAStoredOneAndBringsItsTimeUnits) {
    Persistence::SetELang(ELang::EN);
    InitOnDevice("de");
    EXPECT_EQ(Persistence::ELang(), ELang::DE);
    EXPECT_EQ(Locale::GetText("SID_PLAY"), "Spielen");
    // The units come from SID_TIME_FORMAT, with the space before Std kept. 3725 seconds are 1
    // hour, 2 minutes and 5 seconds, of which the two largest show.
    EXPECT_EQ(TimerFormat::ShortTime_ZeroesFree(3725), "1 Std 2M");
    EXPECT_EQ(Locale::SystemLanguageToStr("zh-TW"), ELang::ZH);
    EXPECT_EQ(Locale::SystemLanguageToStr("none"), ELang::EN);
}

TEST_F(LocaleTest, AMissingLanguageFallsBackToEnglishButStaysTheStoredChoice) {
    // True because the English fallback has loaded.
    EXPECT_EQ(InitOnDevice("ja"), true);
    EXPECT_THAT(TakeErrors(), ElementsAre("[ERROR] Can't load Language Data with Lang = JA",
                                          "Can't load locale JA. Try to load English"));
    EXPECT_EQ(m_locale.CurrentLanguage(), ELang::EN);
    EXPECT_EQ(Persistence::ELang(), ELang::JA);
}

TEST_F(LocaleTest, ABrokenFileCountsAsNotLoadedAndTheCallbackStillComes) {
    // The first text breaks off; the second is sound JSON but names another language than its
    // path.
    for (const char* broken : {R"({"langCode": "EN", "data": [)", R"({"langCode": "XX", "data": []})"}) {
        WriteLanguage("EN", broken);
        EXPECT_EQ(InitOnDevice("en"), false);
        EXPECT_THAT(TakeErrors(), testing::Contains("[ERROR] Can't load Language Data with Lang = EN"));
        EXPECT_EQ(Locale::GetText(" SID_PLAY"), "SID_PLAY");
    }
}

TEST_F(LocaleTest, AChangeOfLanguageHappensWhollyOrNotAtAll) {
    InitOnDevice("en");
    int changes = 0;
    m_locale.e_onLanguageChangedEvent.Subscribe(m_listener, [&] { ++changes; });
    // French has no file, so its change is refused with one error and German stays in use: a
    // fallback to English would give SID_TWO a text.
    for (const ELang lang : {ELang::DE, ELang::FR}) {
        m_locale.ChangeLanguage(lang);
        m_engine.Advance(0.1);
        EXPECT_EQ(changes, 1);
        EXPECT_EQ(Persistence::ELang(), ELang::DE);
        EXPECT_EQ(Locale::GetText("SID_TWO"), "SID_TWO");
    }
    EXPECT_THAT(TakeErrors(), SizeIs(1));
}

TEST_F(LocaleTest, ALabelShowsItsTextOnlyIfItStartsAfterTheLanguageHasLoaded) {
    const char* json = R"({"Label": {"text": "SID_TWO"}, "LocaleText": {"checkForNewLine": true}})";
    const auto& early = Build<Label>(json);
    // The early label starts in this step, while no language is loaded, and is not updated later.
    m_engine.Step();
    InitOnDevice("en");
    const auto& late = Build<Label>(json);
    m_engine.Step();
    EXPECT_EQ(early.Text(), "SID_TWO");
    // With checkForNewLine the backslash and N in the file become a line break.
    EXPECT_EQ(late.Text(), "One\nTwo");
}

TEST_F(LocaleTest, DurationsShowTheirLargestUnits) {
    using namespace TimerFormat;
    // 59.9996 is within half a millisecond of 60 and becomes a minute, while 3599.9 is cut to
    // 59:59. 86401 is a day and a second. For -65 both the minutes and the seconds bear the sign.
    const std::pair<double, const char*> cases[] = {
        {0, "00:00|0m 0s|00m 00s|00h 00m 00s|0s"},
        {59.9996, "01:00|1m 0s|01m 00s|00h 01m 00s|1m"},
        {3599.9, "59:59|59m 59s|59m 59s|00h 59m 59s|59m"},
        {3725, "01:02:05|1h 2m|01h 02m|01h 02m 05s|1h"},
        {86401, "01:00:00:01|1d 0h|01d 00h|01d 00h 00m 01s|1d"},
        {-65, "-01:-05|-1m -5s|-01m -05s|00h -01m -05s|-1m"},
    };
    for (const auto& [time, texts] : cases) {
        EXPECT_EQ(fmt::format("{}|{}|{}|{}|{}", TimeWithoutLocale(time), ShortTime_ZeroesFree(time), ShortTime(time),
                              LongTime(time), OneDigitTime(time)),
                  texts);
    }
}

}  // namespace
}  // namespace Tavrik

#include <map>
#include <regex>

#include "engine/assets/Assets.h"
#include "engine/text/Label.h"
#include "tests/game/GameTest.h"
#include "tests/game/ProjectFiles.h"
#include "tests/harness/ScreenTour.h"
#include "toolkit/Scripts/General/Locale/Locale.h"
#include "toolkit/Scripts/General/Locale/LocaleText.h"
#include "toolkit/Scripts/Utils/SaveLoadData.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Quelbor;
using namespace Tavrik;
using Tavrik::Constants::ELang;

using Texts = std::map<std::string, std::string>;
using Keys = std::set<std::string>;

/// In canvas units: 9 dp on a phone.
constexpr float kReadableSize = 27;

std::vector<std::string> AllLanguages() {
    std::vector<std::string> codes;
    for (int language = static_cast<int>(ELang::EN); !EnumName(ELang{language}).empty(); ++language) {
        codes.emplace_back(EnumName(ELang{language}));
    }
    return codes;
}

Texts ReadTexts(const std::string& a_language) {
    const LocaleData file = SaveLoadData::LoadObjectFromJSONRes<LocaleData>("Locale_" + a_language).value();
    Texts texts;
    for (const std::optional<LocaleEntry>& entry : file.data) {
        EXPECT_TRUE(texts.emplace(entry.value().sid, entry.value().localeString).second) << "twice: " << entry->sid;
    }
    return texts;
}

Keys KeysOf(const Texts& a_texts) {
    Keys keys;
    for (const auto& [key, text] : a_texts) keys.insert(key);
    return keys;
}

Keys Without(const Keys& a_keys, const Keys& a_others) {
    Keys rest;
    std::ranges::set_difference(a_keys, a_others, std::inserter(rest, rest.end()));
    return rest;
}

/// Stray braces count too.
std::multiset<std::string> Placeholders(const std::string& a_text) {
    static const std::regex kPlaceholder{R"(\{\d+\}|[{}]|<[^>]*>)"};
    return {std::sregex_token_iterator{a_text.begin(), a_text.end(), kPlaceholder}, {}};
}

/// For each key that the code builds, as it is written there after "SID_": what it puts in.
std::map<std::string, std::vector<std::string>> BuiltKeys() {
    std::vector<std::string> products;
    std::vector<std::string> boosts;
    for (const ShopItemData& product : QuelborConfigs::GetShopProducts()) {
        products.push_back(product.UID);
        if (QuelborConfigs::GetBoostData(product.UID)) boosts.push_back(product.UID);
    }
    const std::vector<std::string> reminders{"DAY1", "DAY2", "DAY3", "DAY7", "8HOURS"};
    const std::vector<std::string> defeats{"TIMES_UP", "DEADEND"};
    return {{"", products},
            {"BOOST_Desc_", boosts},
            {"WOW_TEXT_", {"0", "1", "2", "3", "4"}},
            {"GameOverTitle_{}", defeats},
            {"GameOverDescription_{}", defeats},
            {"NOTIF_{}_T", reminders},
            {"NOTIF_{}_D", reminders}};
}

Keys UsedKeys() {
    const auto code = {"game/Scripts", "toolkit", "services", "game/Assets/Templates", "game/Assets/Scenes"};
    // A key that has a constant is used only where the constant is.
    const Keys constants =
        ProjectFiles::Matches("constexpr auto ", R"re(\w+ = "SID_(\w+)")re", {"game/Scripts/General"});
    Keys written = Without(ProjectFiles::Matches("\"SID_", R"re(([\w{}]*)")re", code), constants);
    written.merge(ProjectFiles::Matches("SIDS::", R"((\w+))", code));
    written.merge(ProjectFiles::Matches("\"text\": \"SID_", R"((\w+))", code));

    const auto built = BuiltKeys();
    Keys keys;
    for (const std::string& name : written) {
        const auto found = built.find(name);
        if (found == built.end()) {
            keys.insert("SID_" + name);
            continue;
        }
        const std::string pattern = name.find('{') == std::string::npos ? name + "{}" : name;
        for (const std::string& part : found->second) keys.insert("SID_" + fmt::format(fmt::runtime(pattern), part));
    }
    return keys;
}

/// Empty when a player can read the label.
std::string Flaw(const Label& a_label) {
    if (a_label.Text().find("SID_") != std::string::npos) return "is a key";
    if (a_label.Text().find('{') != std::string::npos) return "has a placeholder left";
    if (!a_label.HasEveryGlyph()) return "lacks a glyph";
    if (!a_label.Fits()) return "does not fit";
    if (a_label.ShownSize() < kReadableSize) return fmt::format("is shown at size {:.0f}", a_label.ShownSize());
    return {};
}

using EnglishTexts = GameTest;

TEST_F(EnglishTexts, AreThoseThatTheCodeAndTheTemplatesUse) {
    Launch();
    const Keys used = UsedKeys();
    const Keys written = KeysOf(ReadTexts("EN"));
    EXPECT_THAT(Without(used, written), testing::IsEmpty()) << "missing";
    EXPECT_THAT(Without(written, used), testing::IsEmpty()) << "unused";
}

// Also on the screens that no tour reaches: a label that its template gives a key shows it translated.
TEST_F(EnglishTexts, ReplaceEveryKeyThatATemplateShows) {
    Boot();
    // A template that others extend is read as a part of them.
    const auto extended =
        ProjectFiles::Matches("\"extends\":", R"re( *"([^"]+)")re", {"game/Assets/Templates", "game/Assets/Scenes"});
    // What is built below it is read and bound, but does not run.
    SceneObject& workbench = game->Build(R"({"active": false, "rect": {}})");
    int keys = 0;
    for (const std::string& address : ProjectFiles::DataNames("Templates")) {
        // The adverts stand below the toolkit and put in their own texts.
        if (extended.contains(address) || address.starts_with("Adverts/")) continue;
        const SceneObject* object = Assets::Instantiate(address, &workbench);
        ASSERT_TRUE(object) << address;
        std::vector<Label*> labels;
        object->CollectInChildren(labels, EInclude::Inactive);
        for (const Label* label : labels) {
            const std::string& key = label->Text();
            if (!key.starts_with("SID_")) continue;
            ++keys;
            EXPECT_TRUE(label->Object().Get<LocaleText>()) << address << ": " << label->Object().Name() << " " << key;
            EXPECT_NE(Locale::GetText(key), key) << address;
        }
    }
    EXPECT_GT(keys, 40);
}

class Language : public GameTest, public testing::WithParamInterface<std::string> {
protected:
    static HeadlessOptions Device() {
        std::string code = GetParam();
        std::ranges::transform(code, code.begin(), [](unsigned char a_letter) { return std::tolower(a_letter); });
        return {.language = code};
    }
};

TEST_P(Language, IsPickedByTheDeviceAndHasEveryTextWithItsPlaceholdersAndGlyphs) {
    Boot({.level = kOrdinaryLevel, .device = Device()});
    EXPECT_EQ(EnumName(Locale::Get()->CurrentLanguage()), GetParam());

    Texts english = ReadTexts("EN");
    const Texts texts = ReadTexts(GetParam());
    EXPECT_THAT(Without(KeysOf(english), KeysOf(texts)), testing::IsEmpty()) << "missing";
    EXPECT_THAT(Without(KeysOf(texts), KeysOf(english)), testing::IsEmpty()) << "unused";
    EXPECT_THAT(Locale::GetText("SID_TIME_FORMAT"), testing::MatchesRegex("[^,]+,[^,]+,[^,]+,[^,]+"));

    Label& label = *game->Build(R"({"rect": {}, "Label": {}})").Get<Label>();
    for (const auto& [key, text] : texts) {
        EXPECT_NE(text, "") << key;
        EXPECT_EQ(Placeholders(text), Placeholders(english[key])) << key;
        label.SetText(text);
        EXPECT_TRUE(label.HasEveryGlyph()) << key;
    }
}

TEST_P(Language, CanBeReadOnEveryScreen) {
    std::map<std::string, std::string> firstStopByFlaw;
    const auto readLabels = [&](const std::string& a_stop, GameDriver&) {
        const std::vector<Label*> labels = Scenes::FindAll<Label>();
        EXPECT_THAT(labels, testing::Not(testing::IsEmpty())) << a_stop;
        for (const Label* label : labels) {
            if (const std::string flaw = label->Text().empty() ? "" : Flaw(*label); !flaw.empty()) {
                firstStopByFlaw.emplace(fmt::format("{} \"{}\" {}", label->Object().Name(), label->Text(), flaw),
                                        a_stop);
            }
        }
    };
    EXPECT_THAT(ScreenTour::Run({.device = Device()}, readLabels), testing::IsEmpty());
    for (const auto& [flaw, stop] : firstStopByFlaw) ADD_FAILURE() << stop << ": " << flaw;
}

INSTANTIATE_TEST_SUITE_P(, Language, testing::ValuesIn(AllLanguages()),
                         [](const auto& a_info) { return a_info.param; });

}  // namespace
}  // namespace Testing

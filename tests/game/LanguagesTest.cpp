#include <map>
#include <regex>

#include "engine/assets/Assets.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawOrder.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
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

enum class EScript { None, Letters, Katakana, Hiragana, Han };

EScript ScriptOf(char32_t a_character) {
    const auto within = [&](char32_t a_first, char32_t a_last) {
        return a_character >= a_first && a_character <= a_last;
    };
    if (within(0x30A0, 0x30FA) || within(0x30FC, 0x30FF)) return EScript::Katakana;
    if (within(0x3041, 0x309F)) return EScript::Hiragana;
    if (within(0x3400, 0x9FFF)) return EScript::Han;
    const bool latin = within(U'0', U'9') || within(U'A', U'Z') || within(U'a', U'z');
    const bool otherAlphabet = within(0xC0, 0x1FFF) && a_character != 0xD7 && a_character != 0xF7;
    return latin || otherAlphabet || within(0xAC00, 0xD7AF) ? EScript::Letters : EScript::None;
}

/// A word is a run of one script; in Japanese also a Han compound with the kana that end it. Chinese shows no sign of
/// where its words end.
bool InOneWord(char32_t a_before, char32_t a_after) {
    const EScript before = ScriptOf(a_before);
    const EScript after = ScriptOf(a_after);
    if (before == EScript::Han) {
        return after == EScript::Hiragana || (after == EScript::Han && Locale::Get()->CurrentLanguage() == ELang::JA);
    }
    return before != EScript::None && before == after;
}

/// In ems, on one line.
float WidthOf(std::u32string_view a_text) {
    return Label::WidthInEms(a_text);
}

/// A word that the label splits between two lines although it would fit on one at the label's smallest size.
std::string SplitWord(const Label& a_label) {
    const std::vector<std::string> lines = a_label.Lines();
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::u32string before = DecodeUtf8(lines[i - 1]);
        const std::u32string after = DecodeUtf8(lines[i]);
        if (before.empty() || after.empty() || !InOneWord(before.back(), after.front())) continue;
        size_t begin = before.size() - 1;
        while (begin > 0 && InOneWord(before[begin - 1], before[begin])) --begin;
        size_t end = 1;
        while (end < after.size() && InOneWord(after[end - 1], after[end])) ++end;
        const std::u32string word = before.substr(begin) + after.substr(0, end);

        const TextStyle style = a_label.Style();
        const Vec2 box = a_label.Object().Size() / style.minSize;
        if (WidthOf(word) + 2 * style.margin <= box.x + 0.01f && box.y >= 1) return EncodeUtf8(word);
    }
    return {};
}

Rect WorldRectOf(const SceneObject& a_object, const Rect& a_local) {
    const Vec2 corner = Vec2{a_object.ToWorld(Vec3{a_local.min, 0})};
    const Vec2 other = Vec2{a_object.ToWorld(Vec3{a_local.max, 0})};
    return {glm::min(corner, other), glm::max(corner, other)};
}

bool Holds(const Rect& a_outer, const Rect& a_inner) {
    constexpr float kNoise = 1e-3f;
    return glm::all(glm::lessThanEqual(a_outer.min, a_inner.min + kNoise)) &&
           glm::all(glm::greaterThanEqual(a_outer.max, a_inner.max - kNoise));
}

/// How far apart two rectangles are; below zero where they overlap.
float Gap(const Rect& a_one, const Rect& a_other) {
    const Vec2 apart = glm::max(a_one.min - a_other.max, a_other.min - a_one.max);
    return std::max(apart.x, apart.y);
}

/// How far a picture beside a text keeps from it along its lines; below zero where it runs into it. None for one above,
/// below or behind it.
std::optional<float> GapBeside(const Rect& a_text, const Rect& a_picture) {
    const float shared = std::min(a_text.max.y, a_picture.max.y) - std::max(a_text.min.y, a_picture.min.y);
    if (shared < a_text.Size().y / 2) return std::nullopt;
    if (a_picture.min.x <= a_text.min.x && a_picture.max.x >= a_text.max.x) return std::nullopt;
    return a_picture.Center().x > a_text.Center().x ? a_picture.min.x - a_text.max.x : a_text.min.x - a_picture.max.x;
}

/// The room that a text keeps from the pictures beside it: half an em, and at most that many units of the screen's
/// canvas.
constexpr float kClearance = 0.5f;
constexpr float kMostClearance = 20;

/// The world's length of a unit of the screen's canvas.
float CanvasUnit() {
    const View view = Camera::MainView();
    return view.screenSize.x / view.PixelsPerUnit() / Canvas::ScreenWidth();
}

/// A picture beside the label's text, in the same layer and clip, that runs into it or comes too near. One behind the
/// text is only too near where one of its edges is; whatever lies behind the picture that the text stands on is
/// hidden. One that sits on the edge of that picture, as a counter's icon does, is part of the same widget and may come
/// up to the text but not into it.
std::string Crowding(std::span<const DrawEntry> a_drawn, size_t a_label) {
    const DrawEntry& entry = a_drawn[a_label];
    const auto& label = static_cast<const Label&>(*entry.node);
    const Rect text = WorldRectOf(label.Object(), label.TextBounds()).Intersection(entry.state.clip);
    if (text.IsEmpty() || label.Alpha() <= 0 || entry.state.alpha <= 0) return {};
    const float unit = CanvasUnit();
    const float clearance =
        std::min(kClearance * label.ShownSize() * label.Object().WorldScale().x, kMostClearance * unit);

    const auto place = [&](size_t a_other) -> std::optional<Rect> {
        const DrawEntry& other = a_drawn[a_other];
        const auto* image = dynamic_cast<const Image*>(other.node);
        if (a_other == a_label || !image || image->Alpha() <= 0 || other.state.alpha <= 0) return std::nullopt;
        // A turned picture, such as a spinning sunburst, is a decoration.
        if (std::abs(image->Object().WorldMatrix()[0][1]) > 1e-3f) return std::nullopt;
        const Rect rect = image->Object().WorldRect().Intersection(other.state.clip);
        return rect.IsEmpty() ? std::nullopt : std::optional{rect};
    };
    const auto isNeighbour = [&](size_t a_other) {
        return a_drawn[a_other].state.key == entry.state.key && a_drawn[a_other].state.clip == entry.state.clip;
    };
    std::optional<Rect> ground;
    size_t first = 0;
    for (size_t i = 0; i < a_drawn.size(); ++i) {
        const std::optional<Rect> rect = place(i);
        if (!rect || !Holds(*rect, text)) continue;
        // Covered, as by the shade behind a window.
        if (i > a_label) return {};
        if (!isNeighbour(i)) continue;
        ground = rect;
        first = i + 1;
    }
    for (size_t i = first; i < a_drawn.size(); ++i) {
        const std::optional<Rect> rect = isNeighbour(i) ? place(i) : std::nullopt;
        const std::optional<float> gap = rect ? GapBeside(text, *rect) : std::nullopt;
        if (!gap) continue;
        const bool onEdge = ground && !Holds(*ground, *rect) && Gap(*ground, *rect) < 0;
        const float least = onEdge ? 0 : clearance;
        if (i > a_label ? *gap < least : std::abs(*gap) < least) {
            return fmt::format("comes within {:.0f} units of {}", *gap / unit, a_drawn[i].node->Object().Name());
        }
    }
    return {};
}

/// Empty when a player can read the label.
std::string Flaw(std::span<const DrawEntry> a_drawn, size_t a_label) {
    const auto& label = static_cast<const Label&>(*a_drawn[a_label].node);
    if (label.Text().find("SID_") != std::string::npos) return "is a key";
    if (label.Text().find('{') != std::string::npos) return "has a placeholder left";
    if (!label.HasEveryGlyph()) return "lacks a glyph";
    if (!label.Fits()) return "does not fit";
    if (label.ShownSize() < kReadableSize) return fmt::format("is shown at size {:.0f}", label.ShownSize());
    if (const std::string word = SplitWord(label); !word.empty()) return fmt::format("splits \"{}\"", word);
    return Crowding(a_drawn, a_label);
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
        const std::span<const DrawEntry> drawn = DrawOrder::Collect();
        int labels = 0;
        for (size_t i = 0; i < drawn.size(); ++i) {
            const auto* label = dynamic_cast<const Label*>(drawn[i].node);
            if (!label || label->Text().empty()) continue;
            ++labels;
            if (const std::string flaw = Flaw(drawn, i); !flaw.empty()) {
                firstStopByFlaw.emplace(fmt::format("{} \"{}\" {}", label->Object().Name(), label->Text(), flaw),
                                        a_stop);
            }
        }
        EXPECT_GT(labels, 0) << a_stop;
    };
    EXPECT_THAT(ScreenTour::Run({.device = Device()}, readLabels), testing::IsEmpty());
    for (const auto& [flaw, stop] : firstStopByFlaw) ADD_FAILURE() << stop << ": " << flaw;
}

INSTANTIATE_TEST_SUITE_P(, Language, testing::ValuesIn(AllLanguages()),
                         [](const auto& a_info) { return a_info.param; });

}  // namespace
}  // namespace Testing

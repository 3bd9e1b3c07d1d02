/*
 * Sorts code points by fixed ranges, by short sets and by HarfBuzz's Unicode categories, and
 * builds the two line-breaking rules on these tests. The first rule says where a line may end at
 * all; the second tells which of those places still lie within a word. Nothing here keeps state,
 * so each answer depends on the arguments alone.
 */
#include "engine/text/detail/Characters.h"

#include <algorithm>
#include <span>
#include <string_view>

#include <hb.h>

#include "engine/text/Markup.h"

namespace Engine::Characters {
namespace {

struct Range {
    char32_t first;
    char32_t last;
};

constexpr Range kHan[] = {{0x2E80, 0x303F}, {0x3400, 0x9FFF}, {0xF900, 0xFAFF}, {0xFF01, 0xFF60}, {0x20000, 0x3FFFF}};
constexpr Range kKana[] = {{0x3040, 0x30FF}, {0x31F0, 0x31FF}, {0xFF61, 0xFF9F}};
// Narrower than `kHan`: it leaves out punctuation, which therefore never counts as part of a word.
constexpr Range kIdeographs[] = {{0x3005, 0x3005}, {0x3400, 0x9FFF}, {0xF900, 0xFAFF}, {0x20000, 0x3FFFF}};
constexpr Range kHiragana[] = {{0x3041, 0x309F}};
/// With the mark that lengthens a vowel and the half-width forms, but not the dot that parts words.
constexpr Range kKatakana[] = {{0x30A0, 0x30FA}, {0x30FC, 0x30FF}, {0x31F0, 0x31FF}, {0xFF66, 0xFF9F}};
constexpr Range kHangul[] = {{0x1100, 0x11FF}, {0x3130, 0x318F}, {0xAC00, 0xD7FF}};
constexpr Range kDevanagari[] = {{0x0900, 0x097F}};

constexpr std::u32string_view kBlanks = U" \u200B\u3000";
constexpr std::u32string_view kJoiners = U"\u200C\u200D";
constexpr std::u32string_view kHyphens = U"-‐–—";
constexpr std::u32string_view kNeverFirst =
    U"!%),.:;?]}»’”…‥、。〉》」』】〕！％），．：；？］｝～〜・ー々ゝゞヽヾ।"
    U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ";
constexpr std::u32string_view kNeverLast = U"([{«‘“〈《「『【〔（［｛";

bool IsIn(std::span<const Range> a_ranges, char32_t a_character) {
    return std::ranges::any_of(
        a_ranges, [&](Range a_range) { return a_character >= a_range.first && a_character <= a_range.last; });
}

bool IsIn(std::u32string_view a_set, char32_t a_character) {
    return a_set.find(a_character) != a_set.npos;
}

hb_unicode_general_category_t CategoryOf(char32_t a_character) {
    return hb_unicode_general_category(hb_unicode_funcs_get_default(), a_character);
}

bool IsDigit(char32_t a_character) {
    return CategoryOf(a_character) == HB_UNICODE_GENERAL_CATEGORY_DECIMAL_NUMBER;
}

bool IsWrittenWithoutBlanks(char32_t a_character) {
    return IsHan(a_character) || IsIn(kKana, a_character);
}

}  // namespace

bool IsBlank(char32_t a_character) {
    return IsIn(kBlanks, a_character);
}

bool IsControl(char32_t a_character) {
    return CategoryOf(a_character) == HB_UNICODE_GENERAL_CATEGORY_CONTROL;
}

bool IsCombining(char32_t a_character) {
    const auto category = CategoryOf(a_character);
    // The joiners need a test of their own, because Unicode files them under format characters and
    // not under marks.
    return category == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK ||
           category == HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK ||
           category == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK || IsIn(kJoiners, a_character);
}

bool IsHan(char32_t a_character) {
    return IsIn(kHan, a_character);
}

bool IsHangul(char32_t a_character) {
    return IsIn(kHangul, a_character);
}

bool IsDevanagari(char32_t a_character) {
    return IsIn(kDevanagari, a_character);
}

// The order of the tests decides: a ban on either side outweighs a blank. In "a  b" the only break
// is before "b", since a blank never starts a line, and a closing bracket stays on the line even
// after a blank.
bool CanBreakBetween(char32_t a_before, char32_t a_after) {
    if (IsBlank(a_after) || IsCombining(a_after) || IsIn(kNeverFirst, a_after)) return false;
    if (IsIn(kNeverLast, a_before) || a_before == kIconCharacter) return false;
    if (IsBlank(a_before)) return true;
    // A number keeps its minus sign and the counting word that follows it.
    if (IsDigit(a_before)) return false;
    // "well-known" may part after the hyphen, but "-5" may not. In "3-4" the digit already forbids
    // the break before the hyphen, and this line the one after it.
    if (IsIn(kHyphens, a_before)) return !IsDigit(a_after);
    // One such neighbour is enough, so a line may also part between a Latin letter and a Han
    // character.
    return IsWrittenWithoutBlanks(a_before) || IsWrittenWithoutBlanks(a_after);
}

// The script of the second character picks the rule. In "食べ" the hiragana continues the ideograph,
// so the place is inside a word; in "べ食" an ideograph follows hiragana, so a new word begins.
// Katakana continues katakana only.
bool IsInsideWord(char32_t a_before, char32_t a_after, std::string_view a_language) {
    if (IsIn(kHiragana, a_after)) return IsIn(kHiragana, a_before) || IsIn(kIdeographs, a_before);
    if (IsIn(kKatakana, a_after)) return IsIn(kKatakana, a_before);
    // Tests the prefix, so that a tag with a region, such as "ja-JP", counts as well.
    return a_language.starts_with("ja") && IsIn(kIdeographs, a_before) && IsIn(kIdeographs, a_after);
}

}  // namespace Engine::Characters

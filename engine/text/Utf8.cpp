/*
 * Converts between UTF-8 bytes and code points without ever reporting failure: what cannot be
 * converted becomes a replacement character. Decoding eats a shrinking view from the front, at
 * least one byte per step, so it ends on any input. Both directions look up the same two tables by
 * the number of trailing bytes.
 */
#include "engine/text/Utf8.h"

#include <array>
#include <bit>

namespace Engine {
namespace {

constexpr int kTrailBits = 6;
constexpr unsigned kTrailMask = 0x3F;
constexpr unsigned kTrailMark = 0x80;
constexpr int kMostTrailBytes = 3;
/// By number of trailing bytes: the smallest code point that needs them, and the mark of the leading byte.
constexpr std::array<char32_t, kMostTrailBytes + 1> kSmallest{0, 0x80, 0x800, 0x10000};
constexpr std::array<unsigned, kMostTrailBytes + 1> kLeadMark{0, 0xC0, 0xE0, 0xF0};

bool IsScalarValue(char32_t a_character) {
    return a_character < 0xD800 || (a_character > 0xDFFF && a_character <= 0x10FFFF);
}

unsigned char TakeByte(std::string_view& a_text) {
    const auto byte = static_cast<unsigned char>(a_text.front());
    a_text.remove_prefix(1);
    return byte;
}

bool StartsWithTrailByte(std::string_view a_text) {
    return !a_text.empty() && (static_cast<unsigned char>(a_text.front()) & ~kTrailMask) == kTrailMark;
}

char32_t TakeCharacter(std::string_view& a_text) {
    const unsigned char lead = TakeByte(a_text);
    if (lead < kTrailMark) return lead;
    const int trailBytes = std::countl_one(lead) - 1;
    // Zero stands for a stray trailing byte (0x80 has one leading 1, less one); 0xF8 gives four,
    // which is too many.
    if (trailBytes < 1 || trailBytes > kMostTrailBytes) return kReplacementCharacter;

    // For E2 82 AC, the lead leaves 0x2, then 0x2 << 6 | 0x02 is 0x82, then 0x82 << 6 | 0x2C is
    // 0x20AC.
    char32_t character = lead & ~kLeadMark[trailBytes];
    for (int i = 0; i < trailBytes; ++i) {
        // The offending byte stays in the text and starts the next character, so a cut-off
        // sequence does not swallow it.
        if (!StartsWithTrailByte(a_text)) return kReplacementCharacter;
        character = character << kTrailBits | (TakeByte(a_text) & kTrailMask);
    }
    // Refuses overlong forms too: C0 80 yields 0, which is below the 0x80 that two bytes require.
    return character >= kSmallest[trailBytes] && IsScalarValue(character) ? character : kReplacementCharacter;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view a_text) {
    std::u32string characters;
    characters.reserve(a_text.size());
    DecodeUtf8(a_text, characters);
    return characters;
}

void DecodeUtf8(std::string_view a_text, std::u32string& o_characters) {
    while (!a_text.empty()) o_characters += TakeCharacter(a_text);
}

std::string EncodeUtf8(std::u32string_view a_characters) {
    std::string text;
    for (char32_t character : a_characters) {
        if (!IsScalarValue(character)) character = kReplacementCharacter;
        // Steps down to the shortest form: 0x20AC is below 0x10000 but not below 0x800, so it
        // stops at 2. The zero in the table ends the search.
        int trailBytes = kMostTrailBytes;
        while (character < kSmallest[trailBytes]) --trailBytes;
        text += static_cast<char>(kLeadMark[trailBytes] | character >> kTrailBits * trailBytes);
        while (trailBytes-- > 0) {
            text += static_cast<char>(kTrailMark | (character >> kTrailBits * trailBytes & kTrailMask));
        }
    }
    return text;
}

}  // namespace Engine

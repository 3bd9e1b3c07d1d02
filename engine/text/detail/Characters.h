#pragma once

#include <string_view>

/// What shaping and wrapping need to know about a code point.
namespace Engine::Characters {

/// Takes room but leaves no ink, and may hang over the end of a line.
bool IsBlank(char32_t a_character);
/// Control codes, which are not drawn.
bool IsControl(char32_t a_character);
/// Marks and joiners, which belong to the character before them.
bool IsCombining(char32_t a_character);
/// Han characters and the full-width punctuation that goes with them.
bool IsHan(char32_t a_character);
bool IsHangul(char32_t a_character);
bool IsDevanagari(char32_t a_character);

/// Whether a line may end between these neighbours. Korean, like Latin, wraps at blanks only.
bool CanBreakBetween(char32_t a_before, char32_t a_after);
/// Whether neighbours that may part lines belong to one word. Japanese, written without blanks, runs each word in one
/// script: a katakana word, a Han compound with the kana that end it. Chinese gives no such sign, so each of its
/// characters stands alone.
bool IsInsideWord(char32_t a_before, char32_t a_after, std::string_view a_language);

}  // namespace Engine::Characters

#pragma once

#include <string>
#include <string_view>

namespace Engine {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// The code points of a text. Whatever is not valid UTF-8 becomes replacement characters.
std::u32string DecodeUtf8(std::string_view a_text);
/// The same, added to the end of `o_characters`.
void DecodeUtf8(std::string_view a_text, std::u32string& o_characters);
std::string EncodeUtf8(std::u32string_view a_characters);

}  // namespace Engine

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Stands in a parsed text where an icon goes.
inline constexpr char32_t kIconCharacter = 0xFFFC;

/// A text without its tags.
struct ParsedText {
    std::u32string characters;
    std::vector<std::string> icons;  ///< One name for each `kIconCharacter`, in order.
};

/// Takes every character as it stands. Both parsers refill `o_parsed`, keeping its room.
void ParsePlainText(std::string_view a_text, ParsedText& o_parsed);
/// Turns each `<sprite name=X>` or `<sprite name="X">` into an icon. Anything else is shown as it stands.
void ParseMarkup(std::string_view a_text, ParsedText& o_parsed);

}  // namespace Engine

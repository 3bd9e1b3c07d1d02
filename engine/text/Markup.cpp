#include "engine/text/Markup.h"

#include <algorithm>

#include "engine/text/Utf8.h"

namespace Engine {
namespace {

constexpr std::string_view kIconTag = "<sprite name=";

void AppendCharacters(std::string_view a_text, ParsedText& o_parsed) {
    std::u32string characters = DecodeUtf8(a_text);
    std::ranges::replace(characters, kIconCharacter, kReplacementCharacter);
    o_parsed.characters += characters;
}

std::string_view Unquoted(std::string_view a_name) {
    const bool quoted = a_name.size() >= 2 && a_name.starts_with('"') && a_name.ends_with('"');
    return quoted ? a_name.substr(1, a_name.size() - 2) : a_name;
}

}  // namespace

ParsedText ParsePlainText(std::string_view a_text) {
    ParsedText parsed;
    AppendCharacters(a_text, parsed);
    return parsed;
}

ParsedText ParseMarkup(std::string_view a_text) {
    ParsedText parsed;
    size_t done = 0;
    for (size_t tag = a_text.find(kIconTag); tag != a_text.npos; tag = a_text.find(kIconTag, tag + 1)) {
        const size_t nameStart = tag + kIconTag.size();
        const size_t nameEnd = a_text.find_first_of("<>\n", nameStart);
        if (nameEnd == a_text.npos || a_text[nameEnd] != '>') continue;
        const std::string_view name = Unquoted(a_text.substr(nameStart, nameEnd - nameStart));
        if (name.empty()) continue;

        AppendCharacters(a_text.substr(done, tag - done), parsed);
        parsed.characters += kIconCharacter;
        parsed.icons.emplace_back(name);
        done = nameEnd + 1;
    }
    AppendCharacters(a_text.substr(done), parsed);
    return parsed;
}

}  // namespace Engine

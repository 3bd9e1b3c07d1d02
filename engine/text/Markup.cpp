/*
 * Turns UTF-8 text into characters in which a placeholder stands for each icon, with the icon
 * names listed beside them in the same order. The nth placeholder belongs to the nth name, so text
 * must not bring in placeholders of its own.
 */
#include "engine/text/Markup.h"

#include <algorithm>
#include <span>

#include "engine/text/Utf8.h"

namespace Engine {
namespace {

constexpr std::string_view kIconTag = "<sprite name=";

void AppendCharacters(std::string_view a_text, ParsedText& o_parsed) {
    const size_t start = o_parsed.characters.size();
    DecodeUtf8(a_text, o_parsed.characters);
    // Only the part just added is searched, since earlier placeholders stand for real icons.
    std::ranges::replace(std::span{o_parsed.characters}.subspan(start), kIconCharacter, kReplacementCharacter);
}

std::string_view Unquoted(std::string_view a_name) {
    // The size check keeps a single quote mark from counting as both ends.
    const bool quoted = a_name.size() >= 2 && a_name.starts_with('"') && a_name.ends_with('"');
    return quoted ? a_name.substr(1, a_name.size() - 2) : a_name;
}

void Clear(ParsedText& o_parsed) {
    o_parsed.characters.clear();
    o_parsed.icons.clear();
}

}  // namespace

void ParsePlainText(std::string_view a_text, ParsedText& o_parsed) {
    Clear(o_parsed);
    AppendCharacters(a_text, o_parsed);
}

void ParseMarkup(std::string_view a_text, ParsedText& o_parsed) {
    Clear(o_parsed);
    size_t done = 0;
    for (size_t tag = a_text.find(kIconTag); tag != a_text.npos; tag = a_text.find(kIconTag, tag + 1)) {
        const size_t nameStart = tag + kIconTag.size();
        const size_t nameEnd = a_text.find_first_of("<>\n", nameStart);
        // A broken tag stays in the text, as done does not move. In "<sprite name=<sprite name=b>"
        // the first tag is shown as written and the second becomes an icon.
        if (nameEnd == a_text.npos || a_text[nameEnd] != '>') continue;
        const std::string_view name = Unquoted(a_text.substr(nameStart, nameEnd - nameStart));
        if (name.empty()) continue;

        // For "a<sprite name=b>c" the tag is at 1 and the name at 14, and done becomes 16. This
        // gives a, a placeholder and c, with the name b.
        AppendCharacters(a_text.substr(done, tag - done), o_parsed);
        o_parsed.characters += kIconCharacter;
        o_parsed.icons.emplace_back(name);
        done = nameEnd + 1;
    }
    AppendCharacters(a_text.substr(done), o_parsed);
}

}  // namespace Engine

/*
 * Cleans, splits and parses text. Number reading runs through one template that trims first and
 * then demands that everything left is consumed, so a partial match counts as a failure. The list
 * and polynomial parsers build on the same splitting, and failures come back as an empty optional
 * rather than as a default value.
 */
#include "toolkit/Scripts/Utils/Helpers/Texts.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Tavrik {

namespace {

template <class Number>
std::optional<Number> ReadNumber(std::string_view a_text) {
    std::string_view digits = Utils::Trim(a_text);
    // `from_chars` accepts no plus sign, so one is dropped here. "+-5" keeps its plus and
    // therefore fails instead of being read as -5.
    if (digits.starts_with('+') && !digits.starts_with("+-")) digits.remove_prefix(1);
    Number number = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, number);
    // Rejects numbers out of range, trailing characters as in "12px", and the words for infinity
    // and not-a-number that `from_chars` accepts for floats.
    if (error != std::errc{} || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

std::optional<float> ReadCoefficient(std::string a_text) {
    std::ranges::replace(a_text, ',', '.');
    return Utils::ReadFloat(a_text);
}

}  // namespace

std::string ExtensionMethods::RemoveNewLinesAndSpaces(std::string a_text) {
    std::erase_if(a_text, [](char a_one) { return a_one == '\n' || a_one == '\r' || a_one == ' '; });
    return a_text;
}

std::vector<std::string> ExtensionMethods::AsList(std::string a_text, char a_delimiter) {
    // Splitting comes before cleaning, so a space or a line break can itself be the delimiter.
    std::vector<std::string> pieces = Utils::Split(a_text, a_delimiter);
    for (std::string& piece : pieces) piece = RemoveNewLinesAndSpaces(piece);
    std::erase(pieces, "");
    return pieces;
}

std::optional<QuadraticFunction> ExtensionMethods::AsQuadraticFunction(std::string_view a_values) {
    const std::vector<std::string> pieces = Utils::Split(a_values, '|');
    // Pieces after the third are ignored.
    if (pieces.size() < 3) return std::nullopt;
    const std::optional<float> a = ReadCoefficient(pieces[0]);
    const std::optional<float> b = ReadCoefficient(pieces[1]);
    const std::optional<float> c = ReadCoefficient(pieces[2]);
    if (!a || !b || !c) return std::nullopt;
    return QuadraticFunction{*a, *b, *c};
}

// The result is a view into the caller's text and must not outlive it. For nothing but white space
// the first step removes everything, and then `npos + 1` wraps to 0, which gives an empty view.
std::string_view Utils::Trim(std::string_view a_text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    a_text.remove_prefix(std::min(a_text.find_first_not_of(kWhiteSpace), a_text.size()));
    return a_text.substr(0, a_text.find_last_not_of(kWhiteSpace) + 1);
}

std::vector<std::string> Utils::Split(std::string_view a_text, char a_delimiter) {
    // Starting with one piece makes an empty text give one empty piece, and "a," give "a" and an
    // empty one.
    std::vector<std::string> pieces(1);
    for (const char character : a_text) {
        if (character == a_delimiter) {
            pieces.emplace_back();
        } else {
            pieces.back() += character;
        }
    }
    return pieces;
}

std::optional<int> Utils::ReadInt(std::string_view a_text) {
    return ReadNumber<int>(a_text);
}

std::optional<float> Utils::ReadFloat(std::string_view a_text) {
    return ReadNumber<float>(a_text);
}

std::string Utils::RemoveAllWhitespacesAndNewLines(std::string a_text) {
    return ExtensionMethods::RemoveNewLinesAndSpaces(std::move(a_text));
}

std::u16string Utils::XorEncryption(std::u16string a_encryptMe, int a_key) {
    for (char16_t& character : a_encryptMe) character ^= static_cast<char16_t>(a_key);
    return a_encryptMe;
}

}  // namespace Tavrik

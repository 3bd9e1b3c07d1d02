#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/Scripts/Utils/Helpers/Polynomials.h"

namespace Tavrik {

namespace ExtensionMethods {

inline bool NotNulAndEmpty(std::string_view a_text) {
    return !a_text.empty();
}

/// Tabs stay.
std::string RemoveNewLinesAndSpaces(std::string a_text);
/// The pieces that are not empty once spaces and line breaks are gone.
std::vector<std::string> AsList(std::string a_text, char a_delimiter = ',');
/// From "a|b|c", where a comma serves as a decimal point too.
std::optional<QuadraticFunction> AsQuadraticFunction(std::string_view a_values);

}  // namespace ExtensionMethods

namespace Utils {

/// Without the white space at its ends.
std::string_view Trim(std::string_view a_text);
/// Every piece, the empty ones too.
std::vector<std::string> Split(std::string_view a_text, char a_delimiter);
/// None unless the whole text is one finite number. A fraction follows a decimal point on every device.
std::optional<int> ReadInt(std::string_view a_text);
std::optional<float> ReadFloat(std::string_view a_text);

std::string RemoveAllWhitespacesAndNewLines(std::string a_text);
/// Combines each character with the low 16 bits of the key; doing it again gives the text back.
std::u16string XorEncryption(std::u16string a_encryptMe, int a_key);

}  // namespace Utils

}  // namespace Tavrik

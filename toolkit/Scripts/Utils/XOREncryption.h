#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Scrambles a text against a casual look. It is no protection against anyone who cares.
namespace XOREncryption {

/// A random identifier, the same for the whole run.
const std::string& SessionKey();

/// The text's bytes, each combined with a byte of the key in turn, in Base64. An empty key scrambles nothing.
std::string Encrypt(std::string_view a_value, std::string_view a_key);
/// None unless the value is Base64 and gives UTF-8.
std::optional<std::string> Decrypt(std::string_view a_value, std::string_view a_key);

}  // namespace XOREncryption

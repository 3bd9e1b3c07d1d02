#include "toolkit/Scripts/Utils/XOREncryption.h"

#include <cstdint>

#include "engine/core/PerRun.h"
#include "engine/text/Utf8.h"
#include "toolkit/Scripts/Utils/Saving/RandomIdentifier.h"

namespace XOREncryption {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kDigitBits = 6;
constexpr int kByteBits = 8;
constexpr unsigned kDigitMask = (1 << kDigitBits) - 1;
constexpr std::size_t kGroupLength = 4;
constexpr int kMaxPadding = 2;

struct Session {
    std::string key = Tavrik::NewRandomIdentifier();
};

std::string ToBase64(std::string_view a_bytes) {
    std::string text;
    unsigned bits = 0;
    int count = 0;
    for (const char byte : a_bytes) {
        bits = bits << kByteBits | static_cast<std::uint8_t>(byte);
        for (count += kByteBits; count >= kDigitBits;) text += kAlphabet[bits >> (count -= kDigitBits) & kDigitMask];
    }
    if (count > 0) text += kAlphabet[bits << (kDigitBits - count) & kDigitMask];
    while (text.size() % kGroupLength != 0) text += '=';
    return text;
}

std::optional<std::string> FromBase64(std::string_view a_text) {
    if (a_text.size() % kGroupLength != 0) return std::nullopt;
    for (int i = 0; i < kMaxPadding && a_text.ends_with('='); ++i) a_text.remove_suffix(1);
    std::string bytes;
    unsigned bits = 0;
    int count = 0;
    for (const char character : a_text) {
        const std::size_t digit = kAlphabet.find(character);
        if (digit == std::string_view::npos) return std::nullopt;
        bits = bits << kDigitBits | digit;
        count += kDigitBits;
        if (count >= kByteBits) bytes += static_cast<char>(bits >> (count -= kByteBits));
    }
    return bytes;
}

std::string Encode(std::string a_bytes, std::string_view a_key) {
    if (a_key.empty()) return a_bytes;
    for (std::size_t i = 0; i < a_bytes.size(); ++i) a_bytes[i] ^= a_key[i % a_key.size()];
    return a_bytes;
}

}  // namespace

const std::string& SessionKey() {
    return Engine::PerRun<Session>().key;
}

std::string Encrypt(std::string_view a_value, std::string_view a_key) {
    return ToBase64(Encode(std::string{a_value}, a_key));
}

std::optional<std::string> Decrypt(std::string_view a_value, std::string_view a_key) {
    const std::optional<std::string> bytes = FromBase64(a_value);
    if (!bytes) return std::nullopt;
    std::string text = Encode(*bytes, a_key);
    if (Engine::EncodeUtf8(Engine::DecodeUtf8(text)) != text) return std::nullopt;
    return text;
}

}  // namespace XOREncryption

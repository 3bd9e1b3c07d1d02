#include "toolkit/Scripts/Utils/Saving/SavedForm.h"

#include <cstdint>
#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>

namespace Tavrik::SavedForm {
namespace {

using Json = nlohmann::ordered_json;

/// Far more than any save needs, and far less than would overflow the stack.
constexpr int kMaxDepth = 64;

/// The CBOR parser recurses, so this walks the item headers first. It passes only definite lengths, as `Encode` writes.
bool IsShallowCbor(std::string_view a_bytes) {
    enum EMajorType { kBytes = 2, kText = 3, kList = 4, kMap = 5 };
    constexpr int kFirstLongArgument = 24;
    constexpr int kLastLongArgument = 27;

    std::vector<std::uint64_t> itemsLeft{1};
    const auto takeByte = [&] {
        const auto byte = static_cast<std::uint8_t>(a_bytes.front());
        a_bytes.remove_prefix(1);
        return byte;
    };
    while (!itemsLeft.empty()) {
        if (itemsLeft.back()-- == 0) {
            itemsLeft.pop_back();
            continue;
        }
        if (a_bytes.empty() || itemsLeft.size() > kMaxDepth) return false;
        const std::uint8_t header = takeByte();
        const int type = header >> 5;
        std::uint64_t argument = header & 0x1F;
        if (argument >= kFirstLongArgument) {
            std::size_t length = std::size_t{1} << (argument - kFirstLongArgument);
            if (argument > kLastLongArgument || length > a_bytes.size()) return false;
            for (argument = 0; length > 0; --length) argument = argument << 8 | takeByte();
        }
        if (type >= kBytes && type <= kMap && argument > a_bytes.size()) return false;
        if (type == kBytes || type == kText) a_bytes.remove_prefix(argument);
        if (type == kList || type == kMap) itemsLeft.push_back(type == kMap ? argument * 2 : argument);
    }
    return true;
}

/// Throws, as the library does, at whatever does not parse.
Json Parse(EFormat a_format, std::string_view a_bytes) {
    if (a_format == EFormat::Cbor) {
        if (!IsShallowCbor(a_bytes)) throw std::invalid_argument{"cut short, or nested too deeply"};
        return Json::from_cbor(a_bytes);
    }
    const auto limitDepth = [](int a_depth, Json::parse_event_t, Json&) {
        if (a_depth > kMaxDepth) throw std::invalid_argument{"nested too deeply"};
        return true;
    };
    return Json::parse(a_bytes, limitDepth, /*allow_exceptions=*/true, /*ignore_comments=*/true);
}

}  // namespace

std::string Encode(EFormat a_format, const std::function<void(SaveWriter)>& a_write) {
    Json json;
    a_write(SaveWriter{json});
    if (a_format == EFormat::Json) return json.dump();
    std::string bytes;
    Json::to_cbor(json, bytes);
    return bytes;
}

std::string Decode(EFormat a_format, std::string_view a_bytes, const std::function<bool(SaveReader)>& a_read) {
    Json json;
    try {
        json = Parse(a_format, a_bytes);
    } catch (const std::exception& failure) {
        return failure.what();
    }
    std::string problem = "a value does not read";
    return a_read(SaveReader{json, problem}) ? "" : problem;
}

}  // namespace Tavrik::SavedForm

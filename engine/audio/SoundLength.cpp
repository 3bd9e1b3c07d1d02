/*
 * Works out how long a WAV file plays from the headers near its start, without decoding any sound.
 * ReadSoundLength loads at most the first 64 KiB, and WavLength walks the chunks in it until it
 * meets the data.
 */
#include "engine/audio/SoundLength.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

namespace Engine {
namespace {

/// Holds the headers at a file's start.
constexpr std::streamoff kHeadBytes = 65536;

/// The little-endian number at that place; 0 beyond the end.
template <class T>
T NumberAt(std::string_view a_bytes, std::size_t a_place) {
    if (a_place + sizeof(T) > a_bytes.size()) return 0;
    T number = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) number |= T{static_cast<std::uint8_t>(a_bytes[a_place + i])} << (8 * i);
    return number;
}

std::optional<float> Seconds(std::uint64_t a_amount, std::uint32_t a_amountPerSecond) {
    if (a_amountPerSecond == 0) return std::nullopt;
    return static_cast<float>(static_cast<double>(a_amount) / a_amountPerSecond);
}

std::optional<float> WavLength(std::string_view a_head) {
    constexpr std::size_t kFirstChunk = 12;
    constexpr std::size_t kNameSize = 4;
    constexpr std::size_t kChunkHeaderSize = 8;
    constexpr std::size_t kByteRatePlace = 16;

    std::uint32_t byteRate = 0;
    for (std::size_t chunk = kFirstChunk; chunk + kChunkHeaderSize <= a_head.size();) {
        const std::string_view name = a_head.substr(chunk, kNameSize);
        const std::size_t size = NumberAt<std::uint32_t>(a_head, chunk + kNameSize);
        if (name == "fmt ") byteRate = NumberAt<std::uint32_t>(a_head, chunk + kByteRatePlace);
        // Only this chunk's header is needed, so the sound may reach beyond the bytes read: 176400
        // bytes at 88200 a second give 2 seconds. Without a byte rate before it, the answer is
        // none.
        if (name == "data") return Seconds(size, byteRate);
        // Chunks are padded to an even size: one of 5 bytes moves on by 8 + 5 + 1 = 14.
        chunk += kChunkHeaderSize + size + size % 2;
    }
    return std::nullopt;
}

}  // namespace

std::optional<float> ReadSoundLength(const std::filesystem::path& a_file) {
    std::ifstream file(a_file, std::ios::binary | std::ios::ate);
    // A file that did not open reports -1, which becomes 0 and leads to an empty head and no
    // length.
    const std::streamoff count = std::clamp<std::streamoff>(file.tellg(), 0, kHeadBytes);
    std::string head(count, '\0');
    file.seekg(0).read(head.data(), count);
    return head.starts_with("RIFF") ? WavLength(head) : std::nullopt;
}

}  // namespace Engine

/*
 * Plays a wave file in an endless loop without loading it whole. Open walks the file's chunks,
 * takes the format from one and the range of the samples from another, and hands the open file and
 * an SDL converter to the new stream. Read then moves blocks from the file into the converter
 * until it can give as many samples as were asked for. The file's own position and m_position must
 * stay in step, since the wrap back to the start depends on it.
 */
#include "engine/platform/sdl/WaveStream.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include <SDL.h>

namespace Engine {
namespace {

// An upper bound: the constructor rounds it down to whole frames.
constexpr std::size_t kBlockBytes = 32 * 1024;
constexpr int kMixSpeakers = 2;

enum EWaveFormat : std::uint16_t { kIntegers = 1, kFloats = 3 };

struct WaveFormat {
    std::uint16_t encoding = 0;
    std::uint16_t speakers = 0;
    std::uint32_t rate = 0;
    std::uint16_t frameBytes = 0;
    std::uint16_t bits = 0;

    // Other encodings give none, for instance integers of 24 bits, and Open then refuses the file.
    std::optional<SDL_AudioFormat> ToSdl() const {
        if (encoding == kIntegers && bits == 8) return AUDIO_U8;
        if (encoding == kIntegers && bits == 16) return AUDIO_S16LSB;
        if (encoding == kIntegers && bits == 32) return AUDIO_S32LSB;
        if (encoding == kFloats && bits == 32) return AUDIO_F32LSB;
        return std::nullopt;
    }
};

// Moves the file on by four bytes, match or not, so the checks must follow the file's order. The
// tag given must have at least four characters.
bool Tagged(SDL_RWops* a_file, const char* a_tag) {
    std::array<char, 4> tag{};
    return SDL_RWread(a_file, tag.data(), tag.size(), 1) == 1 && std::equal(tag.begin(), tag.end(), a_tag);
}

/// A chunk's tag and length, after which the file stands at its contents.
bool NextChunk(SDL_RWops* a_file, std::array<char, 4>& o_tag, std::uint32_t& o_length) {
    if (SDL_RWread(a_file, o_tag.data(), o_tag.size(), 1) != 1) return false;
    o_length = SDL_ReadLE32(a_file);
    return true;
}

// Reads 16 bytes in the order in which the file holds them. A longer chunk is no problem, because
// Open seeks to the next one from where the contents began.
WaveFormat ReadFormat(SDL_RWops* a_file) {
    WaveFormat format;
    format.encoding = SDL_ReadLE16(a_file);
    format.speakers = SDL_ReadLE16(a_file);
    format.rate = SDL_ReadLE32(a_file);
    SDL_ReadLE32(a_file);  // Bytes per second, which follows from the rest.
    format.frameBytes = SDL_ReadLE16(a_file);
    format.bits = SDL_ReadLE16(a_file);
    return format;
}

}  // namespace

std::unique_ptr<WaveStream> WaveStream::Open(const std::filesystem::path& a_file, int a_mixRate) {
    SDL_RWops* file = SDL_RWFromFile(a_file.c_str(), "rb");
    if (!file) return nullptr;
    // Until a WaveStream takes it over, the file belongs to Open, so each failure has to close it.
    // A null reason keeps the error that SDL has already set.
    const auto fail = [&](const char* a_why) -> std::unique_ptr<WaveStream> {
        SDL_RWclose(file);
        if (a_why) SDL_SetError("%s", a_why);
        return nullptr;
    };
    const bool riff = Tagged(file, "RIFF");
    SDL_ReadLE32(file);  // The length of the rest.
    if (!riff || !Tagged(file, "WAVE")) return fail("not a wave file");

    std::optional<WaveFormat> format;
    std::array<char, 4> tag{};
    std::uint32_t length = 0;
    while (NextChunk(file, tag, length)) {
        // Remembered before anything is read, as the next chunk is found by counting from here.
        const Sint64 contents = SDL_RWtell(file);
        if (std::ranges::equal(tag, std::string_view{"fmt "})) format = ReadFormat(file);
        if (std::ranges::equal(tag, std::string_view{"data"})) {
            // The format has to come before the samples; without it they cannot be understood.
            const std::optional<SDL_AudioFormat> sdlFormat = format ? format->ToSdl() : std::nullopt;
            if (!sdlFormat || format->speakers == 0 || format->frameBytes == 0) return fail("an unknown wave format");
            // The smaller of the stated length and what the file really holds, in whole frames.
            // With frames of 4 bytes, 1003 bytes make 250 frames, and the data ends 1000 bytes
            // after its start.
            const Sint64 frames = std::min<Sint64>(length, SDL_RWsize(file) - contents) / format->frameBytes;
            if (frames == 0) return fail("a wave without samples");
            SDL_AudioStream* converter =
                SDL_NewAudioStream(*sdlFormat, static_cast<Uint8>(format->speakers), static_cast<int>(format->rate),
                                   AUDIO_S16SYS, kMixSpeakers, a_mixRate);
            if (!converter) return fail(nullptr);
            // The file stands at the first sample here, which is where the constructor puts
            // m_position.
            return std::unique_ptr<WaveStream>{
                new WaveStream{file, converter, contents, contents + frames * format->frameBytes, format->frameBytes}};
        }
        // Chunks are padded to an even length.
        if (SDL_RWseek(file, contents + length + (length & 1), RW_SEEK_SET) < 0) break;
    }
    return fail("a wave without samples");
}

WaveStream::WaveStream(SDL_RWops* a_file, _SDL_AudioStream* a_converter, std::int64_t a_dataStart,
                       std::int64_t a_dataEnd, int a_frameBytes)
    : m_file(a_file),
      m_converter(a_converter),
      m_dataStart(a_dataStart),
      m_dataEnd(a_dataEnd),
      m_position(a_dataStart),
      m_block(kBlockBytes / a_frameBytes * a_frameBytes) {}

WaveStream::~WaveStream() {
    SDL_FreeAudioStream(m_converter);
    SDL_RWclose(m_file);
}

// Fills the whole span or returns false; there is no partial result. A sound shorter than the span
// simply goes round several times.
bool WaveStream::Read(std::span<std::int16_t> o_samples) {
    const auto wanted = static_cast<int>(o_samples.size_bytes());
    while (SDL_AudioStreamAvailable(m_converter) < wanted) {
        // The last block before the end is shorter. With 100000 bytes in frames of 4, three blocks
        // of 32768 are followed by one of 1696, and then the start comes again.
        const auto length = static_cast<std::size_t>(std::min<std::int64_t>(m_dataEnd - m_position, m_block.size()));
        if (SDL_RWread(m_file, m_block.data(), 1, length) != length) return false;
        m_position += static_cast<std::int64_t>(length);
        // The converter is not flushed at the wrap, so the end runs straight into the start
        // without a gap.
        if (m_position == m_dataEnd) {
            if (SDL_RWseek(m_file, m_dataStart, RW_SEEK_SET) < 0) return false;
            m_position = m_dataStart;
        }
        if (SDL_AudioStreamPut(m_converter, m_block.data(), static_cast<int>(length)) != 0) return false;
    }
    return SDL_AudioStreamGet(m_converter, o_samples.data(), wanted) == wanted;
}

}  // namespace Engine

#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

struct SDL_RWops;
struct _SDL_AudioStream;

namespace Engine {

/// The samples of a PCM wave file in the mix's format, read from the file as they are needed, and from its start
/// again after its end. It keeps one block of the file in memory, never the whole.
class WaveStream {
public:
    /// The mix has 16-bit samples in the machine's order, two speakers and this rate.
    static std::unique_ptr<WaveStream> Open(const std::filesystem::path& a_file, int a_mixRate);
    WaveStream(const WaveStream&) = delete;
    WaveStream& operator=(const WaveStream&) = delete;
    ~WaveStream();

    /// False, with SDL's error, when the file can no longer be read.
    bool Read(std::span<std::int16_t> o_samples);

private:
    WaveStream(SDL_RWops* a_file, _SDL_AudioStream* a_converter, std::int64_t a_dataStart, std::int64_t a_dataEnd,
               int a_frameBytes);

    SDL_RWops* m_file;
    _SDL_AudioStream* m_converter;
    std::int64_t m_dataStart;
    std::int64_t m_dataEnd;
    std::int64_t m_position;
    std::vector<std::uint8_t> m_block;
};

}  // namespace Engine

#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace Engine {

/// Glides over the step in the wave, heard as a click, where a sound was cut, paused or muted between two buffers.
class Declicker {
public:
    static constexpr int kSpeakers = 2;

    /// Takes each buffer of the mix in turn, with the speakers' samples side by side.
    void Smooth(std::span<std::int16_t> o_samples);

private:
    /// How many samples on each side of the seam tell how rough the sound itself is.
    static constexpr int kContext = 32;

    std::array<std::array<int, kContext>, kSpeakers> m_lastSamples{};
};

}  // namespace Engine

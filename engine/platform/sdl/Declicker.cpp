/*
 * Compares the end of the last buffer with the start of the next, for each speaker, and bends the
 * new start toward the old wave if the seam is too sharp.
 */
#include "engine/platform/sdl/Declicker.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace Engine {
namespace {

/// About 6 ms.
constexpr int kGlideSamples = 256;
/// A bend at the seam that is so many times sharper than any near it is not part of the sound.
constexpr int kClickFactor = 3;

// The largest second difference: a straight slope gives 0, while 0, 10, 20, 50 gives 20.
int SharpestBend(std::span<const int> a_wave) {
    int sharpest = 0;
    for (std::size_t i = 2; i < a_wave.size(); ++i) {
        sharpest = std::max(sharpest, std::abs(a_wave[i] - 2 * a_wave[i - 1] + a_wave[i - 2]));
    }
    return sharpest;
}

std::int16_t ToSample(int a_value) {
    using Limits = std::numeric_limits<std::int16_t>;
    return static_cast<std::int16_t>(std::clamp<int>(a_value, Limits::min(), Limits::max()));
}

}  // namespace

void Declicker::Smooth(std::span<std::int16_t> o_samples) {
    const int length = static_cast<int>(o_samples.size()) / kSpeakers;
    if (length < kGlideSamples) return;
    for (int speaker = 0; speaker < kSpeakers; ++speaker) {
        const auto sample = [&](int a_index) -> std::int16_t& { return o_samples[a_index * kSpeakers + speaker]; };
        std::array<int, kContext>& before = m_lastSamples[speaker];
        std::array<int, kContext> after{};
        for (int i = 0; i < kContext; ++i) after[i] = sample(i);

        // How far the new buffer starts from where the old wave was heading: after 90 and 100, a
        // first sample of 20 gives 90.
        const int step = 2 * before[kContext - 1] - before[kContext - 2] - after[0];
        if (std::abs(step) > kClickFactor * std::max(SharpestBend(before), SharpestBend(after))) {
            for (int i = 0; i < kGlideSamples; ++i) {
                // The correction fades out: a step of 90 adds 90 at first, 45 at sample 128 and 0
                // at the last.
                sample(i) = ToSample(sample(i) + step * (kGlideSamples - i) / kGlideSamples);
            }
        }
        // Read after the glide, so the next seam is judged against the corrected wave.
        for (int i = 0; i < kContext; ++i) before[i] = sample(length - kContext + i);
    }
}

}  // namespace Engine

/*
 * Measures the sound files that ship with the game, so that a badly baked one fails here. Each
 * stereo file is split into one series of samples per channel, scaled to the range from -1 to 1,
 * and the tests hold the loudness, peaks, length and loop seam of each series against fixed
 * limits. The prefix of the file name decides whether a clip is held to the rules for music or for
 * effects.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <numeric>
#include <span>

#include <gtest/gtest.h>

#include "tests/support/TestEngine.h"

namespace {

constexpr int kChannels = 2;
constexpr int kRate = 44100;
constexpr double kFullScale = 32768;

using Samples = std::vector<double>;

/// Each channel of each baked clip whose name starts like that.
std::vector<std::pair<std::string, Samples>> ReadChannels(std::string_view a_prefix) {
    // The files must have a plain header of exactly this size and nothing after the samples;
    // further chunks would be measured as if they were sound.
    constexpr int kHeaderBytes = 44;
    std::vector<std::pair<std::string, Samples>> channels;
    for (const auto& file : std::filesystem::directory_iterator{Testing::ShippedAssets() / "Sounds"}) {
        const std::string name = file.path().stem();
        if (!name.starts_with(a_prefix)) continue;
        std::vector<std::int16_t> data((file.file_size() - kHeaderBytes) / sizeof(std::int16_t));
        std::ifstream{file.path(), std::ios::binary}
            .seekg(kHeaderBytes)
            .read(reinterpret_cast<char*>(data.data()), std::ssize(std::as_bytes(std::span{data})));
        for (size_t channel = 0; channel < kChannels; ++channel) {
            Samples& samples = channels.emplace_back(name, Samples{}).second;
            for (size_t i = channel; i < data.size(); i += kChannels) samples.push_back(data[i] / kFullScale);
        }
    }
    // Without this, a prefix that matches no file would let the loops over the result pass without
    // checking anything.
    EXPECT_FALSE(channels.empty()) << a_prefix;
    return channels;
}

double Peak(const Samples& a_samples) {
    // Needs at least one sample, since minmax has no result for an empty range.
    const auto [lowest, highest] = std::ranges::minmax(a_samples);
    return std::max(-lowest, highest);
}

/// Of the loudest tenth of a second, in dB below full scale.
double Loudness(const Samples& a_samples) {
    constexpr std::ptrdiff_t kWindow = kRate / 10;
    double energy = 0;
    // Windows overlap by half, so a burst across the border of two is still caught nearly whole by
    // the one between them.
    for (std::ptrdiff_t at = 0; at < std::ssize(a_samples); at += kWindow / 2) {
        const auto begin = a_samples.begin() + at;
        const auto end = begin + std::min(kWindow, a_samples.end() - begin);
        energy = std::max(energy, std::inner_product(begin, end, begin, 0.0));
    }
    // A steady level of 0.1 has a mean square of 0.01, which gives -20 dB. The last windows can be
    // shorter but are divided by the full length too, so a clip under a tenth of a second measures
    // quieter.
    return 10 * std::log10(energy / kWindow);
}

/// The sharpest bend of the wave around the point where a loop starts over. A click is a sharp bend.
double BendAtSeam(const Samples& a_samples) {
    constexpr size_t kReach = 8;
    const auto at = [&](size_t a_index) { return a_samples[a_index % a_samples.size()]; };
    double bend = 0;
    // Needs more than kReach samples, as the subtraction is unsigned. Indices past the end wrap
    // round to the start, as playback does.
    for (size_t i = a_samples.size() - kReach; i < a_samples.size() + kReach; ++i) {
        // This is the second difference: 0.1, 0.2, 0.3 gives 0, while a jump such as 0, 0, 0.5
        // gives 0.5.
        bend = std::max(bend, std::abs(at(i - 1) - 2 * at(i) + at(i + 1)));
    }
    return bend;
}

TEST(BakedSounds, AreEvenlyLoudAndMusicWithThreeEffectsCannotClip) {
    const auto highestPeak = [](std::string_view a_prefix) {
        double peak = 0;
        for (const auto& [name, samples] : ReadChannels(a_prefix)) {
            EXPECT_NEAR(Loudness(samples), -23.5, 4) << name;
            peak = std::max(peak, Peak(samples));
        }
        return peak;
    };
    // Takes the worst case, in which the peaks of the music and of three effects coincide.
    EXPECT_LT(highestPeak("Music_") + 3 * highestPeak("S_"), 1);
}

TEST(BakedSounds, EffectsAreBriefAndStartAndEndInSilence) {
    for (const auto& [name, samples] : ReadChannels("S_")) {
        EXPECT_LT(samples.size(), 3u * kRate) << name;
        EXPECT_LT(Peak({samples.front(), samples.back()}), 0.001) << name;
    }
}

TEST(BakedSounds, MusicLoopsWithoutAClickOrAGap) {
    for (const auto& [name, samples] : ReadChannels("Music_")) {
        EXPECT_LT(BendAtSeam(samples), 0.0005) << name;
        // Measures the last tenth of a second alone; silence there would be a gap in each round.
        EXPECT_GT(Loudness({samples.end() - kRate / 10, samples.end()}), -50) << name;
    }
}

}  // namespace

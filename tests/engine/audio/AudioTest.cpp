/*
 * Plays sounds through the engine and compares what comes out with what was asked for. The fixture
 * has sox make two real wave files in a temporary folder that the test engine lists among its
 * asset folders. Most tests then drive an audio source and read the test platform's record of
 * played sounds, which is indexed in the order of the play calls. The mixer test works on SDL's
 * own audio instead, and the last test feeds hand-built wave bytes straight to the stream reader.
 */
#include <cstdlib>
#include <fstream>
#include <numeric>

#include <SDL.h>
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/audio/AudioSource.h"
#include "engine/platform/sdl/SdlAudio.h"
#include "engine/platform/sdl/WaveStream.h"
#include "tests/support/TestEngine.h"

namespace {

using namespace Engine;
using namespace Testing;

class AudioTest : public testing::Test {
protected:
    // The members are built before this body runs, so the engine already exists when the folder
    // and its waves appear. The clips must therefore be found when a test asks for them.
    AudioTest() {
        std::filesystem::create_directory(m_assets.Path() / "Sounds");
        Synthesise("Beep.wav", 0.5);
        Synthesise("Tune.wav", 2);
    }

    ApplicationSettings Settings() const {
        ApplicationSettings settings = TestEngine::DefaultSettings();
        settings.assetFolders.push_back(m_assets.Path());
        return settings;
    }

    void Synthesise(const char* a_name, double a_seconds) const {
        const std::string file = (m_assets.Path() / "Sounds" / a_name).string();
        // Needs sox on the path; without it the command returns something other than 0 and the
        // expectation fails. The quotes keep a folder name with spaces in one piece.
        const std::string command = fmt::format("sox -V1 -n -r 22050 -b 16 '{}' synth {} sine 440", file, a_seconds);
        EXPECT_EQ(std::system(command.c_str()), 0);
    }

    AudioSource& BuildMusicSource() {
        return *m_engine.Build(R"({"AudioSource": {"clip": "Tune", "loop": true, "volume": 0.5}})").Get<AudioSource>();
    }

    // The order of these three matters: Settings() reads the path of m_assets while m_engine is
    // being built, and m_sounds refers into the engine's platform.
    TemporaryFolder m_assets;
    TestEngine m_engine{{}, Settings()};
    const std::vector<PlayedSound>& m_sounds = m_engine.Platform().Sounds();
};

TEST_F(AudioTest, AClipKnowsItsLengthAndABrokenFileIsNoClip) {
    // Half a second at 22050 Hz is exactly 11025 frames, so the length comes out without rounding.
    EXPECT_FLOAT_EQ(AudioClip::Find("Beep")->length, 0.5f);
    EXPECT_FLOAT_EQ(AudioClip::Find("Tune")->length, 2);
    EXPECT_EQ(AudioClip::Find("Absent"), nullptr);
    for (const char* broken : {"", "RIFF", "RIFF....WAVEdata....", "OggS"}) {
        m_engine.WriteAsset("Sounds/Broken.wav", broken);
        EXPECT_EQ(AudioClip::Find("Broken"), nullptr) << broken;
    }
}

TEST_F(AudioTest, OneShotsPlayOverTheLoopAndTheVolumeReachesBoth) {
    AudioSource& source = BuildMusicSource();
    source.Play();
    // The source has volume 0.5 from its JSON, and the one-shot has to take that over as its own.
    source.PlayOneShot(AudioClip::Find("Beep"));
    ASSERT_EQ(m_sounds.size(), 2);
    EXPECT_EQ(m_sounds[1].volume, 0.5f);

    source.SetVolume(0.25f);
    // Three seconds outlast both the beep of 0.5 s and one pass of the tune of 2 s, so only a
    // sound that loops can still be playing.
    m_engine.Advance(3);
    EXPECT_EQ(m_sounds[0].volume, 0.25f);
    EXPECT_EQ(m_sounds[1].volume, 0.25f);
    EXPECT_TRUE(m_sounds[0].playing);
    EXPECT_FALSE(m_sounds[1].playing);
}

TEST_F(AudioTest, TheLoopEndsWithARestartAnotherClipOrItsSource) {
    AudioSource& source = BuildMusicSource();
    source.Play();
    // The second call ends the first sound and records another. With the beep further down that
    // makes three entries.
    source.Play();
    EXPECT_FALSE(m_sounds[0].playing);
    // Setting the clip that is already there must not interrupt it; only a different clip does.
    source.SetClip(source.Clip());
    EXPECT_TRUE(source.IsPlaying());
    source.SetClip(AudioClip::Find("Beep"));
    EXPECT_FALSE(source.IsPlaying());

    source.Play();
    source.Object().Destroy();
    m_engine.Step();
    ASSERT_EQ(m_sounds.size(), 3);
    EXPECT_FALSE(m_sounds[2].playing);
}

TEST_F(AudioTest, TheMixerKeepsItsVoicesApartWhenChannelsAreUsedAgain) {
    // The driver is chosen when SDL's audio starts, so the hint has to come before the mixer is
    // built.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SdlAudio audio;
    const VoiceId music = audio.Play(*AudioClip::Find("Tune"), 1, true);
    const VoiceId stopped = audio.Play(*AudioClip::Find("Beep"), 1, true);
    audio.Stop(stopped);
    const VoiceId successor = audio.Play(*AudioClip::Find("Beep"), 1, true);
    // The successor may have been given the channel that the stopped voice left. Stopping the old
    // id once more must not silence it.
    audio.Stop(stopped);
    EXPECT_TRUE(audio.IsPlaying(music));
    EXPECT_FALSE(audio.IsPlaying(stopped));
    EXPECT_TRUE(audio.IsPlaying(successor));

    audio.Stop(music);
    EXPECT_FALSE(audio.IsPlaying(music));
    EXPECT_THAT(m_engine.Errors(), testing::IsEmpty());
}

/// A wave of 16-bit stereo frames whose samples count up from 0, after a chunk of odd length.
std::string CountingWave(int a_frames) {
    // Writes the low byte first, as wave files want it: 44100 is 0xAC44 and becomes 44 AC 00 00.
    const auto number = [](std::uint32_t a_value, int a_bytes) {
        std::string bytes;
        for (int i = 0; i < a_bytes; ++i) bytes += static_cast<char>(a_value >> (8 * i));
        return bytes;
    };
    std::string data;
    for (int sample = 0; sample < a_frames * 2; ++sample) data += number(sample, 2);
    const std::string format = "fmt " + number(16, 4) + number(1, 2) + number(2, 2) + number(44100, 4) +
                               number(44100 * 4, 4) + number(4, 2) + number(16, 2);
    // The chunk declares 3 bytes, but chunks are padded to an even length. A reader that skips
    // just 3 lands on the zero byte and misses the data chunk.
    const std::string chunks = format + "LIST" + number(3, 4) + "abc" + '\0' + "data" + number(data.size(), 4) + data;
    return "RIFF" + number(chunks.size() + 4, 4) + "WAVE" + chunks;
}

TEST(WaveStream, ReadsOnFromTheStartAfterTheEndWithoutLosingASample) {
    const TemporaryFolder folder;
    const auto file = folder.Path() / "counting.wav";
    constexpr int kFrames = 3000;
    std::ofstream{file, std::ios::binary} << CountingWave(kFrames);

    const std::unique_ptr<WaveStream> stream = WaveStream::Open(file, 44100);
    ASSERT_NE(stream, nullptr) << SDL_GetError();
    // 15000 samples are two and a half passes over the 6000 in the file. Reads of 2048 do not
    // divide 6000, so both seams fall inside a read.
    std::vector<std::int16_t> samples(kFrames * 2 * 5 / 2);
    for (std::size_t start = 0; start < samples.size(); start += 2048) {
        ASSERT_TRUE(
            stream->Read(std::span{samples}.subspan(start, std::min<std::size_t>(2048, samples.size() - start))));
    }
    for (std::size_t i = 0; i < samples.size(); ++i)
        ASSERT_EQ(samples[i], static_cast<std::int16_t>(i % (kFrames * 2))) << i;

    // Offset 20 is where the format tag stands: 12 bytes of RIFF header, then 8 of chunk header.
    // The wave without frames has a valid header and must still be refused.
    for (const std::string& broken : {std::string{}, std::string{"RIFF....WAVE"}, CountingWave(0),
                                      CountingWave(10).replace(20, 2, std::string{"\x07\0", 2})}) {
        std::ofstream{file, std::ios::binary | std::ios::trunc} << broken;
        EXPECT_EQ(WaveStream::Open(file, 44100), nullptr) << broken.size();
    }
}

}  // namespace

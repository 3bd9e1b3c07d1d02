#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/AudioOutput.h"
#include "engine/platform/sdl/Declicker.h"
#include "engine/platform/sdl/SdlHandles.h"

namespace Engine {

class WaveStream;

/// Mixes sounds from memory and streams one loop, the music, from its file. Without a device it stays silent.
class SdlAudio final : public AudioOutput {
public:
    SdlAudio();
    ~SdlAudio() override;

    /// Opens the device on another thread, unless that has been tried: the search for one can take a tenth of a second.
    void StartOpening();
    void SetPaused(bool a_paused);
    /// A paused mixer still mixes silence. Under this lock it uses no CPU at all, and nothing else here may be called.
    [[nodiscard]] std::unique_lock<std::mutex> HoldMixer() { return std::unique_lock(m_mixerGate); }

    VoiceId Play(const AudioClip& a_clip, float a_volume, bool a_loop) override;
    void SetVolume(VoiceId a_voice, float a_volume) override;
    void Stop(VoiceId a_voice) override;
    bool IsPlaying(VoiceId a_voice) const override;

private:
    static constexpr int kVoices = 32;

    using Samples = std::vector<std::int16_t>;

    /// A sound from memory.
    struct Voice {
        VoiceId id = 0;  ///< 0 while it plays nothing.
        std::shared_ptr<const Samples> samples;
        std::size_t next = 0;
        float volume = 1;
        bool loop = false;
    };

    struct Music {
        VoiceId id = 0;
        std::unique_ptr<WaveStream> stream;
        float volume = 1;
        bool broken = false;  ///< Its file could not be read on.
    };

    /// Keeps the mixer's thread from the voices.
    class Lock;

    /// Runs on the mixer's thread.
    static void FillBuffer(void* a_audio, std::uint8_t* o_bytes, int a_size);
    void Mix(std::span<std::int16_t> o_samples);
    /// Gives what went wrong, if anything.
    std::optional<std::string> OpenDevice();
    /// Waits for the opening; false when there is no device.
    bool IsOpen();
    /// Whether it is open without waiting. No voice has been played before the opening ends.
    bool IsReady() const;
    void StartMusic(VoiceId a_voice, const AudioClip& a_clip, float a_volume);
    void StartSound(VoiceId a_voice, const AudioClip& a_clip, float a_volume, bool a_loop);
    std::shared_ptr<const Samples> LoadSound(const std::filesystem::path& a_file);
    /// 0 finds one that plays nothing.
    Voice* FindVoice(VoiceId a_voice);
    bool IsMusic(VoiceId a_voice) const;

    bool m_triedToOpen = false;
    std::future<std::optional<std::string>> m_opening;
    std::optional<SdlSubsystem> m_device;  ///< Some while the device is open.
    std::uint32_t m_deviceId = 0;
    std::mutex m_mixerGate;
    Declicker m_declicker;
    VoiceId m_lastVoice = 0;
    std::map<std::filesystem::path, std::shared_ptr<const Samples>> m_sounds;  ///< Null for a file that cannot play.

    // What the mixer's thread reads, under the lock.
    bool m_paused = false;
    std::array<Voice, kVoices> m_voices{};
    std::optional<Music> m_music;
    std::vector<float> m_sum;
    Samples m_musicSamples;
};

}  // namespace Engine

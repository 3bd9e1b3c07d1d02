#pragma once

#include <array>
#include <filesystem>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "engine/platform/AudioOutput.h"
#include "engine/platform/sdl/Declicker.h"
#include "engine/platform/sdl/SdlHandles.h"

struct Mix_Chunk;

namespace Engine {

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
    static constexpr int kChannels = 32;

    struct Stream;
    using Chunk = std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>;

    /// Runs on the mixer's thread.
    static void FinishBuffer(void* a_audio, std::uint8_t* o_bytes, int a_size);
    /// Gives what went wrong, if anything.
    std::optional<std::string> OpenDevice();
    /// Waits for the opening; false when there is no device.
    bool IsOpen();
    void StartStream(VoiceId a_voice, const AudioClip& a_clip, float a_volume);
    void StartChannel(VoiceId a_voice, const AudioClip& a_clip, float a_volume, bool a_loop);
    Mix_Chunk* LoadChunk(const std::filesystem::path& a_file);
    bool IsStreaming(VoiceId a_voice) const;
    std::optional<int> ChannelOf(VoiceId a_voice) const;

    bool m_triedToOpen = false;
    std::future<std::optional<std::string>> m_opening;
    std::optional<SdlSubsystem> m_device;  ///< Some while the device is open.
    std::mutex m_mixerGate;
    Declicker m_declicker;
    VoiceId m_lastVoice = 0;
    std::unique_ptr<Stream> m_stream;
    std::array<VoiceId, kChannels> m_channelVoices{};
    std::map<std::filesystem::path, Chunk> m_chunks;
};

}  // namespace Engine

#include "engine/platform/sdl/SdlAudio.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kForever = -1;
constexpr int kAllChannels = -1;

int ToMixerVolume(float a_volume) {
    return static_cast<int>(std::lround(a_volume * MIX_MAX_VOLUME));
}

void ReportUnplayable(const std::filesystem::path& a_file) {
    Log::Error("{}: cannot be played: {}", a_file.string(), Mix_GetError());
}

}  // namespace

struct SdlAudio::Stream {
    VoiceId voice;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music;
};

SdlAudio::SdlAudio() = default;

SdlAudio::~SdlAudio() {
    if (!IsOpen()) return;
    Mix_SetPostMix(nullptr, nullptr);
    m_stream.reset();
    m_chunks.clear();
    Mix_CloseAudio();
    Mix_Quit();
}

void SdlAudio::StartOpening() {
    if (!std::exchange(m_triedToOpen, true)) m_opening = std::async(std::launch::async, &SdlAudio::OpenDevice, this);
}

std::optional<std::string> SdlAudio::OpenDevice() {
    // SDL keeps its error text per thread, and frees it by itself only on threads that it started.
    const struct ThreadEnd {
        ~ThreadEnd() { SDL_TLSCleanup(); }
    } threadEnd;
    if (!m_device.emplace(SDL_INIT_AUDIO) ||
        Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, Declicker::kSpeakers, kBufferSamples, nullptr,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) != 0) {
        return Mix_GetError();
    }
    Mix_AllocateChannels(kChannels);
    Mix_SetPostMix(&FinishBuffer, this);
    return std::nullopt;
}

bool SdlAudio::IsOpen() {
    if (const auto failure = m_opening.valid() ? m_opening.get() : std::nullopt) {
        Log::Info("Playing without sound: {}", *failure);
        m_device.reset();
    }
    return m_device.has_value();
}

void SdlAudio::SetPaused(bool a_paused) {
    if (!IsOpen()) return;
    if (a_paused) {
        Mix_Pause(kAllChannels);
        Mix_PauseMusic();
    } else {
        Mix_Resume(kAllChannels);
        Mix_ResumeMusic();
    }
}

VoiceId SdlAudio::Play(const AudioClip& a_clip, float a_volume, bool a_loop) {
    const VoiceId voice = ++m_lastVoice;
    StartOpening();
    if (!IsOpen()) return voice;
    if (a_loop && !m_stream) {
        StartStream(voice, a_clip, a_volume);
    } else {
        StartChannel(voice, a_clip, a_volume, a_loop);
    }
    return voice;
}

void SdlAudio::SetVolume(VoiceId a_voice, float a_volume) {
    if (IsStreaming(a_voice)) Mix_VolumeMusic(ToMixerVolume(a_volume));
    if (const auto channel = ChannelOf(a_voice)) Mix_Volume(*channel, ToMixerVolume(a_volume));
}

void SdlAudio::Stop(VoiceId a_voice) {
    if (IsStreaming(a_voice)) m_stream.reset();
    if (const auto channel = ChannelOf(a_voice)) Mix_HaltChannel(*channel);
}

bool SdlAudio::IsPlaying(VoiceId a_voice) const {
    return IsStreaming(a_voice) || ChannelOf(a_voice).has_value();
}

void SdlAudio::FinishBuffer(void* a_audio, std::uint8_t* o_bytes, int a_size) {
    auto& audio = *static_cast<SdlAudio*>(a_audio);
    const std::scoped_lock pass(audio.m_mixerGate);
    audio.m_declicker.Smooth({reinterpret_cast<std::int16_t*>(o_bytes), a_size / sizeof(std::int16_t)});
}

void SdlAudio::StartStream(VoiceId a_voice, const AudioClip& a_clip, float a_volume) {
    Stream stream{a_voice, {Mix_LoadMUS(a_clip.file.string().c_str()), Mix_FreeMusic}};
    Mix_VolumeMusic(ToMixerVolume(a_volume));
    if (stream.music && Mix_PlayMusic(stream.music.get(), kForever) == 0) {
        m_stream = std::make_unique<Stream>(std::move(stream));
    } else {
        ReportUnplayable(a_clip.file);
    }
}

void SdlAudio::StartChannel(VoiceId a_voice, const AudioClip& a_clip, float a_volume, bool a_loop) {
    Mix_Chunk* chunk = LoadChunk(a_clip.file);
    const int channel = Mix_GroupAvailable(kAllChannels);
    // With every channel sounding, nobody misses one more.
    if (!chunk || channel < 0) return;
    Mix_Volume(channel, ToMixerVolume(a_volume));
    Mix_PlayChannel(channel, chunk, a_loop ? kForever : 0);
    m_channelVoices[channel] = a_voice;
}

Mix_Chunk* SdlAudio::LoadChunk(const std::filesystem::path& a_file) {
    const auto [entry, isNew] = m_chunks.try_emplace(a_file, nullptr, Mix_FreeChunk);
    Chunk& chunk = entry->second;
    if (isNew) {
        chunk.reset(Mix_LoadWAV(a_file.string().c_str()));
        if (!chunk) ReportUnplayable(a_file);
    }
    return chunk.get();
}

bool SdlAudio::IsStreaming(VoiceId a_voice) const {
    return m_stream && m_stream->voice == a_voice;
}

std::optional<int> SdlAudio::ChannelOf(VoiceId a_voice) const {
    const auto channel = static_cast<int>(std::ranges::find(m_channelVoices, a_voice) - m_channelVoices.begin());
    if (channel == kChannels || Mix_Playing(channel) == 0) return std::nullopt;
    return channel;
}

}  // namespace Engine

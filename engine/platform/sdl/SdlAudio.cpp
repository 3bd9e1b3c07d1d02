/*
 * Opens one SDL audio device and mixes into it the voices held in memory plus one music stream
 * read from its file. The first call to StartOpening or Play opens the device on another thread;
 * later calls either wait for that to end, through IsOpen, or do nothing until it has, through
 * IsReady. From then on SDL's audio thread calls FillBuffer, which lets Mix add everything up and
 * passes the result through the declicker. The voices, the music and the pause flag are shared
 * between the threads, and the calling side changes them under Lock.
 */
#include "engine/platform/sdl/SdlAudio.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>
#include <utility>

#include <SDL.h>
#include <dlfcn.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/platform/sdl/WaveStream.h"

namespace Engine {
namespace {

constexpr int kSampleRate = 44100;
// 1024 frames at 44100 a second are about 23 ms of sound per buffer.
constexpr int kBufferFrames = 1024;
// Counts single samples, one per speaker, not frames. The scratch buffers have this length, so Mix
// takes no more at once.
constexpr std::size_t kBufferSamples = kBufferFrames * Declicker::kSpeakers;

void ReportUnplayable(const std::filesystem::path& a_file) {
    Log::Error("{}: cannot be played: {}", a_file.string(), SDL_GetError());
}

/// The whole file in the mix's format.
std::optional<std::vector<std::int16_t>> ReadWave(const std::filesystem::path& a_file) {
    SDL_AudioSpec format{};
    Uint8* bytes = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(a_file.c_str(), &format, &bytes, &length)) return std::nullopt;
    // Owns the bytes from here on, so the early returns below need no clean-up of their own.
    const SdlPtr<void> owner{bytes};

    SDL_AudioCVT conversion{};
    if (SDL_BuildAudioCVT(&conversion, format.format, format.channels, format.freq, AUDIO_S16SYS, Declicker::kSpeakers,
                          kSampleRate) < 0) {
        return std::nullopt;
    }
    // SDL converts in place and may need len_mult times the input's length on the way, so the
    // buffer is made that large before the copy.
    std::vector<std::uint8_t> converted(static_cast<std::size_t>(length) * std::max(conversion.len_mult, 1));
    std::copy_n(bytes, length, converted.begin());
    conversion.buf = converted.data();
    conversion.len = static_cast<int>(length);
    if (conversion.needed && SDL_ConvertAudio(&conversion) != 0) return std::nullopt;

    // Only a conversion sets len_cvt; without one the input's own length holds.
    const auto convertedLength = static_cast<std::size_t>(conversion.needed ? conversion.len_cvt : conversion.len);
    std::vector<std::int16_t> samples(convertedLength / sizeof(std::int16_t));
    std::memcpy(samples.data(), converted.data(), samples.size() * sizeof(std::int16_t));
    return samples;
}

// Has the signature of ALSA's error handler, variable arguments included, so it can be installed
// as one and drop the messages.
void SayNothing(const char* /*a_file*/, int /*a_line*/, const char* /*a_function*/, int /*a_error*/,
                const char* /*a_format*/, ...) {}

/// Before a device fails to open, ALSA writes every configuration that it tried in vain to the standard error. SDL
/// tells why it failed all the same, so ALSA is kept quiet, when SDL has loaded it: the game never loads it itself.
void QuietenAlsa() {
    // RTLD_NOLOAD yields a handle only if the library is already in the process. The handle still
    // counts as a reference, which dlclose gives back.
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (!alsa) return;
    using SetHandler = int (*)(decltype(&SayNothing));
    if (const auto setHandler = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) {
        setHandler(&SayNothing);
    }
    dlclose(alsa);
}

}  // namespace

// SDL runs no callback while the device is locked. Files are opened and read before a Lock is
// taken, because a long hold would delay the next buffer.
class SdlAudio::Lock {
public:
    explicit Lock(std::uint32_t a_device) : m_device(a_device) { SDL_LockAudioDevice(m_device); }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;
    ~Lock() { SDL_UnlockAudioDevice(m_device); }

private:
    std::uint32_t m_device;
};

SdlAudio::SdlAudio() = default;

SdlAudio::~SdlAudio() {
    // IsOpen first waits for an opening that still runs, as that thread uses this object. Closing
    // the device then ends the callbacks before the voices and buffers they read are destroyed.
    if (IsOpen()) SDL_CloseAudioDevice(m_deviceId);
}

void SdlAudio::StartOpening() {
    // Only the first call starts a thread, so a failed opening is not tried again.
    if (!std::exchange(m_triedToOpen, true)) m_opening = std::async(std::launch::async, &SdlAudio::OpenDevice, this);
}

std::optional<std::string> SdlAudio::OpenDevice() {
    // SDL keeps its error text per thread, and frees it by itself only on threads that it started.
    const struct ThreadEnd {
        ~ThreadEnd() { SDL_TLSCleanup(); }
    } threadEnd;
    // SDL may link ALSA or load it as the sound system starts.
    QuietenAlsa();
    // The error text is copied into the result before threadEnd is destroyed and frees SDL's own
    // copy.
    if (!m_device.emplace(SDL_INIT_AUDIO)) return SDL_GetError();
    QuietenAlsa();
    // The callback can run as soon as the device is unpaused below, so both scratch buffers get
    // their full size first.
    m_sum.resize(kBufferSamples);
    m_musicSamples.resize(kBufferSamples);
    const SDL_AudioSpec wanted{.freq = kSampleRate,
                               .format = AUDIO_S16SYS,
                               .channels = Declicker::kSpeakers,
                               .samples = kBufferFrames,
                               .callback = &FillBuffer,
                               .userdata = this};
    // SDL converts the mix to whatever the device takes.
    m_deviceId = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (m_deviceId == 0) return SDL_GetError();
    SDL_PauseAudioDevice(m_deviceId, 0);
    return std::nullopt;
}

bool SdlAudio::IsReady() const {
    // The future stays valid until IsOpen fetches its result, so this can still be false just
    // after the thread has ended.
    return !m_opening.valid() && m_device;
}

bool SdlAudio::IsOpen() {
    // Fetching the result empties the future, so the wait and the log line come once. After a
    // failure m_device is reset, and later calls find it empty.
    if (const auto failure = m_opening.valid() ? m_opening.get() : std::nullopt) {
        Log::Info("Playing without sound: {}", *failure);
        m_device.reset();
    }
    return m_device.has_value();
}

void SdlAudio::SetPaused(bool a_paused) {
    if (!IsOpen()) return;
    const Lock lock{m_deviceId};
    m_paused = a_paused;
}

VoiceId SdlAudio::Play(const AudioClip& a_clip, float a_volume, bool a_loop) {
    // Counting starts at 1, since 0 marks a free voice. The id is given out even if nothing will
    // sound; IsPlaying then denies it.
    const VoiceId voice = ++m_lastVoice;
    StartOpening();
    if (!IsOpen()) return voice;
    // A loop started while m_music is set, even if broken, is loaded whole and takes a voice
    // instead. The mixer's thread never sets or resets m_music, so this look at it needs no lock.
    if (a_loop && !m_music) {
        StartMusic(voice, a_clip, a_volume);
    } else {
        StartSound(voice, a_clip, a_volume, a_loop);
    }
    return voice;
}

void SdlAudio::SetVolume(VoiceId a_voice, float a_volume) {
    if (!IsReady()) return;
    const Lock lock{m_deviceId};
    if (IsMusic(a_voice)) m_music->volume = a_volume;
    if (Voice* voice = FindVoice(a_voice)) voice->volume = a_volume;
}

void SdlAudio::Stop(VoiceId a_voice) {
    if (!IsReady()) return;
    const Lock lock{m_deviceId};
    if (IsMusic(a_voice)) m_music.reset();
    // An empty Voice has id 0, which frees the slot for StartSound. The samples live on in
    // m_sounds.
    if (Voice* voice = FindVoice(a_voice)) *voice = {};
}

bool SdlAudio::IsPlaying(VoiceId a_voice) const {
    if (!IsReady()) return false;
    const Lock lock{m_deviceId};
    // Mix clears a voice that has run out, so its id is no longer found. Broken music stays in
    // m_music and is told by its flag.
    return (IsMusic(a_voice) && !m_music->broken) ||
           std::ranges::any_of(m_voices, [&](const Voice& a_playing) { return a_playing.id == a_voice; });
}

void SdlAudio::FillBuffer(void* a_audio, std::uint8_t* o_bytes, int a_size) {
    auto& audio = *static_cast<SdlAudio*>(a_audio);
    // SDL calls this with the device locked. While it waits here for the owner of HoldMixer's
    // lock, whoever takes a Lock waits too.
    const std::scoped_lock pass(audio.m_mixerGate);
    const std::span samples{reinterpret_cast<std::int16_t*>(o_bytes), a_size / sizeof(std::int16_t)};
    // A request of two and a half scratch buffers becomes two full passes and a half one.
    for (std::size_t start = 0; start < samples.size(); start += kBufferSamples) {
        audio.Mix(samples.subspan(start, std::min(kBufferSamples, samples.size() - start)));
    }
    audio.m_declicker.Smooth(samples);
}

void SdlAudio::Mix(std::span<std::int16_t> o_samples) {
    const std::span sum{m_sum.data(), o_samples.size()};
    std::ranges::fill(sum, 0.0f);
    for (Voice& voice : m_voices) {
        // A skipped voice keeps its place, so after a pause it goes on where it stopped.
        if (voice.id == 0 || m_paused) continue;
        const Samples& samples = *voice.samples;
        for (float& o_sum : sum) {
            // The end is checked before each read, so a sound that ends exactly with the buffer is
            // cleared in the next pass. A loop without samples would read past the end here, which
            // is why LoadSound turns empty sounds away.
            if (voice.next == samples.size()) {
                if (!voice.loop) {
                    voice = {};
                    break;
                }
                voice.next = 0;
            }
            o_sum += static_cast<float>(samples[voice.next++]) * voice.volume;
        }
    }
    if (m_music && !m_music->broken && !m_paused) {
        const std::span music{m_musicSamples.data(), o_samples.size()};
        // A failed read leaves out this whole piece of music and ends the stream's playing, as
        // nothing clears the flag again.
        m_music->broken = !m_music->stream->Read(music);
        for (std::size_t i = 0; i < music.size() && !m_music->broken; ++i) {
            sum[i] += static_cast<float>(music[i]) * m_music->volume;
        }
    }
    std::ranges::transform(sum, o_samples.begin(), [](float a_sum) {
        // Loud voices may add up beyond 16 bits: 30000 + 10000 gives 40000, which is cut to 32767
        // instead of wrapping round to a negative value.
        return static_cast<std::int16_t>(std::clamp(std::lround(a_sum), -32768L, 32767L));
    });
}

void SdlAudio::StartMusic(VoiceId a_voice, const AudioClip& a_clip, float a_volume) {
    std::unique_ptr<WaveStream> stream = WaveStream::Open(a_clip.file, kSampleRate);
    if (!stream) return ReportUnplayable(a_clip.file);
    const Lock lock{m_deviceId};
    m_music = Music{a_voice, std::move(stream), a_volume};
}

void SdlAudio::StartSound(VoiceId a_voice, const AudioClip& a_clip, float a_volume, bool a_loop) {
    std::shared_ptr<const Samples> samples = LoadSound(a_clip.file);
    if (!samples) return;
    const Lock lock{m_deviceId};
    // With every voice sounding, nobody misses one more.
    if (Voice* free = FindVoice(0)) *free = {a_voice, std::move(samples), 0, a_volume, a_loop};
}

std::shared_ptr<const SdlAudio::Samples> SdlAudio::LoadSound(const std::filesystem::path& a_file) {
    // Puts a null entry in for a new file. It stays null if reading fails, so a later call neither
    // reads the file nor logs the error again.
    const auto [entry, isNew] = m_sounds.try_emplace(a_file);
    if (isNew) {
        std::optional<Samples> samples = ReadWave(a_file);
        if (samples && !samples->empty()) {
            entry->second = std::make_shared<const Samples>(std::move(*samples));
        } else {
            ReportUnplayable(a_file);
        }
    }
    return entry->second;
}

SdlAudio::Voice* SdlAudio::FindVoice(VoiceId a_voice) {
    const auto voice = std::ranges::find(m_voices, a_voice, &Voice::id);
    return voice == m_voices.end() ? nullptr : &*voice;
}

bool SdlAudio::IsMusic(VoiceId a_voice) const {
    return m_music && m_music->id == a_voice;
}

}  // namespace Engine

// SPDX-License-Identifier: GPL-3.0-or-later
// SDL's own audio with its queue: the device takes the samples from SDL's thread, so the game never
// shares a buffer with it, and cutting a sound is clearing the queue.
#include "platform/WavePlayer.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <utility>

namespace kobble {
namespace {

constexpr SDL_AudioFormat VoiceFormat = AUDIO_S16SYS;
constexpr Uint8 VoiceChannels = 1;
constexpr Uint16 DeviceSamples = 1024;

void QuietAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

// libasound writes its configuration errors straight to standard error: a machine without a sound
// device would get a dozen lines at every start. The game stays silent there instead.
void SilenceAlsa() {
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_NOLOAD);
    if (alsa == nullptr) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(&QuietAlsaMessage);
    dlclose(alsa);
}

struct WaveData {
    Uint8* bytes = nullptr;
    ~WaveData() { SDL_FreeWAV(bytes); }
};

}  // namespace

std::optional<std::vector<std::uint8_t>> LoadWave(const std::filesystem::path& file) {
    SDL_AudioSpec spec;
    WaveData wave;
    Uint32 length = 0;
    if (SDL_LoadWAV(file.c_str(), &spec, &wave.bytes, &length) == nullptr) return std::nullopt;
    const Uint32 frame = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
    length -= frame == 0 ? length : length % frame;  // whole sample frames only
    SDL_AudioCVT cvt;
    const int build = SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, VoiceFormat, VoiceChannels,
                                        WavePlayer::Rate);
    if (build < 0) return std::nullopt;
    if (build == 0) return std::vector<std::uint8_t>(wave.bytes, wave.bytes + length);
    // Converted in place, in a buffer large enough for every step of the conversion.
    std::vector<std::uint8_t> converted(static_cast<std::size_t>(length) * static_cast<std::size_t>(cvt.len_mult));
    std::copy(wave.bytes, wave.bytes + length, converted.begin());
    cvt.buf = converted.data();
    cvt.len = static_cast<int>(length);
    if (SDL_ConvertAudio(&cvt) != 0) return std::nullopt;
    converted.resize(static_cast<std::size_t>(cvt.len_cvt));
    return converted;
}

WavePlayer::WavePlayer(std::filesystem::path folder, std::function<void(const std::string&)> note)
    : folder_(std::move(folder)), note_(std::move(note)) {}

WavePlayer::~WavePlayer() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Opened at the first sound, once the splash is shown; a machine without an audio device simply
// stays silent. The device is asked for the game's own format and SDL converts to the hardware's.
bool WavePlayer::EnsureDevice() {
    if (tried_) return device_ != 0;
    tried_ = true;
    SilenceAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (note_) note_(std::string("no sound device (") + SDL_GetError() + "); playing silently");
        return false;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = Rate;
    wanted.format = VoiceFormat;
    wanted.channels = VoiceChannels;
    wanted.samples = DeviceSamples;
    SDL_AudioSpec got{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, 0);
    if (device_ == 0) {
        if (note_) note_(std::string("no sound device (") + SDL_GetError() + "); playing silently");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    bufferMs_ = got.samples * 1000 / got.freq + 1;
    SDL_PauseAudioDevice(device_, 0);  // from now on it plays whatever is queued, silence otherwise
    return true;
}

bool WavePlayer::Start(const std::string& fileName) {
    if (!EnsureDevice()) return false;
    // Read when played, not at start-up; a missing file plays nothing and leaves the sound playing.
    const auto sound = LoadWave(folder_ / fileName);
    if (!sound) return false;
    SDL_ClearQueuedAudio(device_);  // cuts the sound still playing
    return SDL_QueueAudio(device_, sound->data(), static_cast<Uint32>(sound->size())) == 0;
}

bool WavePlayer::Playing() const { return QueuedBytes() > 0; }

std::uint32_t WavePlayer::QueuedBytes() const { return device_ == 0 ? 0 : SDL_GetQueuedAudioSize(device_); }

int WavePlayer::DeviceBufferMs() const { return bufferMs_; }

}  // namespace kobble

// Wave files converted once to the device's format and fed to it from SDL's audio thread.
#include "platform/SoundPlayer.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace kobble {
namespace {

constexpr int PreferredRate = 22050;  // the rate the game's sounds are made at
constexpr int BufferFrames = 1024;

// The whole file in the device's format; empty when it cannot be read or converted.
std::vector<std::uint8_t> LoadConverted(const std::filesystem::path& file, SDL_AudioFormat format, int channels,
                                        int rate) {
    SDL_AudioSpec spec;
    Uint8* wave = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(file.c_str(), &spec, &wave, &length) == nullptr) return {};
    SDL_AudioCVT cvt;
    std::vector<std::uint8_t> out;
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, format, static_cast<Uint8>(channels), rate) >= 0) {
        out.resize(static_cast<std::size_t>(length) * static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
        std::memcpy(out.data(), wave, length);
        cvt.buf = out.data();
        cvt.len = static_cast<int>(length);
        if (cvt.needed != 0 && SDL_ConvertAudio(&cvt) != 0) out.clear();
        out.resize(cvt.needed != 0 ? static_cast<std::size_t>(cvt.len_cvt) : length);
    }
    SDL_FreeWAV(wave);
    return out;
}

}  // namespace

SoundPlayer::SoundPlayer(std::filesystem::path resourceDir) : resourceDir_(std::move(resourceDir)) {}

SoundPlayer::~SoundPlayer() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Opened at the first sound, not at start-up: a machine without an audio device simply stays silent,
// and finding that out never delays the first frame.
bool SoundPlayer::EnsureDevice() {
    if (tried_) return device_ != 0;
    tried_ = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec wanted{};
    wanted.freq = PreferredRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = BufferFrames;
    wanted.callback = &SoundPlayer::Feed;
    wanted.userdata = this;
    SDL_AudioSpec got{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, SDL_AUDIO_ALLOW_ANY_CHANGE);
    if (device_ == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    deviceFormat_ = got.format;
    deviceChannels_ = got.channels;
    deviceRate_ = got.freq;
    silence_ = got.silence;
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

bool SoundPlayer::Play(const std::string& fileName) {
    if (!EnsureDevice()) return false;
    std::vector<std::uint8_t> samples = LoadConverted(resourceDir_ / fileName, static_cast<SDL_AudioFormat>(deviceFormat_),
                                                      deviceChannels_, deviceRate_);
    if (samples.empty()) return false;
    SDL_LockAudioDevice(device_);
    samples_.swap(samples);
    position_ = 0;
    SDL_UnlockAudioDevice(device_);
    return true;  // the sound cut off is freed here, outside the audio thread's lock
}

bool SoundPlayer::Playing() {
    if (device_ == 0) return false;
    SDL_LockAudioDevice(device_);
    const bool playing = position_ < samples_.size();
    SDL_UnlockAudioDevice(device_);
    return playing;
}

// SDL's audio thread, with the device locked: the rest of the sound, then silence.
void SoundPlayer::Feed(void* self, std::uint8_t* stream, int length) {
    auto& player = *static_cast<SoundPlayer*>(self);
    const std::size_t wanted = static_cast<std::size_t>(length);
    const std::size_t copied = std::min(wanted, player.samples_.size() - player.position_);
    std::memcpy(stream, player.samples_.data() + player.position_, copied);
    std::memset(stream + copied, player.silence_, wanted - copied);
    player.position_ += copied;
}

}  // namespace kobble

// The game's wave player on SDL's own audio: one channel, a new sound cuts the one playing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace kobble {

class SoundPlayer {
public:
    explicit SoundPlayer(std::filesystem::path resourceDir);
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // Starts the wave file from the resource folder, cutting the one playing. The audio device opens
    // at the first sound; false when nothing plays (no device, a missing or unreadable file).
    bool Play(const std::string& fileName);
    // True until the last sound started has played to its end.
    bool Playing();

private:
    bool EnsureDevice();
    static void Feed(void* self, std::uint8_t* stream, int length);

    std::filesystem::path resourceDir_;
    bool tried_ = false;
    std::uint32_t device_ = 0;  // SDL_AudioDeviceID; 0 while closed
    int deviceFormat_ = 0;
    int deviceChannels_ = 0;
    int deviceRate_ = 0;
    std::uint8_t silence_ = 0;
    // Shared with SDL's audio thread, under the device's lock. Only the sound playing is kept.
    std::vector<std::uint8_t> samples_;
    std::size_t position_ = 0;
};

}  // namespace kobble

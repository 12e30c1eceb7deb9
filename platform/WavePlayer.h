// SPDX-License-Identifier: GPL-3.0-or-later
// The game's one voice through SDL's own audio: wave files played one at a time.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kobble {

// The sound data of a wave file in the voice's format (signed 16-bit mono samples at
// WavePlayer::Rate); nullopt when the file cannot be read as a wave file.
std::optional<std::vector<std::uint8_t>> LoadWave(const std::filesystem::path& file);

class WavePlayer {
public:
    // The rate the game's sounds are made at: played as they are, without resampling.
    static constexpr int Rate = 22050;

    // Sounds are read from folder; note gets one line when there is no sound device.
    WavePlayer(std::filesystem::path folder, std::function<void(const std::string&)> note);
    ~WavePlayer();
    WavePlayer(const WavePlayer&) = delete;
    WavePlayer& operator=(const WavePlayer&) = delete;

    // Starts a file of the folder, cutting the sound still playing. The sound device opens at the
    // first sound. False when nothing starts: no sound device, or a file that cannot be read (the
    // sound playing then goes on).
    bool Start(const std::string& fileName);
    // True until the device has taken the last sound's final samples.
    bool Playing() const;
    // What the device has still to take, in bytes of the voice's format.
    std::uint32_t QueuedBytes() const;
    // How long the device takes to play what it has taken: a sound has ended this long after Playing
    // turns false.
    int DeviceBufferMs() const;

private:
    bool EnsureDevice();

    std::filesystem::path folder_;
    std::function<void(const std::string&)> note_;
    bool tried_ = false;
    std::uint32_t device_ = 0;  // 0: none open
    int bufferMs_ = 0;
};

}  // namespace kobble

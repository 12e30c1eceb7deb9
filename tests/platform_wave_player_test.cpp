// SPDX-License-Identifier: GPL-3.0-or-later
// The game's voice: wave files of any common layout brought to the voice's format, played one at a
// time through SDL's audio (its silent "dummy" driver plays in real time, as a sound card would).
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/WavePlayer.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/ScratchDir.h"

namespace kobble {
namespace {

using test::ScopedEnv;
using test::ScratchDir;

struct WaveLayout {
    int rate;
    int channels;
    int bits;  // 8 (unsigned) or 16 (signed)
};

void PutLittleEndian(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A PCM wave file holding `seconds` of one steady level, `level` of full scale (-1..1) on every channel.
void WriteWave(const std::filesystem::path& file, WaveLayout layout, double seconds, double level) {
    const int frames = static_cast<int>(layout.rate * seconds);
    const int blockAlign = layout.channels * layout.bits / 8;
    const auto dataBytes = static_cast<std::uint32_t>(frames * blockAlign);
    std::ofstream out(file, std::ios::binary);
    out.write("RIFF", 4);
    PutLittleEndian(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    PutLittleEndian(out, 16, 4);
    PutLittleEndian(out, 1, 2);  // PCM
    PutLittleEndian(out, static_cast<std::uint32_t>(layout.channels), 2);
    PutLittleEndian(out, static_cast<std::uint32_t>(layout.rate), 4);
    PutLittleEndian(out, static_cast<std::uint32_t>(layout.rate * blockAlign), 4);
    PutLittleEndian(out, static_cast<std::uint32_t>(blockAlign), 2);
    PutLittleEndian(out, static_cast<std::uint32_t>(layout.bits), 2);
    out.write("data", 4);
    PutLittleEndian(out, dataBytes, 4);
    const auto sample = layout.bits == 8 ? static_cast<std::uint32_t>(std::lround(128 + 127 * level))
                                         : static_cast<std::uint32_t>(static_cast<std::int16_t>(std::lround(32767 * level)));
    for (int i = 0; i < frames * layout.channels; ++i) PutLittleEndian(out, sample, layout.bits / 8);
}

std::int16_t SampleAt(const std::vector<std::uint8_t>& voice, std::size_t index) {
    std::int16_t sample = 0;
    std::memcpy(&sample, voice.data() + 2 * index, 2);
    return sample;
}

constexpr std::size_t VoiceBytesPerSecond = WavePlayer::Rate * 2;

TEST(LoadWaveTest, BringsEveryCommonLayoutToTheVoicesFormatKeepingLengthAndLevel) {
    ScratchDir dir;
    const WaveLayout layouts[] = {{22050, 1, 16}, {44100, 2, 8}, {11025, 1, 16}, {48000, 2, 16}, {22050, 2, 8}};
    for (const WaveLayout& layout : layouts) {
        SCOPED_TRACE(std::to_string(layout.rate) + " Hz, " + std::to_string(layout.channels) + " channels, " +
                     std::to_string(layout.bits) + " bits");
        WriteWave(dir / "level.wav", layout, 0.5, 0.5);
        const auto voice = LoadWave(dir / "level.wav");
        ASSERT_TRUE(voice.has_value());
        ASSERT_EQ(voice->size() % 2, 0U);
        // Half a second at the voice's rate, give or take what a resampler keeps at the ends.
        EXPECT_NEAR(static_cast<double>(voice->size()), VoiceBytesPerSecond / 2.0, 256.0);
        // Half of full scale, mid-sound (8-bit samples are coarser).
        EXPECT_NEAR(SampleAt(*voice, voice->size() / 4), 16384, 300);
    }
}

TEST(LoadWaveTest, TheGamesOwnFormatIsTakenAsItIs) {
    ScratchDir dir;
    WriteWave(dir / "own.wav", {WavePlayer::Rate, 1, 16}, 0.25, -0.25);
    const auto voice = LoadWave(dir / "own.wav");
    ASSERT_TRUE(voice.has_value());
    ASSERT_EQ(voice->size(), static_cast<std::size_t>(WavePlayer::Rate / 4) * 2);
    for (std::size_t i = 0; i < voice->size() / 2; ++i) ASSERT_EQ(SampleAt(*voice, i), -8192) << "sample " << i;
}

TEST(LoadWaveTest, WhatIsNoWaveFileGivesNothing) {
    ScratchDir dir;
    std::ofstream(dir / "text.wav") << "not a wave file at all";
    std::ofstream(dir / "empty.wav");
    for (const char* name : {"text.wav", "empty.wav", "missing.wav"}) EXPECT_FALSE(LoadWave(dir / name).has_value()) << name;
}

class WavePlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        WriteWave(dir / "long.wav", {WavePlayer::Rate, 1, 16}, 2.0, 0.3);
        WriteWave(dir / "short.wav", {44100, 2, 16}, 0.1, 0.3);
    }
    // Waits, with a generous bound, until the voice has handed its sound to the device.
    bool FinishesPlaying(const WavePlayer& voice) {
        for (int tenths = 0; tenths < 300 && voice.Playing(); ++tenths) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return !voice.Playing();
    }

    ScratchDir dir;
    ScopedEnv driver{"SDL_AUDIODRIVER", "dummy"};
    std::vector<std::string> notes;
    WavePlayer voice{dir.path(), [this](const std::string& line) { notes.push_back(line); }};
};

TEST_F(WavePlayerTest, PlaysASoundToItsEnd) {
    ASSERT_TRUE(voice.Start("short.wav"));
    EXPECT_TRUE(voice.Playing());
    EXPECT_TRUE(FinishesPlaying(voice));
    EXPECT_GT(voice.DeviceBufferMs(), 0);
    EXPECT_TRUE(notes.empty());
}

TEST_F(WavePlayerTest, ANewSoundCutsTheOnePlaying) {
    ASSERT_TRUE(voice.Start("long.wav"));
    ASSERT_TRUE(voice.Start("short.wav"));
    // Only the short sound is left to play: a tenth of a second, not two seconds.
    EXPECT_LE(voice.QueuedBytes(), VoiceBytesPerSecond / 10 + 256);
    EXPECT_TRUE(FinishesPlaying(voice));
}

TEST_F(WavePlayerTest, AMissingFilePlaysNothingAndLeavesTheSoundPlaying) {
    ASSERT_TRUE(voice.Start("long.wav"));
    const std::uint32_t before = voice.QueuedBytes();
    EXPECT_FALSE(voice.Start("missing.wav"));
    EXPECT_TRUE(voice.Playing());
    EXPECT_GT(voice.QueuedBytes(), before - VoiceBytesPerSecond / 2);  // still the long sound
}

TEST(WavePlayerWithoutDeviceTest, PlaysSilentlyAndSaysSoOnce) {
    ScratchDir dir;
    WriteWave(dir / "short.wav", {WavePlayer::Rate, 1, 16}, 0.1, 0.3);
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    std::vector<std::string> notes;
    WavePlayer voice(dir.path(), [&](const std::string& line) { notes.push_back(line); });
    EXPECT_FALSE(voice.Start("short.wav"));
    EXPECT_FALSE(voice.Start("short.wav"));
    EXPECT_FALSE(voice.Playing());
    ASSERT_EQ(notes.size(), 1U);
    EXPECT_NE(notes[0].find("no sound device"), std::string::npos) << notes[0];
}

}  // namespace
}  // namespace kobble

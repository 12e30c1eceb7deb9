// SPDX-License-Identifier: GPL-3.0-or-later
// The e-mail game: the record that travels between the players' machines, and its file.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "email/FileRefusal.h"
#include "rules/Board.h"
#include "rules/MoveRecord.h"
#include "base/Result.h"

namespace kobble {

inline constexpr std::size_t kEmailRecordSize = 1268;
inline constexpr std::size_t kEmailAddressLength = 63;  // longest text each field keeps; a NUL follows
inline constexpr std::size_t kEmailNameLength = 63;
inline constexpr std::size_t kChatMessageLength = 79;

// The record an Email Challenge travels as, in the game's own orientation and values: the fields
// of the file, no more. Arrays indexed by seat hold seats 1..4 at 0..3. The game works on the
// EmailChallenge it converts to (email/EmailChallenge.h).
struct EmailGame {
    std::array<std::string, 4> emailAddress;
    std::array<std::string, 4> emailPlayerName;
    std::array<std::string, 4> chatMessage;  // "NONE": no message
    std::array<std::int32_t, 4> seatTypes{-1, -1, -1, -1};  // -1 absent, 0 human, 1..4 computer
    MoveHistory history;  // unused entries (0, 0, 0)
    Board initialBoard;   // as dealt
    bool operator==(const EmailGame&) const = default;
};

int PlayerCount(const EmailGame& game);         // seats not absent
int EmailHumanCount(const EmailGame& game);     // seats of type 0
int EmailComputerCount(const EmailGame& game);  // seats of type 1..4

// ---- what the e-mail flow calls ----

// Writes the game as an encoded record followed by a NUL to a new private file (mode 0600, unique
// name) in dir, normally DataDirectory(). Returns its path, or nothing when it could not be written.
// The caller mails it as "turn.kbl" and deletes it afterwards.
std::optional<std::filesystem::path> writeEmailGameFile(const EmailGame& game, const std::filesystem::path& dir);

// Reads a received file: the game its record holds, or why not (unreadable, not a code text, a code
// text damaged since, a record that is not a game's or whose fields are out of range). The game as a
// whole, its history replayed, is checked by CheckReceivedGame (email/ReceivedGame.h).
Result<EmailGame, Refusal> readEmailGameFile(const std::filesystem::path& path);

// ---- the record itself, for kobble-tool, tests and fuzzing ----

// The 1268-byte record in file form. Text fields are cut so that each keeps its terminator.
std::vector<std::uint8_t> EmailGameRecord(const EmailGame& game);

// Checks every field of a decoded block (outside input) and converts it back.
Result<EmailGame, Refusal> ParseEmailGameRecord(const std::vector<std::uint8_t>& block);
// Decodes a file's content and parses the record.
Result<EmailGame, Refusal> DecodeEmailGameFile(std::string_view content);

}  // namespace kobble

// The e-mail game: the record that travels between the players' machines, and its file.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble {

inline constexpr std::size_t kEmailRecordSize = 1268;
inline constexpr std::size_t kEmailMaxMoves = 100;
inline constexpr std::size_t kEmailAddressLength = 63;  // longest text each field keeps; a NUL follows
inline constexpr std::size_t kEmailNameLength = 63;
inline constexpr std::size_t kChatMessageLength = 79;

// One executed move: the clicked cell of the Combo and the seat (1..4) that played it. (0, 0, 0)
// marks an entry not in use.
struct EmailMove {
    std::int32_t column = 0;
    std::int32_t row = 0;
    std::int32_t seat = 0;
    bool operator==(const EmailMove&) const = default;
};

// Everything an Email Challenge carries, in the game's own orientation and values. Arrays indexed
// by seat hold seats 1..4 at 0..3; the board is [column][row] with the play area 1..10 and an empty
// border, as the rules' Board.
struct EmailGame {
    std::array<std::string, 4> emailAddress;
    std::array<std::string, 4> emailPlayerName;
    std::array<std::string, 4> chatMessage;  // "NONE": no message
    std::array<std::int32_t, 4> seatTypes{-1, -1, -1, -1};  // -1 absent, 0 human, 1..4 computer
    std::array<std::int32_t, 4> lastMoveIndex{-1, -1, -1, -1};
    std::int32_t moveCount = 0;
    std::array<EmailMove, kEmailMaxMoves> moveHistory{};
    std::int32_t seatToMove = 1;
    std::array<std::array<std::int32_t, 12>, 12> initialBoard{};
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

// Reads a received file. On success fills game and returns true; on any failure (unreadable, not a
// code text, a record that is not a valid game) returns false and leaves game untouched.
bool readEmailGameFile(const std::filesystem::path& path, EmailGame& game);

// ---- the record itself, for kobble-tool, tests and fuzzing ----

// The 1268-byte record in file form. Text fields are cut so that each keeps its terminator.
std::vector<std::uint8_t> EmailGameRecord(const EmailGame& game);

struct ParsedEmailGame {
    EmailGame game;
    std::string error;  // empty when the record is a valid game
    bool ok() const { return error.empty(); }
};

// Checks every field of a decoded block (outside input) and converts it back.
ParsedEmailGame ParseEmailGameRecord(const std::vector<std::uint8_t>& block);
// Decodes a file's content and parses the record.
ParsedEmailGame DecodeEmailGameFile(std::string_view content);

}  // namespace kobble

// SPDX-License-Identifier: GPL-3.0-or-later
// The e-mail game record: file-form conversion (rotated board, zero-based values), checks, the file.
#include "email/EmailGameFile.h"

#include <algorithm>

#include "platform/AtomicFile.h"
#include "rules/Seats.h"
#include "scores/FileCodec.h"

namespace kobble {
namespace {

constexpr std::uint16_t kFormatTag = 256;

struct TextField {
    std::size_t offset;  // of seat 1; seats follow at offset + seat * size
    std::size_t size;
    std::size_t maxLength;
};
constexpr TextField kAddressField{4, 64, kEmailAddressLength};
constexpr TextField kNameField{260, 64, kEmailNameLength};
constexpr TextField kChatField{516, 84, kChatMessageLength};

// The record holds the whole history, one byte per field of each entry.
constexpr std::size_t kHistoryEntries = kMaxRecordedMoves;

constexpr std::size_t kSeatTypesAt = 852;
constexpr std::size_t kLastMoveAt = 856;
constexpr std::size_t kMoveCountAt = 860;
constexpr std::size_t kColumnsAt = 864;
constexpr std::size_t kRowsAt = 964;
constexpr std::size_t kSeatsAt = 1064;
constexpr std::size_t kSeatToMoveAt = 1164;
constexpr std::size_t kBoardAt = 1168;

// The board byte of file row f (0 = bottom) and file column k holds the cell at column k + 1,
// row 10 - f.
constexpr std::size_t BoardByte(Cell cell) {
    return kBoardAt + 10 * static_cast<std::size_t>(10 - cell.row) + static_cast<std::size_t>(cell.column - 1);
}

// An unused history entry's fields, as the file holds them.
constexpr std::int32_t kUnusedColumn = -1;
constexpr std::int32_t kUnusedRow = 10;
constexpr std::int32_t kUnusedSeat = -1;

// ---- little-endian access ----

void Put32(std::vector<std::uint8_t>& b, std::size_t at, std::int32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i));
}
void Put16(std::vector<std::uint8_t>& b, std::size_t at, std::uint16_t v) {
    b[at] = static_cast<std::uint8_t>(v);
    b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}
void Put8(std::vector<std::uint8_t>& b, std::size_t at, std::int32_t v) { b[at] = static_cast<std::uint8_t>(v); }

std::int32_t Get32(const std::vector<std::uint8_t>& b, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(b[at + i]) << (8 * i);
    return static_cast<std::int32_t>(v);
}
std::uint16_t Get16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}
std::int32_t Get8(const std::vector<std::uint8_t>& b, std::size_t at) { return static_cast<std::int8_t>(b[at]); }

void PutText(std::vector<std::uint8_t>& b, const TextField& f, std::size_t seat, const std::string& text) {
    const std::size_t at = f.offset + seat * f.size;
    const std::size_t length = std::min({text.size(), f.maxLength, text.find('\0')});
    std::copy_n(text.begin(), length, b.begin() + static_cast<std::ptrdiff_t>(at));
}

// Up to the terminator, and never past the field's own limit even when the sender left none.
std::string GetText(const std::vector<std::uint8_t>& b, const TextField& f, std::size_t seat) {
    const auto begin = b.begin() + static_cast<std::ptrdiff_t>(f.offset + seat * f.size);
    const auto end = std::find(begin, begin + static_cast<std::ptrdiff_t>(f.maxLength), 0);
    return std::string(begin, end);
}

bool InPlay(const std::array<std::int32_t, 4>& types, std::int32_t number) {
    const std::optional<Seat> seat = SeatFromNumber(number);
    return seat && types[seat->Index()] != -1;
}

bool OnBoard(std::int32_t v) { return v >= 1 && v <= 10; }

// ---- checks of a received record, each giving the reason it fails ----

Result<void> CheckSeats(const EmailGame& g) {
    for (std::int32_t t : g.seatTypes) {
        if (!SeatKindFromNumber(t)) return Fail("a seat type is outside -1..4");
    }
    const int players = PlayerCount(g);
    if (players < 2) return Fail("fewer than two seats are in play");
    // Seats 1..playerCount play and the rest are absent: the turn order knows no gaps.
    for (Seat s : AllSeats()) {
        if ((s.Number() <= players) != InPlay(g.seatTypes, s.Number())) return Fail("the seats in play are not seats 1..playerCount");
    }
    const MoveHistory& h = g.history;
    if (h.moveCount < 0 || h.moveCount > kMaxRecordedMoves) return Fail("the move count is outside 0..100");
    for (std::int32_t last : h.lastMoveIndex) {
        if (last < -1 || last >= h.moveCount) return Fail("a seat's last move index is outside the history");
    }
    if (!InPlay(g.seatTypes, h.seatToMove)) return Fail("the seat to move is not in play");
    return {};
}

// The fields of each history entry: a used one's within their ranges and read into the history, an
// unused one empty. Whether the moves could have been played is the replay's to say (ReceivedGame.h).
// The seats and the move count are checked first.
Result<void> ReadHistoryEntries(const std::vector<std::uint8_t>& b, EmailGame& g) {
    for (std::size_t i = 0; i < kHistoryEntries; ++i) {
        const std::int32_t column = Get8(b, kColumnsAt + i) + 1;
        const std::int32_t row = 10 - Get8(b, kRowsAt + i);
        const std::int32_t seat = Get8(b, kSeatsAt + i) + 1;
        if (static_cast<std::int32_t>(i) < g.history.moveCount) {
            if (!OnBoard(column) || !OnBoard(row)) return Fail("a move lies outside the board");
            if (!InPlay(g.seatTypes, seat)) return Fail("a move names a seat not in play");
            g.history.moves[i] = {{column, row}, Seat(seat)};
        } else if (Get8(b, kColumnsAt + i) != kUnusedColumn || Get8(b, kRowsAt + i) != kUnusedRow ||
                   Get8(b, kSeatsAt + i) != kUnusedSeat) {
            return Fail("an unused history entry is not empty");
        }
    }
    return {};
}

// The dealt board: each byte a colour 0..3.
Result<void> ReadBoard(const std::vector<std::uint8_t>& b, EmailGame& g) {
    for (int c = 1; c <= 10; ++c) {
        for (int r = 1; r <= 10; ++r) {
            const std::int32_t v = Get8(b, BoardByte({c, r}));
            if (v < 0 || v > 3) return Fail("a board cell is not a piece colour");
            g.initialBoard[c][r] = *Piece::FromCode(v + 1);
        }
    }
    return {};
}

EmailGame GameFromRecord(const std::vector<std::uint8_t>& b) {
    EmailGame g;
    for (Seat seat : AllSeats()) {
        const std::size_t s = seat.Index();
        g.emailAddress[s] = GetText(b, kAddressField, s);
        g.emailPlayerName[s] = GetText(b, kNameField, s);
        g.chatMessage[s] = GetText(b, kChatField, s);
        g.seatTypes[s] = Get8(b, kSeatTypesAt + s);
        g.history.lastMoveIndex[seat] = Get8(b, kLastMoveAt + s);
    }
    g.history.moveCount = Get32(b, kMoveCountAt);
    // Wraps rather than overflows for a hostile 2^31 - 1; the check then finds no such seat.
    g.history.seatToMove = static_cast<std::int32_t>(static_cast<std::uint32_t>(Get32(b, kSeatToMoveAt)) + 1u);
    return g;
}

}  // namespace

int PlayerCount(const EmailGame& game) {
    return static_cast<int>(std::count_if(game.seatTypes.begin(), game.seatTypes.end(), [](int t) { return t != -1; }));
}
int EmailHumanCount(const EmailGame& game) {
    return static_cast<int>(std::count(game.seatTypes.begin(), game.seatTypes.end(), 0));
}
int EmailComputerCount(const EmailGame& game) {
    return static_cast<int>(
        std::count_if(game.seatTypes.begin(), game.seatTypes.end(), [](int t) { return t >= 1 && t <= 4; }));
}

std::vector<std::uint8_t> EmailGameRecord(const EmailGame& game) {
    std::vector<std::uint8_t> b(kEmailRecordSize, 0);
    Put16(b, 0, kFormatTag);
    Put16(b, 2, static_cast<std::uint16_t>(kEmailRecordSize));
    for (Seat seat : AllSeats()) {
        const std::size_t s = seat.Index();
        PutText(b, kAddressField, s, game.emailAddress[s]);
        PutText(b, kNameField, s, game.emailPlayerName[s]);
        PutText(b, kChatField, s, game.chatMessage[s]);
        Put8(b, kSeatTypesAt + s, game.seatTypes[s]);
        Put8(b, kLastMoveAt + s, game.history.lastMoveIndex[seat]);
    }
    Put32(b, kMoveCountAt, game.history.moveCount);
    for (std::size_t i = 0; i < kHistoryEntries; ++i) {
        const bool used = static_cast<std::int32_t>(i) < game.history.moveCount;
        const MoveRecord& m = game.history.moves[i];
        Put8(b, kColumnsAt + i, used ? m.cell.column - 1 : kUnusedColumn);
        Put8(b, kRowsAt + i, used ? 10 - m.cell.row : kUnusedRow);
        Put8(b, kSeatsAt + i, used ? m.seat.Number() - 1 : kUnusedSeat);
    }
    Put32(b, kSeatToMoveAt, game.history.seatToMove - 1);
    for (int c = 1; c <= 10; ++c) {
        for (int r = 1; r <= 10; ++r) Put8(b, BoardByte({c, r}), game.initialBoard[c][r].Code() - 1);
    }
    return b;
}

Result<EmailGame, Refusal> ParseEmailGameRecord(const std::vector<std::uint8_t>& block) {
    // A block of another layout (a scores file's, say) never was a game file.
    const auto foreign = [](const char* detail) { return Fail(Refusal{RefusalReason::NotAGameFile, detail}); };
    if (block.size() < kEmailRecordSize) return foreign("the record is shorter than 1268 bytes");
    if (Get16(block, 0) != kFormatTag) return foreign("the record's format tag is not 256");
    if (Get16(block, 2) != kEmailRecordSize) return foreign("the record's size field is not 1268");
    // A game's layout with its checksum intact but fields no game of ours writes: edited after writing.
    EmailGame game = GameFromRecord(block);
    Result<void> checked = CheckSeats(game);
    if (checked.ok()) checked = ReadHistoryEntries(block, game);
    if (checked.ok()) checked = ReadBoard(block, game);
    if (!checked.ok()) return Fail(Refusal{RefusalReason::Changed, checked.reason()});
    return game;
}

Result<EmailGame, Refusal> DecodeEmailGameFile(std::string_view content) {
    const auto block = decodeBlock(content);
    if (!block.ok()) {
        const DecodeFailure& failure = block.reason();
        return Fail(Refusal{failure.damaged ? RefusalReason::Changed : RefusalReason::NotAGameFile, failure.detail});
    }
    return ParseEmailGameRecord(block.value());
}

std::optional<std::filesystem::path> writeEmailGameFile(const EmailGame& game, const std::filesystem::path& dir) {
    return WritePrivateTempFile(dir, "email-game", encodeBlock(EmailGameRecord(game)) + std::string(1, '\0'));
}

Result<EmailGame, Refusal> readEmailGameFile(const std::filesystem::path& path) {
    const auto content = ReadWholeFile(path);
    if (!content) return Fail(Refusal{RefusalReason::Unreadable, "missing, unreadable or over 1 MB"});
    return DecodeEmailGameFile(*content);
}

}  // namespace kobble

// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the e-mail game reader: an input starting with 'R' is a decoded record (so the field checks
// are reached without a valid checksum), any other input is a whole file. An accepted game must
// write and read back unchanged, and come back unchanged through the game the e-mail flow plays on;
// the whole-game check a received file passes before it is opened replays its history unharmed.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "email/EmailChallenge.h"
#include "email/EmailGameFile.h"
#include "computer/Replay.h"
#include "email/ReceivedGame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const kobble::Result<kobble::EmailGame, kobble::Refusal> parsed =
        !input.empty() && input.front() == 'R'
            ? kobble::ParseEmailGameRecord(std::vector<std::uint8_t>(data + 1, data + size))
            : kobble::DecodeEmailGameFile(input);
    if (!parsed.ok()) return 0;
    const kobble::EmailGame& game = parsed.value();
    const kobble::Result<kobble::EmailGame, kobble::Refusal> again =
        kobble::ParseEmailGameRecord(kobble::EmailGameRecord(game));
    if (!again.ok() || !(again.value() == game)) __builtin_trap();
    if (!(kobble::ToEmailRecord(kobble::FromEmailRecord(game)) == game)) __builtin_trap();
    const kobble::Result<kobble::EmailGame, kobble::Refusal> checked = kobble::CheckReceivedGame(game);
    if (checked.ok() && !(checked.value() == game)) __builtin_trap();
    // Where the kept position lies changes nothing of what the replay finds.
    kobble::NullMoveView silent;
    const kobble::Game dealt = kobble::FromEmailRecord(game).game;
    const auto whole = kobble::ReplayHistory(dealt, game.history, game.history.moveCount, silent);
    const auto start = kobble::ReplayHistory(dealt, game.history, 0, silent);
    if (whole.ok() != start.ok()) __builtin_trap();
    if (whole.ok() && whole.value().nextSeat != start.value().nextSeat) __builtin_trap();
    if (start.ok() && !(start.value().position.board == game.initialBoard)) __builtin_trap();
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the e-mail game reader on a decoded record or a whole file (EmailGameInput.h). An
// accepted game must write and read back unchanged, and come back unchanged through the game the
// e-mail flow plays on; the whole-game check a received file passes before it is opened replays its
// history unharmed.
#include <cstddef>
#include <cstdint>

#include "EmailGameInput.h"
#include "email/EmailChallenge.h"
#include "computer/Replay.h"
#include "email/ReceivedGame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parsed = kobble::fuzz::ParseFuzzedGame(data, size);
    if (!parsed.ok()) return 0;
    const kobble::EmailGame& game = parsed.value();
    const kobble::Result<kobble::EmailGame, kobble::Refusal> again =
        kobble::ParseEmailGameRecord(kobble::EmailGameRecord(game));
    if (!again.ok() || !(again.value() == game)) __builtin_trap();
    if (!(kobble::ToEmailRecord(kobble::FromEmailRecord(game)) == game)) __builtin_trap();
    const auto checked = kobble::CheckReceivedGame(game);
    if (checked.ok() && !(checked.value().record == game)) __builtin_trap();
    // The replay starts from the board as dealt and plays a step for every recorded move, or none.
    const auto replayed = kobble::ReplayHistory(kobble::FromEmailRecord(game).game, game.history);
    if (replayed.ok() && !(replayed.value().PositionBefore(0).board == game.initialBoard)) __builtin_trap();
    if (replayed.ok() && static_cast<int>(replayed.value().steps.size()) != game.history.moveCount) __builtin_trap();
    if (checked.ok() && !replayed.ok()) __builtin_trap();
    return 0;
}

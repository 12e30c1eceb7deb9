// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes opening a received game: the file is read and checked, opened at its catch-up, and the
// catch-up shown step by step as the e-mail screen shows it. The shown game must stand where the
// check's replay stood after every step, and end at the checked position with the seat to move.
// Input: a decoded record or a whole file (EmailGameInput.h).
#include <cstddef>
#include <cstdint>

#include "EmailGameInput.h"
#include "computer/Replay.h"
#include "email/ReceivedGame.h"

namespace {

bool SamePosition(const kobble::Game& a, const kobble::Game& b) {
    return a.board == b.board && a.seats == b.seats && a.state.columnCount == b.state.columnCount;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parsed = kobble::fuzz::ParseFuzzedGame(data, size);
    if (!parsed.ok()) return 0;
    const auto checked = kobble::CheckReceivedGame(parsed.value());
    if (!checked.ok()) return 0;
    const kobble::MoveHistory& history = checked.value().record.history;
    kobble::OpenedGame opened = kobble::OpenCheckedGame(checked.value());
    kobble::Game& shown = opened.challenge.game;
    kobble::NullMoveView view;
    for (const kobble::ReplayStep& step : opened.catchUp) {
        if (step.mover != history.moves[static_cast<std::size_t>(step.index)].seat) __builtin_trap();
        kobble::ShowReplayStep(shown, step, view, true);
        if (!SamePosition(shown, step.after)) __builtin_trap();
    }
    const kobble::Game& position = checked.value().replayed.PositionBefore(history.moveCount);
    if (!SamePosition(shown, position)) __builtin_trap();
    if (shown.state.currentSeat != kobble::SeatToMove(history)) __builtin_trap();
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The four Versus seats: types, names, turn order, seat editing and the winner decision.
#pragma once

#include <array>
#include <optional>
#include <random>
#include <string>

#include "base/Assert.h"
#include "rules/Board.h"
#include "rules/Seat.h"
#include "rules/SeatKind.h"
#include "rules/SoundEffect.h"

namespace kobble {


// Seat k always plays colour k.
struct PlayerSlot {
    SeatKind kind = SeatKind::Absent();
    std::string name;        // e.g. " Player 1: ", " Computer 2: " (at most 16 bytes)
    int score = 0;
    bool operator==(const PlayerSlot&) const = default;
};

// Invariant: playerCount is 2..kMaxSeats. Values from outside (the settings file, an e-mail game
// file, kobble-tool's arguments) are checked where they are read.
struct Seats {
    int playerCount = 4;  // seats 1..playerCount play
    SeatArray<PlayerSlot> slots{};

    PlayerSlot& operator[](Seat seat) { return slots[seat]; }
    const PlayerSlot& operator[](Seat seat) const { return slots[seat]; }
    // The seats of the game, 1..playerCount.
    SeatRange InPlay() const { return SeatsUpTo(playerCount); }
    bool operator==(const Seats&) const = default;
};

// Seat k plays the k-th colour: Orange, Blue, Purple, Green.
constexpr Colour SeatColour(Seat seat) { return AllColours()[seat.Index()]; }

// The stored defaults: four seats, seat 1 human, seats 2..4 strategies 1, 2 and 3.
Seats DefaultSeats();

// The next seat after `seat` whose colour is on the board; the mover only when every other
// seat is out; nothing when no seat of the game has a piece left.
std::optional<Seat> NextSeat(const Board& board, const Seats& seats, Seat seat);

// --- the player-types screen ---
// Every computer seat among 1..playerCount draws a new strategy; humans and absent seats stay.
void RandomiseComputerSeats(Seats& seats, std::mt19937& rng);
void BuildSeatNames(Seats& seats);
// Seats 3 and 4 in the game that are absent become computers (run after the names).
void RepairSeatTypes(Seats& seats, std::mt19937& rng);
void SetSeatHuman(Seats& seats, Seat seat, std::mt19937& rng);
void SetSeatComputer(Seats& seats, Seat seat, std::mt19937& rng);
void RemoveSeat(Seats& seats, Seat seat);

// The decision ShowWinner draws: the best score wins; a shared best is a tie.
struct WinnerDecision {
    bool tie = false;
    Seat seat{1};       // the winner when not a tie
    std::string text;   // "The game ended in a tie!!" or "<name> is the winner!!"
    std::optional<SoundEffect> sound;  // Cheers (human), Boos (computer), none for a tie
};
WinnerDecision DecideWinner(const Seats& seats);

}  // namespace kobble

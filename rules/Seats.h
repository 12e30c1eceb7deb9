// SPDX-License-Identifier: GPL-3.0-or-later
// The four Versus seats: types, names, turn order, seat editing and the winner decision.
#pragma once

#include <array>
#include <optional>
#include <random>
#include <string>

#include "rules/Assert.h"
#include "rules/Board.h"
#include "rules/SoundEffect.h"

namespace kobble {

inline constexpr int kSeatAbsent = -1;
inline constexpr int kSeatHuman = 0;
inline constexpr int kMaxSeats = 4;

// Seat k always plays colour k.
struct PlayerSlot {
    int type = kSeatAbsent;  // -1 absent, 0 human, 1..4 a computer using that strategy
    std::string name;        // e.g. " Player 1: ", " Computer 2: " (at most 16 bytes)
    int score = 0;
    bool operator==(const PlayerSlot&) const = default;
};

// Invariant: playerCount is 2..kMaxSeats. Values from outside (the settings file, an e-mail game
// file, kobble-tool's arguments) are checked where they are read, so a seat number outside 1..4
// here is a fault of the game's own code.
struct Seats {
    int playerCount = 4;  // seats 1..playerCount play
    std::array<PlayerSlot, kMaxSeats> slots{};

    // Seats are numbered 1..4 as on screen.
    PlayerSlot& operator[](int seat) { return slots[Index(seat)]; }
    const PlayerSlot& operator[](int seat) const { return slots[Index(seat)]; }
    bool operator==(const Seats&) const = default;

private:
    static std::size_t Index(int seat) {
        KOBBLE_ASSERT(seat >= 1 && seat <= kMaxSeats);  // a seat number outside 1..4
        return static_cast<std::size_t>(seat - 1);
    }
};

bool IsComputerType(int type);

// The stored defaults: four seats, seat 1 human, seats 2..4 strategies 1, 2 and 3.
Seats DefaultSeats();

// The next seat after `seat` whose colour is on the board; the mover only when every other
// seat is out; -1 when no seat of the game has a piece left.
int NextSeat(const Board& board, const Seats& seats, int seat);

// --- the player-types screen ---
// Every computer seat among 1..playerCount draws a new strategy; humans and absent seats stay.
void RandomiseComputerSeats(Seats& seats, std::mt19937& rng);
void BuildSeatNames(Seats& seats);
// Seats 3 and 4 in the game with a type outside 0..4 become computers (run after the names).
void RepairSeatTypes(Seats& seats, std::mt19937& rng);
void SetSeatHuman(Seats& seats, int seat, std::mt19937& rng);
void SetSeatComputer(Seats& seats, int seat, std::mt19937& rng);
void RemoveSeat(Seats& seats, int seat);

// The decision ShowWinner draws: the best score wins; a shared best is a tie.
struct WinnerDecision {
    bool tie = false;
    int seat = 0;       // the winner when not a tie
    std::string text;   // "The game ended in a tie!!" or "<name> is the winner!!"
    std::optional<SoundEffect> sound;  // Cheers (human), Boos (computer), none for a tie
};
WinnerDecision DecideWinner(const Seats& seats);

}  // namespace kobble

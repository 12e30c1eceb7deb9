// SPDX-License-Identifier: GPL-3.0-or-later
// Seats: turn order, the player-types screen's editing rules, names and the winner.
#include "rules/Seats.h"

namespace kobble {

namespace {

int RandomStrategy(std::mt19937& rng) { return static_cast<int>(rng() % 4) + 1; }

}  // namespace

bool IsComputerType(int type) { return type >= 1 && type <= 4; }

Seats DefaultSeats() {
    Seats seats;
    seats.playerCount = 4;
    const int types[kMaxSeats] = {kSeatHuman, 1, 2, 3};
    for (int s = 1; s <= kMaxSeats; ++s) seats[s].type = types[s - 1];
    BuildSeatNames(seats);
    return seats;
}

int NextSeat(const Board& board, const Seats& seats, int seat) {
    const PieceCounts counts = CountPieces(board);
    const int players = seats.playerCount;
    if (players < 1 || players > kMaxSeats) return -1;
    bool anyLeft = false;
    for (int s = 1; s <= players; ++s) anyLeft = anyLeft || counts[s] > 0;
    if (!anyLeft) return -1;
    do {
        seat = seat % players + 1;
    } while (counts[seat] == 0);
    return seat;
}

void RandomiseComputerSeats(Seats& seats, std::mt19937& rng) {
    for (int s = 1; s <= seats.playerCount; ++s)
        if (seats[s].type != kSeatHuman && seats[s].type != kSeatAbsent) seats[s].type = RandomStrategy(rng);
}

void BuildSeatNames(Seats& seats) {
    int computers = 0;
    int humans = 0;
    for (int s = 1; s <= kMaxSeats; ++s) {
        const bool human = seats[s].type == kSeatHuman;
        const int j = human ? ++humans : ++computers;
        seats[s].name = (human ? " Player " : " Computer ") + std::to_string(j) + ": ";
    }
}

void RepairSeatTypes(Seats& seats, std::mt19937& rng) {
    for (int s = 3; s <= seats.playerCount && s <= kMaxSeats; ++s) {
        const int type = seats[s].type;
        if (type != kSeatHuman && !IsComputerType(type)) seats[s].type = RandomStrategy(rng);
    }
}

void SetSeatHuman(Seats& seats, int seat, std::mt19937& rng) {
    if (seat < 1 || seat > kMaxSeats) return;
    seats[seat].type = kSeatHuman;
    if (seat == 3 && seats.playerCount < 3) seats.playerCount = 3;
    if (seat == 4 && seats.playerCount < 4) {
        seats.playerCount = 4;
        if (seats[3].type == kSeatAbsent) seats[3].type = static_cast<int>(rng() % 5);
    }
}

void SetSeatComputer(Seats& seats, int seat, std::mt19937& rng) {
    if (seat < 1 || seat > kMaxSeats) return;
    if (seat <= 2) {
        if (seats[seat].type == kSeatHuman) seats[seat].type = RandomStrategy(rng);
        return;
    }
    if (!IsComputerType(seats[seat].type)) seats[seat].type = RandomStrategy(rng);
    if (seat == 3 && seats.playerCount == 2) {
        seats.playerCount = 3;
        seats[3].type = RandomStrategy(rng);
    }
    if (seat == 4) {
        seats.playerCount = 4;
        if (seats[3].type == kSeatAbsent) seats[3].type = static_cast<int>(rng() % 5);
    }
}

void RemoveSeat(Seats& seats, int seat) {
    if (seat == 3 && seats.playerCount >= 3) {
        seats[3].type = seats[4].type = kSeatAbsent;
        seats.playerCount = 2;
    } else if (seat == 4 && seats.playerCount == 4) {
        seats[4].type = kSeatAbsent;
        seats.playerCount = 3;
    }
}

WinnerDecision DecideWinner(const Seats& seats) {
    WinnerDecision d;
    d.seat = 1;
    for (int s = 2; s <= seats.playerCount; ++s) {
        if (seats[d.seat].score < seats[s].score) {
            d.seat = s;
            d.tie = false;
        } else if (seats[d.seat].score == seats[s].score) {
            d.tie = true;
        }
    }
    if (d.tie) {
        d.text = "The game ended in a tie!!";
        return d;
    }
    std::string name = seats[d.seat].name;
    if (name.size() >= 2 && name[name.size() - 2] == ':') name.resize(name.size() - 2);
    d.text = name + " is the winner!!";
    d.sound = seats[d.seat].type == kSeatHuman ? SoundEffect::Cheers : SoundEffect::Boos;
    return d;
}

}  // namespace kobble

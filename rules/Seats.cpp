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
    const SeatArray<int> types{{kSeatHuman, 1, 2, 3}};
    for (Seat s : AllSeats()) seats[s].type = types[s];
    BuildSeatNames(seats);
    return seats;
}

std::optional<Seat> NextSeat(const Board& board, const Seats& seats, Seat seat) {
    const PieceCounts counts = CountPieces(board);
    const int players = seats.playerCount;
    if (players < 1 || players > kMaxSeats) return std::nullopt;
    const auto left = [&counts](Seat s) { return counts[SeatColour(s)] > 0; };
    bool anyLeft = false;
    for (Seat s : seats.InPlay()) anyLeft = anyLeft || left(s);
    if (!anyLeft) return std::nullopt;
    do {
        seat = seat.Next(players);
    } while (!left(seat));
    return seat;
}

void RandomiseComputerSeats(Seats& seats, std::mt19937& rng) {
    for (Seat s : seats.InPlay())
        if (seats[s].type != kSeatHuman && seats[s].type != kSeatAbsent) seats[s].type = RandomStrategy(rng);
}

void BuildSeatNames(Seats& seats) {
    int computers = 0;
    int humans = 0;
    for (Seat s : AllSeats()) {
        const bool human = seats[s].type == kSeatHuman;
        const int j = human ? ++humans : ++computers;
        seats[s].name = (human ? " Player " : " Computer ") + std::to_string(j) + ": ";
    }
}

void RepairSeatTypes(Seats& seats, std::mt19937& rng) {
    for (Seat s : SeatRange(3, seats.playerCount)) {
        const int type = seats[s].type;
        if (type != kSeatHuman && !IsComputerType(type)) seats[s].type = RandomStrategy(rng);
    }
}

void SetSeatHuman(Seats& seats, Seat seat, std::mt19937& rng) {
    seats[seat].type = kSeatHuman;
    if (seat == kSeat3 && seats.playerCount < 3) seats.playerCount = 3;
    if (seat == kSeat4 && seats.playerCount < 4) {
        seats.playerCount = 4;
        if (seats[kSeat3].type == kSeatAbsent) seats[kSeat3].type = static_cast<int>(rng() % 5);
    }
}

void SetSeatComputer(Seats& seats, Seat seat, std::mt19937& rng) {
    if (seat <= kSeat2) {
        if (seats[seat].type == kSeatHuman) seats[seat].type = RandomStrategy(rng);
        return;
    }
    if (!IsComputerType(seats[seat].type)) seats[seat].type = RandomStrategy(rng);
    if (seat == kSeat3 && seats.playerCount == 2) {
        seats.playerCount = 3;
        seats[kSeat3].type = RandomStrategy(rng);
    }
    if (seat == kSeat4) {
        seats.playerCount = 4;
        if (seats[kSeat3].type == kSeatAbsent) seats[kSeat3].type = static_cast<int>(rng() % 5);
    }
}

void RemoveSeat(Seats& seats, Seat seat) {
    if (seat == kSeat3 && seats.playerCount >= 3) {
        seats[kSeat3].type = seats[kSeat4].type = kSeatAbsent;
        seats.playerCount = 2;
    } else if (seat == kSeat4 && seats.playerCount == 4) {
        seats[kSeat4].type = kSeatAbsent;
        seats.playerCount = 3;
    }
}

WinnerDecision DecideWinner(const Seats& seats) {
    WinnerDecision d;
    d.seat = kSeat1;
    for (Seat s : SeatRange(2, seats.playerCount)) {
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

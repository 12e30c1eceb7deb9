// SPDX-License-Identifier: GPL-3.0-or-later
// Seats: turn order, the player-types screen's editing rules, names and the winner.
#include "rules/Seats.h"

namespace kobble {

namespace {

// Seat kinds, the player count and the names are plain fields of one Seats value, which the
// editing functions change in place while NextSeat and DecideWinner only read it. Names do not
// follow later kind changes: DecideWinner uses whatever name the seat holds, so BuildSeatNames has
// to run once the kinds are settled. Random kinds come from the caller's generator.
SeatKind RandomComputer(std::mt19937& rng) { return SeatKind::Computer(static_cast<Strategy>(rng() % 4 + 1)); }

// A draw of 0..4: human, or a computer with that strategy.
SeatKind RandomHumanOrComputer(std::mt19937& rng) {
    const unsigned draw = rng() % 5;
    return draw == 0 ? SeatKind::Human() : SeatKind::Computer(static_cast<Strategy>(draw));
}

}  // namespace

Seats DefaultSeats() {
    Seats seats;
    seats.playerCount = 4;
    const SeatArray<SeatKind> kinds{{SeatKind::Human(), SeatKind::Computer(Strategy::Greedy),
                                     SeatKind::Computer(Strategy::MostCommonColour),
                                     SeatKind::Computer(Strategy::RarestColour)}};
    for (Seat s : AllSeats()) seats[s].kind = kinds[s];
    // The names are numbered by kind, so the kinds must be in place first.
    BuildSeatNames(seats);
    return seats;
}

std::optional<Seat> NextSeat(const Board& board, const Seats& seats, Seat seat) {
    const PieceCounts counts = CountPieces(board);
    const int players = seats.playerCount;
    if (players < 1 || players > kMaxSeats) return std::nullopt;
    const auto left = [&counts](Seat s) { return PiecesOf(counts, SeatColour(s)) > 0; };
    bool anyLeft = false;
    for (Seat s : seats.InPlay()) anyLeft = anyLeft || left(s);
    // Without this check the loop below would never end on a board holding no colour of this game.
    if (!anyLeft) return std::nullopt;
    do {
        // Stepping before testing puts the mover last in line: with three players and seat 3 out,
        // a move by seat 2 tries 3, then gives 1.
        seat = seat.Next(players);
    } while (!left(seat));
    return seat;
}

void RandomiseComputerSeats(Seats& seats, std::mt19937& rng) {
    for (Seat s : seats.InPlay())
        if (seats[s].kind.IsComputer()) seats[s].kind = RandomComputer(rng);
}

void BuildSeatNames(Seats& seats) {
    int computers = 0;
    int humans = 0;
    for (Seat s : AllSeats()) {
        const bool human = seats[s].kind.IsHuman();
        // Each kind has its own count, so human, computer, computer, human become Player 1,
        // Computer 1, Computer 2, Player 2. An absent seat is numbered as a computer.
        const int j = human ? ++humans : ++computers;
        seats[s].name = (human ? " Player " : " Computer ") + std::to_string(j) + ": ";
    }
}

void RepairSeatTypes(Seats& seats, std::mt19937& rng) {
    for (Seat s : SeatRange(3, seats.playerCount)) {
        if (seats[s].kind.IsAbsent()) seats[s].kind = RandomComputer(rng);
    }
}

void SetSeatHuman(Seats& seats, Seat seat, std::mt19937& rng) {
    seats[seat].kind = SeatKind::Human();
    if (seat == kSeat3 && seats.playerCount < 3) seats.playerCount = 3;
    if (seat == kSeat4 && seats.playerCount < 4) {
        seats.playerCount = 4;
        // The playing seats are 1..playerCount without gaps, so seat 4 joining a two-player game
        // brings seat 3 in too, and that seat needs a kind.
        if (seats[kSeat3].kind.IsAbsent()) seats[kSeat3].kind = RandomHumanOrComputer(rng);
    }
}

void SetSeatComputer(Seats& seats, Seat seat, std::mt19937& rng) {
    if (seat <= kSeat2) {
        // Seats 1 and 2 are in every game, so the count stays as it is; a seat that is already a
        // computer keeps its strategy.
        if (seats[seat].kind.IsHuman()) seats[seat].kind = RandomComputer(rng);
        return;
    }
    if (!seats[seat].kind.IsComputer()) seats[seat].kind = RandomComputer(rng);
    if (seat == kSeat3 && seats.playerCount == 2) {
        seats.playerCount = 3;
        seats[kSeat3].kind = RandomComputer(rng);
    }
    if (seat == kSeat4) {
        seats.playerCount = 4;
        if (seats[kSeat3].kind.IsAbsent()) seats[kSeat3].kind = RandomHumanOrComputer(rng);
    }
}

void RemoveSeat(Seats& seats, Seat seat) {
    if (seat == kSeat3 && seats.playerCount >= 3) {
        // Seat 4 cannot play without seat 3, so both leave together. Seats 1 and 2 match neither
        // branch, which keeps the count at 2 or more.
        seats[kSeat3].kind = seats[kSeat4].kind = SeatKind::Absent();
        seats.playerCount = 2;
    } else if (seat == kSeat4 && seats.playerCount == 4) {
        seats[kSeat4].kind = SeatKind::Absent();
        seats.playerCount = 3;
    }
}

WinnerDecision DecideWinner(const Seats& seats) {
    WinnerDecision d;
    d.seat = kSeat1;
    for (Seat s : SeatRange(2, seats.playerCount)) {
        if (seats[d.seat].score < seats[s].score) {
            d.seat = s;
            // A new best clears a tie among lower scores: 5, 5, 9 sets the flag at seat 2 and
            // drops it at seat 3.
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
    // Cuts the ": " that BuildSeatNames appends, so " Player 1: " reads " Player 1 is the
    // winner!!". The size test keeps the index from wrapping on a shorter name.
    if (name.size() >= 2 && name[name.size() - 2] == ':') name.resize(name.size() - 2);
    d.text = name + " is the winner!!";
    d.sound = seats[d.seat].kind.IsHuman() ? SoundEffect::Cheers : SoundEffect::Boos;
    return d;
}

}  // namespace kobble

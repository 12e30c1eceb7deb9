// SPDX-License-Identifier: GPL-3.0-or-later
// A Versus seat 1..4, a range of seats and an array of four indexed by seat.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "base/Assert.h"

namespace kobble {

inline constexpr int kMaxSeats = 4;

// Seats are numbered 1..4 as the player sees them; seat k always plays colour k. A number from
// outside (a file, a mail, kobble-tool's arguments) becomes a Seat through SeatFromNumber, so a
// seat number outside 1..4 here is a fault of the game's own code.
class Seat {
public:
    constexpr explicit Seat(int number) : number_(number) {
        KOBBLE_ASSERT(number >= 1 && number <= kMaxSeats);  // a seat number outside 1..4
    }
    // The number shown ("Player 2"), written to files and mails, and the seat's colour's cell value.
    constexpr int Number() const { return number_; }
    // Where the seat sits in a table of four (a file's fields, a picture table).
    constexpr std::size_t Index() const { return static_cast<std::size_t>(number_ - 1); }
    // The seat after this one among seats 1..players, wrapping to seat 1.
    constexpr Seat Next(int players) const { return Seat(number_ % players + 1); }
    constexpr auto operator<=>(const Seat&) const = default;

private:
    int number_;
};

inline constexpr Seat kSeat1{1};
inline constexpr Seat kSeat2{2};
inline constexpr Seat kSeat3{3};
inline constexpr Seat kSeat4{4};

// Outside numbers: the seat, or nothing when the number is not 1..4.
constexpr std::optional<Seat> SeatFromNumber(int number) {
    if (number < 1 || number > kMaxSeats) return std::nullopt;
    return Seat(number);
}

// Seats first..last in order (empty when last < first); last is cut to 4.
class SeatRange {
public:
    class Iterator {
    public:
        constexpr explicit Iterator(int number) : number_(number) {}
        constexpr Seat operator*() const { return Seat(number_); }
        constexpr Iterator& operator++() {
            ++number_;
            return *this;
        }
        constexpr bool operator==(const Iterator&) const = default;

    private:
        int number_;
    };
    constexpr SeatRange(int first, int last) : first_(first), end_(last < kMaxSeats ? last + 1 : kMaxSeats + 1) {
        KOBBLE_ASSERT(first >= 1);
        if (end_ < first_) end_ = first_;
    }
    constexpr Iterator begin() const { return Iterator(first_); }
    constexpr Iterator end() const { return Iterator(end_); }

private:
    int first_;
    int end_;
};

// Seats 1..count: the seats in play for a player count.
constexpr SeatRange SeatsUpTo(int count) { return SeatRange(1, count); }
constexpr SeatRange AllSeats() { return SeatRange(1, kMaxSeats); }

// One value per seat, indexed by Seat.
template <typename T>
struct SeatArray {
    std::array<T, kMaxSeats> items{};

    constexpr T& operator[](Seat seat) { return items[seat.Index()]; }
    constexpr const T& operator[](Seat seat) const { return items[seat.Index()]; }
    constexpr auto begin() { return items.begin(); }
    constexpr auto end() { return items.end(); }
    constexpr auto begin() const { return items.begin(); }
    constexpr auto end() const { return items.end(); }
    bool operator==(const SeatArray&) const = default;
};

}  // namespace kobble

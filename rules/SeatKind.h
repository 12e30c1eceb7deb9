// SPDX-License-Identifier: GPL-3.0-or-later
// Who sits at a seat: nobody, a human, or a computer with its strategy; and the numbers files keep.
#pragma once

#include <array>
#include <optional>

#include "base/Assert.h"

namespace kobble {

// The four computer strategies, numbered as the files and kobble-tool name them.
enum class Strategy { Greedy = 1, MostCommonColour = 2, RarestColour = 3, LookAhead = 4 };
inline constexpr std::array<Strategy, 4> kStrategies{Strategy::Greedy, Strategy::MostCommonColour,
                                                     Strategy::RarestColour, Strategy::LookAhead};

constexpr int StrategyNumber(Strategy strategy) { return static_cast<int>(strategy); }
constexpr std::optional<Strategy> StrategyFromNumber(int number) {
    if (number < 1 || number > static_cast<int>(kStrategies.size())) return std::nullopt;
    return static_cast<Strategy>(number);
}

class SeatKind {
public:
    static constexpr SeatKind Absent() { return SeatKind(Role::Absent, Strategy::Greedy); }
    static constexpr SeatKind Human() { return SeatKind(Role::Human, Strategy::Greedy); }
    static constexpr SeatKind Computer(Strategy strategy) { return SeatKind(Role::Computer, strategy); }

    constexpr bool IsAbsent() const { return role_ == Role::Absent; }
    constexpr bool IsHuman() const { return role_ == Role::Human; }
    constexpr bool IsComputer() const { return role_ == Role::Computer; }
    constexpr Strategy ComputerStrategy() const {
        KOBBLE_ASSERT(IsComputer());  // only a computer has a strategy
        return strategy_;
    }
    constexpr bool operator==(const SeatKind&) const = default;

private:
    enum class Role { Absent, Human, Computer };
    constexpr SeatKind(Role role, Strategy strategy) : role_(role), strategy_(strategy) {}
    Role role_;
    Strategy strategy_;  // Greedy for a seat that is not a computer, so equal kinds compare equal
};

// The numbers of the settings file and the e-mail game file: -1 absent, 0 human, 1..4 a computer
// with that strategy.
inline constexpr int kSeatAbsent = -1;
inline constexpr int kSeatHuman = 0;

constexpr int SeatKindNumber(SeatKind kind) {
    if (kind.IsAbsent()) return kSeatAbsent;
    if (kind.IsHuman()) return kSeatHuman;
    return StrategyNumber(kind.ComputerStrategy());
}

// Nothing for a number outside -1..4.
constexpr std::optional<SeatKind> SeatKindFromNumber(int number) {
    if (number == kSeatAbsent) return SeatKind::Absent();
    if (number == kSeatHuman) return SeatKind::Human();
    if (const std::optional<Strategy> strategy = StrategyFromNumber(number)) return SeatKind::Computer(*strategy);
    return std::nullopt;
}

}  // namespace kobble

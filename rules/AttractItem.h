// SPDX-License-Identifier: GPL-3.0-or-later
// The attract mode's items, in the order they run after 30 s alone on the main menu: the three
// scripted demos, the top scores and the credits, then round again.
#pragma once

namespace kobble {

enum class AttractItem { None, GameplayDemo, LevelModeDemo, VersusModeDemo, TopScores, Credits };

// The item that runs after `item` (the first one after None).
constexpr AttractItem NextAttractItem(AttractItem item) {
    return item == AttractItem::Credits ? AttractItem::GameplayDemo
                                        : static_cast<AttractItem>(static_cast<int>(item) + 1);
}

constexpr bool IsDemo(AttractItem item) {
    return item == AttractItem::GameplayDemo || item == AttractItem::LevelModeDemo ||
           item == AttractItem::VersusModeDemo;
}

// A demo's place among the three, 0..2.
constexpr int DemoIndex(AttractItem item) {
    return static_cast<int>(item) - static_cast<int>(AttractItem::GameplayDemo);
}

}  // namespace kobble

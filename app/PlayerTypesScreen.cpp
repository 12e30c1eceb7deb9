// Seat editing on the player-types screen: each picture sets its seat, then the screen is redrawn.
#include "app/PlayerTypesScreen.h"

#include <array>

#include "app/App.h"
#include "app/VersusScreen.h"
#include "ui/MainMenu.h"
#include "ui/PlayerTypes.h"
#include "ui/Screen.h"

namespace kobble {
namespace {

// Lets clicks on pictures turn Versus seats into humans or computers, or take seats 3 and 4 away.
// HandlePlayerTypesClick looks the point up in a fixed table, changes app.game.seats in place,
// then compares the result with a copy taken beforehand to decide what to redraw and animate. A
// point outside the pictures goes on to the two buttons, which start the game or return to the
// main menu.
enum class SeatAction { Human, Computer, Remove };

struct SeatArea {
    Rect area;
    SeatAction action;
    int seat;
};

constexpr std::array<SeatArea, 10> kSeatAreas = {{
    {{20, 89, 116, 185}, SeatAction::Human, 1},
    {{120, 89, 216, 185}, SeatAction::Computer, 1},
    {{20, 215, 116, 311}, SeatAction::Human, 2},
    {{120, 215, 216, 311}, SeatAction::Computer, 2},
    {{250, 89, 346, 185}, SeatAction::Human, 3},
    {{350, 89, 446, 185}, SeatAction::Computer, 3},
    {{250, 215, 346, 311}, SeatAction::Human, 4},
    {{350, 215, 446, 311}, SeatAction::Computer, 4},
    {{475, 89, 571, 185}, SeatAction::Remove, 3},
    {{475, 215, 571, 311}, SeatAction::Remove, 4},
}};

constexpr Rect kStartGame{75, 305, 230, 345};
constexpr Rect kMainMenu{300, 305, 500, 345};

void ApplySeatAction(App& app, const SeatArea& a) {
    Seats& seats = app.game.seats;
    switch (a.action) {
        case SeatAction::Human: SetSeatHuman(seats, a.seat, app.random); break;
        case SeatAction::Computer: SetSeatComputer(seats, a.seat, app.random); break;
        case SeatAction::Remove: RemoveSeat(seats, a.seat); break;
    }
}

// A seat past playerCount does not count, whatever type it still holds: with playerCount 2, seat 3
// is no computer here.
bool PlaysAsComputer(const Seats& seats, int seat) {
    return seat <= seats.playerCount && IsComputerType(seats[seat].type);
}

// Redraws after a change (the seat-4 computer area always) and grows the piece of every seat the
// click has just made a computer.
void ShowSeatChange(App& app, const Seats& before, const SeatArea& a) {
    const Seats& after = app.game.seats;
    const bool alwaysRedraw = a.action == SeatAction::Computer && a.seat == 4;
    if (after == before && !alwaysRedraw) return;
    DrawPlayerTypes(app, false);
    // A 0 means no second piece: when only seat 2 has newly become a computer, grown is {2, 0}.
    std::array<int, 2> grown{};
    std::size_t count = 0;
    for (int seat = 1; seat <= kMaxSeats && count < grown.size(); ++seat) {
        if (PlaysAsComputer(after, seat) && !PlaysAsComputer(before, seat)) grown[count++] = seat;
    }
    if (count > 0) AnimateComputerPiece(app, grown[0], grown[1]);
}

}  // namespace

void OpenPlayerTypes(App& app) {
    app.flags.screenState = ScreenState::PlayerTypes;
    app.flags.hoverButton = 0;
    app.flags.playerTypesHover = 0;
    ClearScreen(app);
    DrawPlayerTypes(app, true);
}

int PlayerTypesButtonAt(Point p) {
    if (kStartGame.Contains(p)) return 1;
    if (kMainMenu.Contains(p)) return 2;
    return 0;
}

void HandlePlayerTypesClick(App& app, Point p) {
    // The pictures are tested before the buttons and overlap them slightly: (100, 308) lies in
    // seat 2's Human picture and in kStartGame, and the click edits the seat.
    for (const SeatArea& a : kSeatAreas) {
        if (!a.area.Contains(p)) continue;
        // This must be a copy, since ApplySeatAction changes the live seats and a reference would
        // never show a difference.
        const Seats before = app.game.seats;
        ApplySeatAction(app, a);
        ShowSeatChange(app, before, a);
        return;
    }
    switch (PlayerTypesButtonAt(p)) {
        case 1: StartVersusFromPlayerTypes(app); break;
        case 2: ShowMainMenu(app); break;
        default: break;
    }
}

void RepaintPlayerTypes(App& app) {
    ClearScreen(app);
    app.flags.hoverButton = 0;
    DrawPlayerTypes(app, false);
}

}  // namespace kobble

// SPDX-License-Identifier: GPL-3.0-or-later
// Seat editing on the player-types screen: each picture sets its seat, then the screen is redrawn.
#include "app/screens/versus/PlayerTypesScreen.h"

#include <array>

#include "app/core/Animations.h"
#include "app/core/App.h"
#include "app/core/Waits.h"
#include "app/screens/versus/VersusScreen.h"
#include "ui/PlayerTypes.h"

namespace kobble {
namespace {

enum class SeatAction { Human, Computer, Remove };

// One clickable picture: where it is, what it does and to which seat. The default seat is only a
// filler until the table below is built.
struct SeatArea {
    Rect area;
    SeatAction action;
    Seat seat = kSeat1;
};

Rect AreaOf(Seat seat, SeatAction action) {
    const SeatPlaces& places = PlayerTypesSeats[seat];
    switch (action) {
        case SeatAction::Human: return SeatPictureArea(places.human);
        case SeatAction::Computer: return SeatPictureArea(places.computer);
        case SeatAction::Remove: return SeatPictureArea(places.notPlaying);
    }
    // Reached only by a value outside the three enumerators.
    return {};
}

// In the order a click is tested.
const std::array<SeatArea, 10> kSeatAreas = [] {
    // Ten entries fit four seats: 4 * 2 for human and computer, and 2 for removing seats 3 and 4.
    // Another number of seats needs another size.
    std::array<SeatArea, 10> areas{};
    std::size_t i = 0;
    for (Seat seat : AllSeats()) {
        areas[i++] = {AreaOf(seat, SeatAction::Human), SeatAction::Human, seat};
        areas[i++] = {AreaOf(seat, SeatAction::Computer), SeatAction::Computer, seat};
    }
    // Seats 1 and 2 get no Remove entry, so a click cannot empty them.
    for (Seat seat : SeatRange(3, kMaxSeats)) areas[i++] = {AreaOf(seat, SeatAction::Remove), SeatAction::Remove, seat};
    return areas;
}();

// Changes the settings in place and draws nothing; ShowSeatChange does the drawing from a copy
// taken earlier.
void ApplySeatAction(App& app, const SeatArea& a) {
    Seats& seats = app.settings.versusSeats;
    switch (a.action) {
        case SeatAction::Human: SetSeatHuman(seats, a.seat, app.random); break;
        case SeatAction::Computer: SetSeatComputer(seats, a.seat, app.random); break;
        case SeatAction::Remove: RemoveSeat(seats, a.seat); break;
    }
}

bool PlaysAsComputer(const Seats& seats, Seat seat) {
    // The seat number is tested first because a seat beyond playerCount may still hold a computer
    // kind. With two players, seat 3 fails 3 <= 2 and does not count.
    return seat.Number() <= seats.playerCount && seats[seat].kind.IsComputer();
}

// The seats as the screen shows them: the names rebuilt, the types repaired; fresh (opened from the
// main menu) first gives every computer seat a new strategy.
void PrepareSeats(App& app, bool fresh) {
    Seats& seats = app.settings.versusSeats;
    // A player count out of range, such as 1, gets the same new start as a fresh opening, even on
    // a repaint.
    if (fresh || seats.playerCount < 2 || seats.playerCount > kMaxSeats) RandomiseComputerSeats(seats, app.random);
    BuildSeatNames(seats);
    RepairSeatTypes(seats, app.random);
}

void DrawSeats(App& app) {
    DrawPlayerTypes(app.platform.WindowCanvas(), app.settings.versusSeats, app.views.playerTypesHover, PieceStyleOf(app));
}

// The seats are prepared before they are drawn, since the drawing only reads them. The canvas is
// not cleared here; callers that need that do it first.
void ShowPlayerTypes(App& app, bool fresh) {
    PrepareSeats(app, fresh);
    DrawSeats(app);
}

// Redraws after a change (the seat-4 computer area always) and grows the piece of every seat the
// click has just made a computer.
void ShowSeatChange(App& app, const Seats& before, const SeatArea& a) {
    // A reference to the live settings, so the loop below also sees what ShowPlayerTypes repaired.
    // The comparison with before runs ahead of those repairs.
    const Seats& after = app.settings.versusSeats;
    const bool alwaysRedraw = a.action == SeatAction::Computer && a.seat == kSeat4;
    if (after == before && !alwaysRedraw) return;
    ShowPlayerTypes(app, false);
    std::array<std::optional<Seat>, 2> grown{};
    std::size_t count = 0;
    for (Seat seat : AllSeats()) {
        // At most two pieces grow together. If the count goes from 2 to 4 with computers in seats
        // 3 and 4, neither counted before, so both are entered, seat 3 first.
        if (count < grown.size() && PlaysAsComputer(after, seat) && !PlaysAsComputer(before, seat)) grown[count++] = seat;
    }
    // The entries fill from the front, so an empty first one means nothing grows; the second may
    // be empty.
    if (grown[0]) Play(app, AnimateComputerPiece(app, *grown[0], grown[1]));
}

// The main menu's Versus Mode button.
void OpenPlayerTypes(App& app) {
    ClearScreen(app);
    ShowPlayerTypes(app, true);
}

PlayerTypesButton PlayerTypesButtonAt(Point p) {
    if (StartGameButton.Contains(p)) return PlayerTypesButton::StartGame;
    if (PlayerTypesMenuButton.Contains(p)) return PlayerTypesButton::MainMenu;
    return PlayerTypesButton::None;
}

void HandlePlayerTypesClick(App& app, Point p) {
    for (const SeatArea& a : kSeatAreas) {
        if (!a.area.Contains(p)) continue;
        // This has to be a copy, taken before the action: the action changes the same settings,
        // and a reference would never show a difference.
        const Seats before = app.settings.versusSeats;
        ApplySeatAction(app, a);
        ShowSeatChange(app, before, a);
        // The first picture hit ends the click, so the buttons are looked at only when no picture
        // was under the point.
        return;
    }
    switch (PlayerTypesButtonAt(p)) {
        case PlayerTypesButton::StartGame: StartVersusFromPlayerTypes(app); break;
        case PlayerTypesButton::MainMenu: ShowMainMenu(app); break;
        case PlayerTypesButton::None: break;
    }
}

void HighlightPlayerTypes(App& app, Point p) {
    // Runs on every pointer move, so it stands before the early return for an unchanged button.
    ShowCurrentCursor(app);
    const PlayerTypesButton button = PlayerTypesButtonAt(p);
    if (button == app.views.playerTypesHover) return;
    app.views.playerTypesHover = button;
    DrawPlayerTypesButtons(app.platform.WindowCanvas(), button);
}

// playerTypesHover is left alone, so a lit button stays lit through a repaint. The seats keep
// their strategies unless the player count is out of range.
void PrepareRepaint(App& app) {
    app.views.mainMenuHover = NoMainMenuButton;
    PrepareSeats(app, false);
}

void ClearAndDrawSeats(App& app) {
    ClearScreen(app);
    DrawSeats(app);
}

// Seat by seat its pictures in a frame (human, computer, not playing), then the two buttons.
const std::array<FocusStop, kSeatAreas.size() + 2> kPlayerTypesFocus = [] {
    // The same pictures as kSeatAreas, but grouped by seat, where the click table puts the Remove
    // pictures last.
    std::array<FocusStop, kSeatAreas.size() + 2> stops{};
    std::size_t i = 0;
    for (Seat seat : AllSeats()) {
        for (const SeatAction action : {SeatAction::Human, SeatAction::Computer, SeatAction::Remove}) {
            // Keeps the number of stops equal to the entries of kSeatAreas; without it the index
            // would run past the end of the array.
            if (action == SeatAction::Remove && seat < kSeat3) continue;
            stops[i++] = {AreaOf(seat, action), FocusLook::Framed, SeatPictureFocusArea(AreaOf(seat, action))};
        }
    }
    stops[i++] = {StartGameButton, FocusLook::Lit};
    stops[i] = {PlayerTypesMenuButton, FocusLook::Lit};
    return stops;
}();

FocusStops PlayerTypesFocus(const App&) { return kPlayerTypesFocus; }

}  // namespace

ScreenEntry PlayerTypesScreen() {
    ScreenEntry screen;
    screen.showsPieces = true;
    // Only opening asks for new computer strategies; a repaint goes through PrepareRepaint and
    // then ClearAndDrawSeats.
    screen.open = OpenPlayerTypes;
    screen.advance = PrepareRepaint;
    screen.draw = ClearAndDrawSeats;
    screen.click = HandlePlayerTypesClick;
    screen.pointer = HighlightPlayerTypes;
    screen.focus = PlayerTypesFocus;
    screen.escape = ShowMainMenu;
    return screen;
}

}  // namespace kobble

// Drawing of the player-types screen and its computer-piece animation.
#include "ui/PlayerTypes.h"

#include <array>

#include "app/App.h"
#include "ui/GameScreens.h"
#include "ui/TextColours.h"

namespace kobble {
namespace {

constexpr FontSpec kTitleFont{60, 20, 550, false};
constexpr int kWhitePieceColour = 5;  // spin frames of the white piece
constexpr int kFullPieceFrame = 43;
constexpr int kLastSpinFrame = 52;

struct SeatArt {
    const char* label;
    Rgb labelColour;
    Rect labelArea;
    Point human;
    int humanWhite;
    int humanColoured;
    Point computer;
    int computerBitmap;
    Point monitor;  // where the piece on the computer's screen goes
    Point absent;   // seats 3 and 4 only
    int absentWhite;
    int absentColoured;
};

constexpr std::array<SeatArt, kMaxSeats> kSeats = {{
    {"Player 1: ", TextColour::Orange, {10, 53, 180, 93}, {20, 89}, 199, 178, {120, 89}, 192, {152, 111}, {}, 0, 0},
    {"Player 2: ", TextColour::PureBlue, {10, 182, 180, 225}, {20, 215}, 196, 181, {120, 215}, 188, {152, 237}, {}, 0, 0},
    {"Player 3: ", TextColour::Purple, {253, 53, 480, 93}, {250, 89}, 197, 182, {350, 89}, 189, {382, 111},
     {475, 89}, 193, 185},
    {"Player 4: ", TextColour::Green, {253, 182, 480, 225}, {250, 215}, 198, 183, {350, 215}, 190, {382, 237},
     {475, 215}, 194, 186},
}};

constexpr Rect kStartGame{75, 305, 230, 345};
constexpr Rect kMainMenu{300, 305, 500, 345};

bool InGame(const Seats& seats, int seat) { return seat <= seats.playerCount; }

int MonitorColour(const Seats& seats, int seat) {
    return IsComputerType(seats[seat].type) && InGame(seats, seat) ? kWhitePieceColour : seat;
}

void DrawSeat(App& app, int seat) {
    const Seats& seats = app.game.seats;
    const SeatArt& art = kSeats[seat - 1];
    Canvas& canvas = app.platform.Screen();
    canvas.DrawText(art.label, art.labelArea, DisplayFont36, art.labelColour, TextAlign::Left, TextColour::Black);
    const bool human = seats[seat].type == kSeatHuman && InGame(seats, seat);
    canvas.DrawBitmap(human ? art.humanWhite : art.humanColoured, art.human.x, art.human.y);
    canvas.DrawBitmap(art.computerBitmap, art.computer.x, art.computer.y);
    DrawSpinFrameAt(app, art.monitor, MonitorColour(seats, seat), kFullPieceFrame, SpinDirection::Grow);
    if (art.absentWhite != 0) {
        canvas.DrawBitmap(InGame(seats, seat) ? art.absentColoured : art.absentWhite, art.absent.x, art.absent.y);
    }
}

void DrawButton(App& app, const char* text, Rect area, bool lit) {
    app.platform.Screen().DrawText(text, area, DisplayFont36, lit ? TextColour::White : TextColour::Green, TextAlign::Center, TextColour::Black);
}

}  // namespace

void DrawPlayerTypes(App& app, bool fresh) {
    Seats& seats = app.game.seats;
    app.flags.screenState = ScreenState::PlayerTypes;
    if (fresh || seats.playerCount < 2 || seats.playerCount > kMaxSeats) RandomiseComputerSeats(seats, app.random);
    BuildSeatNames(seats);
    RepairSeatTypes(seats, app.random);
    app.platform.Screen().DrawText("Choose the player types", {20, 0, 575, 75}, kTitleFont, TextColour::Green,
                                   TextAlign::Center, TextColour::Black);
    DrawPlayerTypesButtons(app);
    for (int seat = 1; seat <= kMaxSeats; ++seat) DrawSeat(app, seat);
}

void DrawPlayerTypesButtons(App& app) {
    DrawButton(app, "Start Game", kStartGame, app.flags.playerTypesHover == 1);
    DrawButton(app, "Main Menu", kMainMenu, app.flags.playerTypesHover == 2);
}

void AnimateComputerPiece(App& app, int seat, int secondSeat) {
    const int pauseMs = secondSeat == 0 ? 4 : 3;
    for (int frame = 0; frame <= kLastSpinFrame; ++frame) {
        const SpinDirection direction = frame == 0 ? SpinDirection::Shrink : SpinDirection::Grow;
        for (int s : {seat, secondSeat}) {
            if (s != 0) DrawSpinFrameAt(app, kSeats[s - 1].monitor, kWhitePieceColour, frame, direction);
        }
        if (frame > 0) app.platform.Sleep(pauseMs);
    }
}

}  // namespace kobble

// SPDX-License-Identifier: GPL-3.0-or-later
// The e-mail set-up screen and the start of a new Email Challenge.
#include "app/screens/email/EmailSetupScreen.h"

#include <algorithm>
#include <array>

#include "app/core/App.h"
#include "app/core/Waits.h"
#include "app/core/GameFlow.h"
#include "app/core/TextEntry.h"
#include "app/screens/email/EmailMail.h"
#include "computer/ComputerMove.h"
#include "base/MailAddress.h"
#include "rules/Deal.h"

namespace kobble {
namespace {

constexpr const char* kCaption = "ZORTA Kobble Email";
constexpr int kPromptStepMs = 50;
constexpr int kPromptBlinkMs = 150;
constexpr int kPromptBlinks = 6;

void DrawSetup(App& app) { DrawEmailSetup(app.platform.WindowCanvas(), app.email.setup); }

// Four humans leave no room for computers; three leave room for one.
void MakeCountsConsistent(EmailSetupView& setup) {
    setup.computerCount = std::min(setup.computerCount, 4 - setup.humanCount);
}

EmailSetupHover HoverAt(const EmailSetupView& setup, Point p) {
    if (EmailExitButton.Contains(p)) return EmailSetupHover::Exit;
    if (EmailStartButton.Contains(p)) return EmailSetupHover::Start;
    for (int row = 1; row <= 4; ++row) {
        if (AddressLabelArea(row).Contains(p) && AddressRowInUse(setup.humanCount, row))
            return static_cast<EmailSetupHover>(static_cast<int>(EmailSetupHover::Row1) + row - 1);
    }
    return EmailSetupHover::None;
}

void StopTyping(App& app) {
    app.text.active = false;
    app.text.purpose = TextEntryPurpose::None;
    app.text.addressField = 0;
}

Sequence ShowTypingPrompt(App& app, int row) {
    Canvas& canvas = app.platform.WindowCanvas();
    for (int step = 1; step <= TypingPromptSteps; ++step) {
        DrawAddressRowText(canvas, row, TypingPromptText(step), false);
        co_await Pause(app, kPromptStepMs, StaleInput::Keep);
    }
    const std::string whole = TypingPromptText(TypingPromptSteps);
    for (int blink = 0; blink < kPromptBlinks; ++blink) {
        DrawAddressRowText(canvas, row, whole, blink % 2 == 0);
        if (blink + 1 < kPromptBlinks) co_await Pause(app, kPromptBlinkMs, StaleInput::Keep);
    }
    app.email.promptShown = true;
}

// The row is armed before its prompt runs: what is typed meanwhile is held and lands in the row, and
// a Ctrl+X pressed during the prompt cuts instead of ending the game.
void StartTypingRow(App& app, int row) {
    HandleEnter(app);
    app.text.active = true;
    app.text.purpose = TextEntryPurpose::EmailAddress;
    app.text.addressField = row;
    Play(app, ShowTypingPrompt(app, row));
}

bool ChooseCounts(App& app, Point p) {
    EmailSetupView& setup = app.email.setup;
    for (int i = 0; i < 3; ++i) {
        if (HumanChoiceArea(i).Contains(p)) {
            if (setup.humanCount != 2 + i) {
                setup.humanCount = 2 + i;
                MakeCountsConsistent(setup);
                DrawEmailSetupChoices(app.platform.WindowCanvas(), setup);
            }
            return true;
        }
        if (ComputerChoiceArea(i).Contains(p)) {
            if (setup.computerCount != i && ComputerChoiceAllowed(setup.humanCount, i)) {
                setup.computerCount = i;
                DrawEmailSetupChoices(app.platform.WindowCanvas(), setup);
            }
            return true;
        }
    }
    return false;
}

// One line for each row in use whose address fails the check, naming the row and the text as typed
// (quoted, so a stray space shows); empty when every address passes.
std::string RefusedAddresses(const EmailSetupView& setup) {
    std::string lines;
    for (int row = 1; row <= setup.humanCount; ++row) {
        const std::string& address = setup.rows[static_cast<std::size_t>(row - 1)];
        if (IsValidEmailAddress(address)) continue;
        lines += "\nEmail Address " + std::to_string(row) + (address.empty() ? " is empty." : ": \"" + address + "\"");
    }
    return lines;
}

// The seating for the rows as they stand: the one already drawn for them, or a new draw.
const EmailSeating& SeatingForRows(App& app) {
    const EmailSetupView& setup = app.email.setup;
    const auto& kept = app.email.seating;
    if (!kept || kept->rows != setup.rows || kept->humanCount != setup.humanCount ||
        kept->computerCount != setup.computerCount)
        app.email.seating = DrawEmailSeating(setup, app.random);
    return *app.email.seating;
}

void SeatTheGame(App& app, const EmailSeating& seating) {
    EmailChallenge& c = app.email.challenge;
    c.game = Game{};
    c.game.seats = seating.seats;
    c.game.state.currentSeat = kSeat1;
    c.history = MoveHistory{};
    c.addresses = seating.addresses;
    c.playerNames = seating.addresses;
    c.chatMessages = {{"NONE", "NONE", "NONE", "NONE"}};
    app.email.lastHumanNoticeShown = false;
}

// Start Game after the address check: seats, announcement, deal, the first move mail.
void startEmailGame(App& app);

// The main menu's "Kobble Email": the challenge data reset and the screen drawn.
void OpenEmailSetup(App& app) {
    EmailPlay& email = app.email;
    email.setup.hover = EmailSetupHover::None;
    email.setup.rows = {};
    email.seating.reset();
    MakeCountsConsistent(email.setup);
    email.challenge = EmailChallenge{};
    email.challenge.playerNames = email.challenge.chatMessages = {{"NONE", "NONE", "NONE", "NONE"}};
    email.challenge.game.state.currentSeat = std::nullopt;
    ClearScreen(app);
    DrawSetup(app);
}

// A repaint draws the screen as entered: counts consistent, nothing lit.
void PrepareRepaint(App& app) {
    MakeCountsConsistent(app.email.setup);
    app.email.setup.hover = EmailSetupHover::None;
}

void ClearAndDrawSetup(App& app) {
    ClearScreen(app);
    DrawSetup(app);
}

void HandleEmailSetupClick(App& app, Point p) {
    if (ChooseCounts(app, p)) return;
    const EmailSetupHover target = HoverAt(app.email.setup, p);
    switch (target) {
        case EmailSetupHover::Exit:
            HandleEnter(app);
            LeaveGameScreen(app);
            break;
        case EmailSetupHover::Start:
            HandleEnter(app);
            startEmailGame(app);
            break;
        case EmailSetupHover::None: break;
        default: StartTypingRow(app, static_cast<int>(target) - static_cast<int>(EmailSetupHover::Row1) + 1); break;
    }
}

void HighlightEmailSetup(App& app, Point p) {
    const EmailSetupHover hover = HoverAt(app.email.setup, p);
    if (hover == app.email.setup.hover) return;
    app.email.setup.hover = hover;
    DrawEmailSetupButtons(app.platform.WindowCanvas(), app.email.setup);
}

// Escape: typing ends without storing, back to the main menu.
void LeaveEmailSetup(App& app) {
    StopTyping(app);
    LeaveGameScreen(app);
}

// Enter on an address row: the typed text becomes the row's address.
void CommitAddressRow(App& app) {
    const int row = app.text.addressField;
    if (row >= 1 && row <= 4) app.email.setup.rows[static_cast<std::size_t>(row - 1)] = app.text.typed;
    app.text.typed.clear();
    StopTyping(app);
}

// A typed byte on an address row (the prompt goes first).
void TypeAddressChar(App& app, unsigned char c) {
    const int row = app.text.addressField;
    if (row < 1 || row > 4) return;
    Canvas& canvas = app.platform.WindowCanvas();
    if (app.email.promptShown) {
        DrawAddressRowText(canvas, row, {}, true);
        app.email.promptShown = false;
    }
    if (EditTypedText(app.text.typed, c, kEmailAddressTyped))
        DrawAddressRowText(canvas, row, app.text.typed, false);
}

void startEmailGame(App& app) {
    if (const std::string refused = RefusedAddresses(app.email.setup); !refused.empty()) {
        app.platform.ShowMessage("At least one email address was invalid - please fix and try again\n" + refused,
                                 kCaption);
        return;
    }
    const EmailSeating seating = SeatingForRows(app);
    SeatTheGame(app, seating);
    EmailChallenge& c = app.email.challenge;
    c.history.seatToMove = 1;
    if (!sendNewGameMail(OutgoingMail(app).Context(), c).ok()) return;
    DealRandomBoard(c.game.board, app.random);
    c.initialBoard = c.game.board;
    std::optional<Seat> seat = kSeat1;
    while (seat && c.game.seats[*seat].kind.IsComputer()) seat = ComputerMoveQuiet(c.game, *seat, c.history);
    c.game.state.currentSeat = seat;
    // On a full dealt board the computers moving before the first human cannot clear every colour in play.
    KOBBLE_ASSERT(seat.has_value());
    c.history.seatToMove = seat->Number();
    if (!SendTurnFile(app, *seat).ok()) return;
    app.platform.ShowMessage(
        "You have successfully started a ZORTA Kobble Email Game.  Please watch your email for your next move.",
        kCaption);
    app.email.seating.reset();
    StopTyping(app);
    LeaveGameScreen(app);
}

// The counts' choices in a frame, the address rows in use, Start Game and Exit; one order per count
// of humans (2..4), each the first 8 + humans of its stops.
using SetupFocusOrder = std::array<FocusStop, 12>;
constexpr SetupFocusOrder SetupFocusFor(int humans) {
    SetupFocusOrder stops{};
    std::size_t i = 0;
    for (int c = 0; c < 3; ++c) stops[i++] = {HumanChoiceArea(c), FocusLook::Framed};
    for (int c = 0; c < 3; ++c) stops[i++] = {ComputerChoiceArea(c), FocusLook::Framed};
    for (int row = 1; row <= humans; ++row) stops[i++] = {AddressLabelArea(row), FocusLook::Lit};
    stops[i++] = {EmailStartButton, FocusLook::Lit};
    stops[i] = {EmailExitButton, FocusLook::Lit};
    return stops;
}
constexpr std::array<SetupFocusOrder, 3> kSetupFocus{SetupFocusFor(2), SetupFocusFor(3), SetupFocusFor(4)};

FocusStops SetupFocus(const App& app) {
    const int humans = std::clamp(app.email.setup.humanCount, 2, 4);
    return FocusStops(kSetupFocus[static_cast<std::size_t>(humans - 2)]).first(static_cast<std::size_t>(8 + humans));
}

}  // namespace

EmailSeating DrawEmailSeating(const EmailSetupView& setup, std::mt19937& rng) {
    EmailSeating seating;
    seating.humanCount = setup.humanCount;
    seating.computerCount = setup.computerCount;
    seating.rows = setup.rows;
    const int players = setup.humanCount + setup.computerCount;
    Seats& seats = seating.seats;
    seats.playerCount = players;
    // The entries before the order is drawn: the humans first, then the computers, each drawing a
    // strategy that the seat it lands on draws again below. Only the draws remain of it: they keep
    // the generator's sequence.
    for (int e = setup.humanCount; e < players; ++e) static_cast<void>(rng());
    std::array<int, 4> order{1, 2, 3, 4};
    for (int i = 0; i < players; ++i)
        std::swap(order[static_cast<std::size_t>(i)], order[rng() % static_cast<unsigned>(players)]);
    for (Seat s : AllSeats()) {
        if (s.Number() > players) {
            seats[s] = {SeatKind::Absent(), {}, 0};
            seating.addresses[s] = "NONE";
            continue;
        }
        const int entry = order[s.Index()];
        if (entry <= setup.humanCount) {
            seats[s] = {SeatKind::Human(), {}, 0};
            seating.addresses[s] = setup.rows[static_cast<std::size_t>(entry - 1)];
        } else {
            seats[s] = {SeatKind::Computer(static_cast<Strategy>(rng() % 4 + 1)), {}, 0};
            const bool second = entry == 4 && setup.computerCount == 2;
            seating.addresses[s] = second ? "Computer 2" : "Computer 1";
        }
    }
    return seating;
}

ScreenEntry EmailSetupScreen() {
    ScreenEntry screen;
    screen.open = OpenEmailSetup;
    screen.advance = PrepareRepaint;
    screen.draw = ClearAndDrawSetup;
    screen.click = HandleEmailSetupClick;
    screen.pointer = HighlightEmailSetup;
    screen.focus = SetupFocus;
    screen.escape = LeaveEmailSetup;
    screen.typeChar = TypeAddressChar;
    screen.commitText = CommitAddressRow;
    return screen;
}

}  // namespace kobble

// The e-mail set-up screen and the start of a new Email Challenge.
#include "app/EmailSetupScreen.h"

#include <algorithm>

#include "app/App.h"
#include "app/EmailMail.h"
#include "app/GameFlow.h"
#include "app/PacedWait.h"
#include "app/TextEntry.h"
#include "computer/ComputerMove.h"
#include "email/MailAddress.h"
#include "rules/Deal.h"

namespace kobble {
namespace {

// Collects the player counts and e-mail addresses for a new game, then seats, announces, deals and
// mails it. Clicks go first to the count choices, then to the buttons and address rows; a click on
// a row arms text entry, and typed characters gather in the shared typedText until the row is
// committed. Starting checks the committed rows, so typing has to be committed before it. When a
// mail fails, the screen stays and the drawn seating is kept for the next try.
constexpr const char* kCaption = "ZORTA Kobble Email";
constexpr int kPromptStepMs = 50;
constexpr int kPromptBlinkMs = 150;
constexpr int kPromptBlinks = 6;

void DrawSetup(App& app) { DrawEmailSetup(app.platform.Screen(), app.email.setup); }

// Four humans leave no room for computers; three leave room for one.
void MakeCountsConsistent(EmailSetupView& setup) {
    // Caps the computers at the seats left: with 4 humans 2 computers become 0, with 3 they become
    // 1, and with 2 they stay.
    setup.computerCount = std::min(setup.computerCount, 4 - setup.humanCount);
}

EmailSetupHover HoverAt(const EmailSetupView& setup, Point p) {
    if (EmailExitButton.Contains(p)) return EmailSetupHover::Exit;
    if (EmailStartButton.Contains(p)) return EmailSetupHover::Start;
    for (int row = 1; row <= 4; ++row) {
        // A row beyond the human count is no target, so it neither lights up nor takes typing. The
        // cast needs the four row values of EmailSetupHover to be consecutive.
        if (AddressLabelArea(row).Contains(p) && AddressRowInUse(setup.humanCount, row))
            return static_cast<EmailSetupHover>(static_cast<int>(EmailSetupHover::Row1) + row - 1);
    }
    return EmailSetupHover::None;
}

// Disarms the row without storing or clearing typedText; a caller that wants the text must take it
// first.
void StopTyping(App& app) {
    app.flags.textEntryActive = false;
    app.flags.textEntryPurpose = TextEntryPurpose::None;
    app.email.addressField = 0;
}

void ShowTypingPrompt(App& app, int row) {
    Canvas& canvas = app.platform.Screen();
    for (int step = 1; step <= TypingPromptSteps; ++step) {
        DrawAddressRowText(canvas, row, TypingPromptText(step), false);
        PacedWait(app, kPromptStepMs, StaleInput::Keep);
    }
    const std::string whole = TypingPromptText(TypingPromptSteps);
    // The flag alternates from true at blink 0 to false at blink 5, so the prompt ends in the same
    // style as typed text. No pause follows the last one: 6 drawings, 5 waits of 150 ms.
    for (int blink = 0; blink < kPromptBlinks; ++blink) {
        DrawAddressRowText(canvas, row, whole, blink % 2 == 0);
        if (blink + 1 < kPromptBlinks) PacedWait(app, kPromptBlinkMs, StaleInput::Keep);
    }
    // Tells TypeAddressChar to wipe the prompt before the first character is drawn.
    app.email.promptShown = true;
}

// The row is armed before its prompt runs: what is typed meanwhile is held and lands in the row, and
// a Ctrl+X pressed during the prompt cuts instead of ending the game.
void StartTypingRow(App& app, int row) {
    // Enter is played while the earlier row is still armed; after addressField changes, its text
    // would land in the wrong row.
    HandleEnter(app);
    app.flags.textEntryActive = true;
    app.flags.textEntryPurpose = TextEntryPurpose::EmailAddress;
    app.email.addressField = row;
    ShowTypingPrompt(app, row);
}

// Returns true for a click in any choice area, even one that changes nothing or is not allowed, so
// the caller looks no further.
bool ChooseCounts(App& app, Point p) {
    EmailSetupView& setup = app.email.setup;
    for (int i = 0; i < 3; ++i) {
        if (HumanChoiceArea(i).Contains(p)) {
            // The three human choices stand for 2, 3 and 4. Raising the number can lower the
            // computers, so both groups are redrawn together.
            if (setup.humanCount != 2 + i) {
                setup.humanCount = 2 + i;
                MakeCountsConsistent(setup);
                DrawEmailSetupChoices(app.platform.Screen(), setup);
            }
            return true;
        }
        if (ComputerChoiceArea(i).Contains(p)) {
            // The three computer choices stand for 0, 1 and 2. One that does not fit the human
            // count is ignored, not corrected.
            if (setup.computerCount != i && ComputerChoiceAllowed(setup.humanCount, i)) {
                setup.computerCount = i;
                DrawEmailSetupChoices(app.platform.Screen(), setup);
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
    // Both counts and all rows must be unchanged to reuse the draw. Trying again after a failed
    // mail thus keeps the same order of players, while an edited address brings a new one.
    if (!kept || kept->rows != setup.rows || kept->humanCount != setup.humanCount ||
        kept->computerCount != setup.computerCount)
        app.email.seating = DrawEmailSeating(setup, app.random);
    return *app.email.seating;
}

void SeatTheGame(App& app, const EmailSeating& seating) {
    EmailChallenge& c = app.email.challenge;
    // Has to come before App::game is replaced, or the Versus seats would be lost. On a second try
    // they are already aside and stay untouched.
    LendSeatsToEmail(app);
    app.game = Game{};
    app.game.seats = seating.seats;
    app.game.state.currentSeat = 1;
    c.history = MoveHistory{};
    c.addresses = seating.addresses;
    // Until a player types a name, the address serves as one.
    c.playerNames = seating.addresses;
    c.chatMessages = {"NONE", "NONE", "NONE", "NONE"};
    app.email.lastHumanNoticeShown = false;
}

}  // namespace

// The number and order of draws decide the result for a given seed: one for each computer entry,
// one for each player in the shuffle, one for each computer seat. Two humans and one computer take
// 1 + 3 + 1 = 5.
EmailSeating DrawEmailSeating(const EmailSetupView& setup, std::mt19937& rng) {
    EmailSeating seating;
    seating.humanCount = setup.humanCount;
    seating.computerCount = setup.computerCount;
    seating.rows = setup.rows;
    const int players = setup.humanCount + setup.computerCount;
    Seats& seats = seating.seats;
    seats.playerCount = players;
    // The entries before the order is drawn: the humans first, then the computers, each drawing a
    // strategy (the seat it lands on draws again below).
    std::array<int, 4> entryType{kSeatAbsent, kSeatAbsent, kSeatAbsent, kSeatAbsent};
    for (int e = 0; e < players; ++e)
        entryType[static_cast<std::size_t>(e)] = e < setup.humanCount ? kSeatHuman : static_cast<int>(rng() % 4) + 1;
    // Swaps stay within the first players places, so these remain a permutation of 1..players.
    // With three players the last place keeps its 4 and its seat is marked absent.
    std::array<int, 4> order{1, 2, 3, 4};
    for (int i = 0; i < players; ++i)
        std::swap(order[static_cast<std::size_t>(i)], order[rng() % static_cast<unsigned>(players)]);
    for (int s = 1; s <= kMaxSeats; ++s) {
        const std::size_t i = static_cast<std::size_t>(s - 1);
        if (s > players) {
            seats[s] = {kSeatAbsent, {}, 0};
            seating.addresses[i] = "NONE";
            continue;
        }
        // Entries up to humanCount are address rows, the rest computers. With two of each and the
        // order 3, 1, 4, 2, seat 1 is Computer 1, seat 2 has row 1, seat 3 is Computer 2 and seat
        // 4 has row 2.
        const int entry = order[i];
        if (entry <= setup.humanCount) {
            seats[s] = {kSeatHuman, {}, 0};
            seating.addresses[i] = setup.rows[static_cast<std::size_t>(entry - 1)];
        } else {
            seats[s] = {static_cast<int>(rng() % 4) + 1, {}, 0};
            // Entry 4 is the second computer only beside two humans; beside three it is the sole
            // one and is called Computer 1.
            const bool second = entry == 4 && setup.computerCount == 2;
            seating.addresses[i] = second ? "Computer 2" : "Computer 1";
        }
    }
    return seating;
}

void OpenEmailSetup(App& app) {
    app.flags.screenState = ScreenState::EmailSetup;
    app.flags.hoverButton = NoMainMenuButton;
    EmailPlay& email = app.email;
    email.setup.hover = EmailSetupHover::None;
    email.setup.rows = {};
    email.seating.reset();
    // The counts survive from the last visit while addresses and seating are cleared, so they are
    // brought into line again.
    MakeCountsConsistent(email.setup);
    email.challenge = EmailChallenge{};
    email.challenge.playerNames = email.challenge.chatMessages = {"NONE", "NONE", "NONE", "NONE"};
    app.game.state.currentSeat = 0;
    ClearScreen(app);
    DrawSetup(app);
}

void RepaintEmailSetup(App& app) {
    ClearScreen(app);
    MakeCountsConsistent(app.email.setup);
    app.email.setup.hover = EmailSetupHover::None;
    DrawSetup(app);
}

void HandleEmailSetupClick(App& app, Point p) {
    if (ChooseCounts(app, p)) return;
    const EmailSetupHover target = HoverAt(app.email.setup, p);
    switch (target) {
        case EmailSetupHover::Exit:
            HandleEnter(app);
            LeaveEmailScreens(app);
            break;
        case EmailSetupHover::Start:
            // Enter comes first so that an address still being typed is in the rows when they are
            // checked.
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
    DrawEmailSetupButtons(app.platform.Screen(), app.email.setup);
}

void LeaveEmailSetup(App& app) {
    StopTyping(app);
    LeaveEmailScreens(app);
}

void CommitAddressRow(App& app) {
    const int row = app.email.addressField;
    // With no row armed the field is 0, and the text is dropped instead of stored.
    if (row >= 1 && row <= 4) app.email.setup.rows[static_cast<std::size_t>(row - 1)] = app.flags.typedText;
    app.flags.typedText.clear();
    StopTyping(app);
}

void TypeAddressChar(App& app, unsigned char c) {
    const int row = app.email.addressField;
    if (row < 1 || row > 4) return;
    Canvas& canvas = app.platform.Screen();
    // The prompt goes at the first character, even if that one does not change the text.
    if (app.email.promptShown) {
        DrawAddressRowText(canvas, row, {}, true);
        app.email.promptShown = false;
    }
    if (EditTypedText(app.flags.typedText, c, kEmailAddressTyped))
        DrawAddressRowText(canvas, row, app.flags.typedText, false);
}

// Each failure returns with the set-up screen still up. The steps depend on their order: check,
// seating, announcement, deal, computer moves, turn file.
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
    if (!SendNewGameMail(app).ok()) return;
    DealRandomBoard(app.game.board, app.random);
    // Copied before the computers move, since their moves change game.board.
    c.initialBoard = app.game.board;
    // Computers seated before the first human move at once and into the history: if seats 1 and 2
    // are computers and 3 is human, the loop ends at 3, which gets the first file.
    int seat = 1;
    while (seat >= 1 && IsComputerType(app.game.seats[seat].type)) seat = ComputerMoveQuiet(app.game, seat, c.history);
    app.game.state.currentSeat = seat;
    c.history.seatToMove = seat;
    if (!SendTurnFile(app, seat).ok()) return;
    app.platform.ShowMessage(
        "You have successfully started a ZORTA Kobble Email Game.  Please watch your email for your next move.",
        kCaption);
    // Dropped only after both mails went out, so the next game draws a new order even for the same
    // addresses.
    app.email.seating.reset();
    StopTyping(app);
    LeaveEmailScreens(app);
}

}  // namespace kobble

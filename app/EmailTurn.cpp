// The receiving side of an Email Challenge: catch-up, the confirmed move and the turn passed on.
#include "app/EmailTurn.h"

#include <utility>

#include "app/Animations.h"
#include "app/App.h"
#include "app/EmailChat.h"
#include "app/EmailMail.h"
#include "app/GameFlow.h"
#include "app/PacedWait.h"
#include "app/ScreenMoveView.h"
#include "app/Startup.h"
#include "app/TextEntry.h"
#include "computer/ComputerMove.h"
#include "email/ReceivedGame.h"
#include "ui/EmailScreens.h"

namespace kobble {
namespace {

// Opens a game file received by e-mail, replays what the others played, takes the player's move
// and passes the turn on. openReceivedGame fills the shared App::game and email state; a repaint
// then leads to the name entry in the first round or straight to the catch-up. Afterwards a click
// selects a piece, and the confirm box sends the move through finishEmailMove. That ends the game,
// lets the last human play on here, or mails the file to the next human. The replaying and
// caughtUp flags keep clicks and repaints from disturbing or repeating the replay.
constexpr const char* kCaption = "ZORTA Kobble Email";
constexpr const char* kCompleted =
    "This email game has been completed.  The final game summary and Kobble Awards will come via email";
constexpr int kQuietComputerPauseMs = 25;

EmailChallenge& Challenge(App& app) { return app.email.challenge; }

void SetSeatCursor(App& app, int seat) {
    app.flags.currentCursor = SeatCursor(seat);
    app.platform.SetCursor(app.flags.currentCursor);
}

// Counts human seats that still have pieces on the board. A human whose pieces are gone no longer
// counts, so the result can drop from 2 to 1 through a single move.
int HumansWithPieces(const Game& game) {
    const PieceCounts pieces = CountPieces(game.board);
    int humans = 0;
    for (int s = 1; s <= game.seats.playerCount && s <= kMaxSeats; ++s)
        humans += game.seats[s].type == kSeatHuman && pieces[s] > 0;
    return humans;
}

// A board with pieces left also ends the game when NextSeat finds nobody to move.
bool GameEnded(const Game& game) {
    return IsBoardEmpty(game.board) || NextSeat(game.board, game.seats, 1) == -1;
}

void ShowEmailScreen(App& app, PanelMode mode) {
    ClearScreen(app);
    Canvas& canvas = app.platform.Screen();
    DrawModeCaption(canvas, PanelMode::Email);
    DrawBoard(canvas, app.game.board);
    // The confirm box belongs to the player's own turn; the replay and turn-over modes leave it
    // out.
    if (mode == PanelMode::Email) DrawConfirmMoveBox(canvas, app.email.confirmBox);
    DrawEmailPanel(app, mode);
}

// The summary is built from App::game, so in either order it must be sent before LeaveEmailScreens
// puts the Versus seats back.
void EndEmailGame(App& app, bool summaryFirst) {
    if (summaryFirst) SendGameSummary(app);
    app.platform.ShowMessage(kCompleted, "ZORTA Kobble Email Challenge");
    if (!summaryFirst) SendGameSummary(app);
    LeaveEmailScreens(app);
}

// The others' moves since the player's own last one, each seat's message before its move.
void CatchUp(App& app) {
    // Set before anything is drawn, so that a repaint during the replay cannot start a second one.
    app.email.caughtUp = true;
    app.flags.textEntryActive = false;
    app.flags.textEntryPurpose = TextEntryPurpose::None;
    app.flags.screenState = ScreenState::EmailGame;
    app.email.confirmBox = ConfirmBoxState::Hidden;
    // While this is set, clicks are ignored and a repaint draws the replay panel instead of the
    // player's own.
    app.email.replaying = true;
    ShowEmailScreen(app, PanelMode::Email);
    ScreenMoveView view(app, PanelMode::EmailReplay);
    ReplayState& replay = app.email.replay;
    int seat = replay.seat;
    // At most playerCount - 1 visits, one for each possible opponent: up to three in a game of
    // four. It stops sooner when no seat can move.
    for (int visit = 1; visit < app.game.seats.playerCount && seat >= 1; ++visit) {
        app.email.shownSeat = seat;
        SetSeatCursor(app, seat);
        showChatMessage(app, seat);
        ReplayMove(app.game, Challenge(app).history, replay, seat, view, app.options.fastAnimation);
        // Worked out after the replayed move, because the next seat depends on the pieces that
        // move left on the board.
        seat = NextSeat(app.game.board, app.game.seats, seat);
    }
    app.email.replaying = false;
    // The cursor goes back from the last replayed seat to the player whose turn it is.
    SetSeatCursor(app, app.game.state.currentSeat);
    DrawEmailPanel(app, PanelMode::Email);
}

void HideConfirmBox(App& app) {
    app.email.confirmBox = ConfirmBoxState::Hidden;
    DrawConfirmMoveBox(app.platform.Screen(), ConfirmBoxState::Hidden);
}

// The last human plays on here: the computers after him move on screen.
void PlayOnAsLastHuman(App& app, int mover, ScreenMoveView& view) {
    Game& game = app.game;
    int seat = NextSeat(game.board, game.seats, mover);
    // Runs until a human's turn comes or no seat can move. With one human left, that human is the
    // one who just moved.
    while (seat >= 1 && IsComputerType(game.seats[seat].type)) {
        game.state.currentSeat = seat;
        ComputerMove(game, seat, view, app.options.fastAnimation);
        seat = NextSeat(game.board, game.seats, seat);
    }
    if (seat < 1 || IsBoardEmpty(game.board)) {
        EndEmailGame(app, true);
        return;
    }
    game.state.currentSeat = seat;
    DrawEmailPanel(app, PanelMode::Email);
    // Shown once for each opened or newly started game; both reset the flag.
    if (!app.email.lastHumanNoticeShown) {
        app.email.lastHumanNoticeShown = true;
        app.platform.ShowMessage(
            "Since you are the last human player remaining, please complete each of your turns until the game is "
            "finished.",
            kCaption);
    }
    SetSeatCursor(app, seat);
}

// The turn passes on: computers move unseen, and the file goes to the next human.
void PassTurnByMail(App& app, int mover) {
    Game& game = app.game;
    EmailChallenge& c = Challenge(app);
    // The panel shows this seat when no computer follows the mover; otherwise each computer takes
    // its place in the loop.
    app.email.shownSeat = mover;
    int seat = NextSeat(game.board, game.seats, mover);
    while (seat >= 1 && IsComputerType(game.seats[seat].type)) {
        app.email.shownSeat = seat;
        // Plays the seat, adds to the history and returns the seat after it, so shownSeat still
        // names the computer that has just moved when the panel is drawn.
        seat = ComputerMoveQuiet(game, seat, c.history);
        DrawEmailPanel(app, PanelMode::EmailTurnOver);
        PacedWait(app, kQuietComputerPauseMs, StaleInput::DropClicks);
        // An empty board ends the game even if a next seat was returned; -1 leads to the ending
        // below.
        if (seat >= 1 && IsBoardEmpty(game.board)) seat = -1;
    }
    if (seat < 1) {
        EndEmailGame(app, true);
        return;
    }
    // Has to be set before SendTurnFile, which copies the challenge into the file.
    c.history.seatToMove = seat;
    // Comes before the drawing, since DrawEmailPanel passes on whether this state is reached.
    app.flags.screenState = ScreenState::EmailTurnOver;
    DrawEmailPanel(app, PanelMode::EmailTurnOver);
    // On failure the move stays played and the turn-over screen stays up; only the message differs
    // and the cursor is left as it was.
    if (!SendTurnFile(app, seat).ok()) {
        app.platform.ShowMessage(
            "Your Kobble Email move could not be sent.  Please make sure your default email program has been "
            "configured properly and try again.",
            kCaption);
        return;
    }
    app.platform.ShowMessage("You have successfully completed your move.  Press Escape to go to the Main Menu",
                             kCaption);
    app.flags.currentCursor = Cursors::Arrow;
    app.platform.SetCursor(Cursors::Arrow);
}

// Keeps the reason for TellRefusedLaunchFile, which shows it later. The result is false in every
// case, so the caller can return it directly.
bool RefuseLaunchFile(App& app, const Refusal& refusal) {
    app.platform.Verbose(RefusalLine(app.config.launchArgument, refusal));
    app.email.refusedLaunch = refusal.reason;
    return false;
}

void finishEmailMove(App& app) {
    Game& game = app.game;
    // Taken now because computer moves further on change currentSeat.
    const int mover = game.state.currentSeat;
    EmailChallenge& c = Challenge(app);
    // Counted before the move: a message is asked for only while another human is there to read
    // it.
    if (HumansWithPieces(game) > 1) {
        const auto message = askChatMessage(app);
        // No message at all closes the program before the move is recorded or played; an empty
        // text would still count as a message.
        if (!message) {
            CloseProgram(app);
            return;
        }
        c.chatMessages[static_cast<std::size_t>(mover - 1)] = *message;
    }
    // Recorded while the selection still describes the move, before ExecuteMove changes the game.
    RecordMove(c.history, {game.state.selectedColumn, game.state.selectedRow, mover});
    HideConfirmBox(app);
    ScreenMoveView view(app, PanelMode::Email);
    ExecuteMove(game, HumanMoveContext(app, ScoreMode::Seats, mover), view);
    if (GameEnded(game)) {
        EndEmailGame(app, false);
        return;
    }
    const PieceCounts pieces = CountPieces(game.board);
    // The mover must be the one human left. If the move cleared the mover's own pieces and another
    // human remains, the turn is mailed to that one instead.
    if (HumansWithPieces(game) == 1 && pieces[mover] > 0) {
        PlayOnAsLastHuman(app, mover, view);
        return;
    }
    PassTurnByMail(app, mover);
}

// A click on the board: a piece selects its Combo and shows the box, an empty cell clears both;
// a selected piece does nothing (only the box's button plays it).
void ClickBoard(App& app, Point p) {
    const CellIndex cell = CellAt(p);
    if (CellValue(app.game.board, cell.column, cell.row) > kSelectedOffset) return;
    ScreenMoveView view(app, PanelMode::Email);
    const ClickResult click =
        HandleBoardClick(app.game, HumanMoveContext(app, ScoreMode::Seats, app.game.state.currentSeat), view,
                         cell.column, cell.row);
    const bool selected = click.kind == ClickResult::Selected && app.game.state.selectedComboSize > 0;
    const ConfirmBoxState box = selected ? ConfirmBoxState::Shown : ConfirmBoxState::Hidden;
    // A new selection redraws the box even if it was already shown; clearing an already hidden box
    // draws nothing.
    if (box != app.email.confirmBox || selected) {
        app.email.confirmBox = box;
        DrawConfirmMoveBox(app.platform.Screen(), box);
    }
}

}  // namespace

bool openReceivedGame(App& app) {
    // No argument is an ordinary start, so no refusal is kept and nothing is reported.
    if (app.config.launchArgument.empty()) return false;
    Result<OpenedGame, Refusal> opened = OpenReceivedGame(app.config.launchArgument);
    if (!opened.ok()) return RefuseLaunchFile(app, opened.reason());
    NameBlankSeatsByAddress(opened.value().challenge);
    // Comes before App::game is overwritten, which would lose the Versus seats.
    LendSeatsToEmail(app);
    // Copied before the challenge is moved from below; the other way round, it would read a
    // moved-from object.
    app.game = opened.value().challenge.game;
    EmailPlay& email = app.email;
    email.challenge = std::move(opened.value().challenge);
    email.replay = opened.value().replay;
    email.lastHumanNoticeShown = false;
    email.caughtUp = false;
    return true;
}

void TellRefusedLaunchFile(App& app) {
    // Taking the reason also clears it, so a second call shows nothing.
    const std::optional<RefusalReason> reason = std::exchange(app.email.refusedLaunch, std::nullopt);
    if (reason) app.platform.ShowMessage(std::string(RefusalText(*reason)), kCaption);
}

void RepaintEmailGameOpened(App& app) {
    const EmailChallenge& c = Challenge(app);
    // Fewer moves than players means the first round: with three players, counts 0 to 2 ask for a
    // name and 3 goes on to the catch-up.
    if (c.history.moveCount < app.game.seats.playerCount) {
        // Cleared only on entering the name screen; RepaintEmailNameEntry draws typedText again,
        // so a later repaint through it keeps what was typed.
        app.flags.typedText.clear();
        app.flags.textEntryActive = true;
        app.flags.screenState = ScreenState::EmailNameEntry;
        RepaintEmailNameEntry(app);
        return;
    }
    if (!app.email.caughtUp) CatchUp(app);
}

void RepaintEmailNameEntry(App& app) {
    app.flags.textEntryActive = true;
    app.flags.textEntryPurpose = TextEntryPurpose::EmailName;
    // Seats count from 1 and the arrays from 0, so seatToMove must be at least 1 here.
    const int seat = Challenge(app).history.seatToMove;
    DrawEmailNameEntry(app.platform.Screen(), seat, Challenge(app).addresses[static_cast<std::size_t>(seat - 1)],
                       app.flags.typedText);
}

void RepaintEmailGame(App& app) {
    // With no pieces left there is nothing to play, and the repaint leads back to the main menu.
    if (IsBoardEmpty(app.game.board)) {
        ClearScreen(app);
        LeaveEmailScreens(app);
        return;
    }
    ShowEmailScreen(app, app.email.replaying ? PanelMode::EmailReplay : PanelMode::Email);
}

void RepaintEmailTurnOver(App& app) { ShowEmailScreen(app, PanelMode::EmailTurnOver); }

void TypeEmailNameChar(App& app, unsigned char c) {
    if (EditTypedText(app.flags.typedText, c, kEmailNameTyped))
        DrawEmailTypedName(app.platform.Screen(), app.flags.typedText, false);
}

void CommitEmailName(App& app) {
    const int seat = Challenge(app).history.seatToMove;
    // Enter on nothing keeps the name the seat has (its address until a name is typed).
    if (!IsBlankName(app.flags.typedText))
        Challenge(app).playerNames[static_cast<std::size_t>(seat - 1)] = app.flags.typedText;
    app.flags.typedText.clear();
    // CatchUp also ends the text entry, so the entry flags need no reset here.
    CatchUp(app);
}

void SkipEmailName(App& app) { CatchUp(app); }

void HandleEmailGameClick(App& app, Point p) {
    if (app.email.replaying) return;
    // Checked before the box and the board: in a game that has already ended, the first click
    // sends the summary and leaves.
    if (GameEnded(app.game)) {
        EndEmailGame(app, true);
        return;
    }
    // Tested before the board, and only with the box visible and a Combo selected; otherwise the
    // click falls through to ClickBoard.
    if (ConfirmMoveButton.Contains(p) && app.email.confirmBox != ConfirmBoxState::Hidden &&
        app.game.state.selectedComboSize > 0) {
        finishEmailMove(app);
        return;
    }
    ClickBoard(app, p);
}

void TrackConfirmMoveBox(App& app, Point p) {
    if (app.email.confirmBox == ConfirmBoxState::Hidden) return;
    const ConfirmBoxState state = ConfirmMoveButton.Contains(p) ? ConfirmBoxState::Lit : ConfirmBoxState::Shown;
    // Pointer moves that do not cross the button's edge draw nothing.
    if (state == app.email.confirmBox) return;
    app.email.confirmBox = state;
    DrawConfirmMoveBox(app.platform.Screen(), state);
}

void DrawEmailPanel(App& app, PanelMode mode) {
    // On the player's own turn the panel follows currentSeat; in a replay or after the turn it
    // follows shownSeat, which those loops set while the current seat may be another.
    const int shown = mode == PanelMode::Email ? app.game.state.currentSeat : app.email.shownSeat;
    DrawEmailScorePanel(app.platform.Screen(), app.game, Challenge(app).playerNames, mode, shown,
                        app.flags.screenState == ScreenState::EmailTurnOver);
}

}  // namespace kobble

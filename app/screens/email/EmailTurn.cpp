// SPDX-License-Identifier: GPL-3.0-or-later
// The receiving side of an Email Challenge: catch-up, the confirmed move and the turn passed on.
#include "app/screens/email/EmailTurn.h"

#include <array>
#include <utility>

#include "app/core/Animations.h"
#include "app/core/App.h"
#include "app/core/BoardCursor.h"
#include "app/core/GameFlow.h"
#include "app/core/KeyTable.h"
#include "app/core/ProgramEnd.h"
#include "app/core/TextEntry.h"
#include "app/core/Waits.h"
#include "app/screens/email/EmailChat.h"
#include "app/screens/email/EmailMail.h"
#include "app/screens/email/EmailPanel.h"
#include "computer/ComputerMove.h"
#include "email/ReceivedGame.h"
#include "ui/EmailScreens.h"

namespace kobble {
namespace {

constexpr const char* kCaption = "ZORTA Kobble Email";
constexpr const char* kCompleted =
    "This email game has been completed.  The final game summary and Kobble Awards will come via email";
constexpr int kQuietComputerPauseMs = 25;

EmailChallenge& Challenge(App& app) { return app.email.challenge; }
// The game as it is played on this machine.
Game& PlayedGame(App& app) { return app.email.challenge.game; }

void SetSeatCursor(App& app, std::optional<Seat> seat) { SetWindowCursor(app, SeatCursor(seat)); }

int HumansWithPieces(const Game& game) {
    const PieceCounts pieces = CountPieces(game.board);
    int humans = 0;
    for (Seat s : game.seats.InPlay()) humans += game.seats[s].kind.IsHuman() && PiecesOf(pieces, SeatColour(s)) > 0;
    return humans;
}

bool GameEnded(const Game& game) {
    return IsBoardEmpty(game.board) || !NextSeat(game.board, game.seats, kSeat1);
}

void ShowEmailScreen(App& app, EmailPanelPhase phase) {
    ClearScreen(app);
    Canvas& canvas = app.platform.WindowCanvas();
    DrawModeCaption(canvas, GameMode::Email);
    DrawBoard(canvas, PlayedGame(app).board, PieceStyleOf(app));
    if (phase == EmailPanelPhase::Playing) DrawConfirmMoveBox(canvas, app.email.confirmBox);
    DrawEmailPanel(app, phase);
}

void SendSummary(App& app) { sendGameSummary(OutgoingMail(app).Context(), Challenge(app)); }

// The player is told whom the summary goes to before it is sent.
void EndEmailGame(App& app) {
    const std::string recipients = SummaryRecipientsLine(GameSummaryMail(Challenge(app), app.site));
    app.platform.ShowMessage(std::string(kCompleted) + "\n\n" + recipients, "ZORTA Kobble Email Challenge");
    SendSummary(app);
    LeaveGameScreen(app);
}

// The others' moves since the player's own last one, each seat's message before its move; a repaint
// that began it draws the caught-up screen afresh at its end.
Sequence ReplayOthersMoves(App& app, bool redrawAfter) {
    EmailMoveView view(app, EmailPanelPhase::Replay);
    for (const ReplayStep& step : app.email.catchUp) {
        app.email.shownSeat = step.mover;
        SetSeatCursor(app, step.mover);
        showChatMessage(app, step.mover);
        ShowReplayStep(PlayedGame(app), step, view, app.settings.options.fastAnimation);
        co_await view.Show();
    }
    app.email.replaying = false;
    PlayedGame(app).state.currentSeat = SeatToMove(Challenge(app).history);
    SetSeatCursor(app, PlayedGame(app).state.currentSeat);
    DrawEmailPanel(app, EmailPanelPhase::Playing);
    if (redrawAfter && app.screen == ScreenState::EmailGame) ShowEmailScreen(app, EmailPanelPhase::Playing);
}

void StartCatchUp(App& app, bool redrawAfter) {
    app.email.caughtUp = true;
    app.text.active = false;
    app.text.purpose = TextEntryPurpose::None;
    EnterScreen(app, ScreenState::EmailGame);
    app.email.confirmBox = ConfirmBoxState::Hidden;
    app.email.replaying = true;
    ShowEmailScreen(app, EmailPanelPhase::Playing);
    Play(app, ReplayOthersMoves(app, redrawAfter));
}

void CatchUp(App& app) { StartCatchUp(app, false); }

void HideConfirmBox(App& app) {
    app.email.confirmBox = ConfirmBoxState::Hidden;
    DrawConfirmMoveBox(app.platform.WindowCanvas(), ConfirmBoxState::Hidden);
}

// The last human plays on here: the computers after him move on screen.
Sequence PlayOnAsLastHuman(App& app, Seat mover, EmailMoveView& view) {
    Game& game = PlayedGame(app);
    std::optional<Seat> seat = NextSeat(game.board, game.seats, mover);
    while (seat && game.seats[*seat].kind.IsComputer()) {
        game.state.currentSeat = seat;
        ComputerMove(game, *seat, view, app.settings.options.fastAnimation);
        co_await view.Show();
        seat = NextSeat(game.board, game.seats, *seat);
    }
    if (!seat || IsBoardEmpty(game.board)) {
        EndEmailGame(app);
        co_return;
    }
    game.state.currentSeat = seat;
    DrawEmailPanel(app, EmailPanelPhase::Playing);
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
Sequence PassTurnByMail(App& app, Seat mover) {
    Game& game = PlayedGame(app);
    EmailChallenge& c = Challenge(app);
    app.email.shownSeat = mover;
    std::optional<Seat> seat = NextSeat(game.board, game.seats, mover);
    while (seat && game.seats[*seat].kind.IsComputer()) {
        app.email.shownSeat = seat;
        seat = ComputerMoveQuiet(game, *seat, c.history);
        DrawEmailPanel(app, EmailPanelPhase::TurnOver);
        co_await Pause(app, kQuietComputerPauseMs, StaleInput::DropClicks);
        if (IsBoardEmpty(game.board)) seat = std::nullopt;
    }
    if (!seat) {
        EndEmailGame(app);
        co_return;
    }
    c.history.seatToMove = seat->Number();
    EnterScreen(app, ScreenState::EmailTurnOver);
    DrawEmailPanel(app, EmailPanelPhase::TurnOver);
    if (!SendTurnFile(app, *seat).ok()) {
        app.platform.ShowMessage(
            "Your Kobble Email move could not be sent.  Please make sure your default email program has been "
            "configured properly and try again.",
            kCaption);
        co_return;
    }
    app.platform.ShowMessage("You have successfully completed your move.  Press Escape to go to the Main Menu",
                             kCaption);
    SetWindowCursor(app, Cursors::Arrow);
}

bool RefuseLaunchFile(App& app, const Refusal& refusal) {
    app.platform.Verbose(RefusalLine(app.config.launchArgument, refusal));
    app.email.refusedLaunch = refusal.reason;
    return false;
}

Sequence FinishEmailMove(App& app) {
    Game& game = PlayedGame(app);
    // The confirm box is shown only while a human seat is to move.
    KOBBLE_ASSERT(game.state.currentSeat.has_value());
    const Seat mover = *game.state.currentSeat;
    EmailChallenge& c = Challenge(app);
    if (HumansWithPieces(game) > 1) {
        std::optional<std::string> message;
        co_await AskChatMessage(app, message);
        if (!message) {
            CloseProgram(app);
            co_return;
        }
        c.chatMessages[mover] = *message;
    }
    RecordMove(c.history, {game.state.selectedCell, mover});
    HideConfirmBox(app);
    EmailMoveView view(app, EmailPanelPhase::Playing);
    ExecuteMove(game, HumanMoveContext(app.settings.options, GameMode::Email, mover), view);
    co_await view.Show();
    if (GameEnded(game)) {
        EndEmailGame(app);
        co_return;
    }
    const PieceCounts pieces = CountPieces(game.board);
    if (HumansWithPieces(game) == 1 && PiecesOf(pieces, SeatColour(mover)) > 0) {
        co_await PlayOnAsLastHuman(app, mover, view);
        co_return;
    }
    co_await PassTurnByMail(app, mover);
}

// A click on the board: a piece selects its Combo and shows the box, an empty cell clears both;
// a selected piece does nothing (only the box's button plays it).
Sequence ClickBoard(App& app, Point p) {
    const Cell cell = CellAt(p);
    if (PieceAt(PlayedGame(app).board, cell).selected()) co_return;
    EmailMoveView view(app, EmailPanelPhase::Playing);
    Game& game = PlayedGame(app);
    const MoveContext context =
        HumanMoveContext(app.settings.options, GameMode::Email, game.state.currentSeat.value_or(kSeat1));
    const ClickResult click = HandleBoardClick(game, context, view, cell);
    co_await view.Show();
    const bool selected = click.kind == ClickResult::Selected && PlayedGame(app).state.selectedComboSize > 0;
    const ConfirmBoxState box = selected ? ConfirmBoxState::Shown : ConfirmBoxState::Hidden;
    if (box != app.email.confirmBox || selected) {
        app.email.confirmBox = box;
        DrawConfirmMoveBox(app.platform.WindowCanvas(), box);
    }
}

// The name entry armed for the seat to move.
void ArmNameEntry(App& app) {
    app.text.active = true;
    app.text.purpose = TextEntryPurpose::EmailName;
}

void DrawNameEntry(App& app) {
    const Seat seat = SeatToMove(Challenge(app).history);
    DrawEmailNameEntry(app.platform.WindowCanvas(), seat, Challenge(app).addresses[seat], app.text.typed);
}

// The first paint of an opened game: the name entry while the player has not moved yet, else the
// catch-up (once per run).
void AdvanceOpenedGame(App& app) {
    const EmailChallenge& c = Challenge(app);
    if (c.history.moveCount < PlayedGame(app).seats.playerCount) {
        app.text.typed.clear();
        app.text.active = true;
        EnterScreen(app, ScreenState::EmailNameEntry);
        ArmNameEntry(app);
        return;
    }
    if (!app.email.caughtUp) StartCatchUp(app, true);
}

// A repaint of a game whose board is empty leads back to the main menu.
void AdvanceEmailGame(App& app) {
    if (IsBoardEmpty(PlayedGame(app).board)) ReturnFromEmailScreens(app);
}

void DrawEmailGame(App& app) {
    ShowEmailScreen(app, app.email.replaying ? EmailPanelPhase::Replay : EmailPanelPhase::Playing);
}

void DrawEmailTurnOver(App& app) { ShowEmailScreen(app, EmailPanelPhase::TurnOver); }

void TypeEmailNameChar(App& app, unsigned char c) {
    if (EditTypedText(app.text.typed, c, kEmailNameTyped))
        DrawEmailTypedName(app.platform.WindowCanvas(), app.text.typed, false);
}

void CommitEmailName(App& app) {
    // Enter on nothing keeps the name the seat has (its address until a name is typed).
    if (!IsBlankName(app.text.typed)) Challenge(app).playerNames[SeatToMove(Challenge(app).history)] = app.text.typed;
    app.text.typed.clear();
    CatchUp(app);
}

void HandleEmailGameClick(App& app, Point p) {
    if (app.email.replaying) return;
    if (GameEnded(PlayedGame(app))) {
        EndEmailGame(app);
        return;
    }
    if (ConfirmMoveButton.Contains(p) && app.email.confirmBox != ConfirmBoxState::Hidden &&
        PlayedGame(app).state.selectedComboSize > 0) {
        Play(app, FinishEmailMove(app));
        return;
    }
    Play(app, ClickBoard(app, p));
}

// The player's turn on the board: not a replay, and the game not over.
bool EmailBoardLive(const App& app) { return !app.email.replaying && !GameEnded(app.email.challenge.game); }

bool ConfirmLive(const App& app) {
    return EmailBoardLive(app) && app.email.confirmBox != ConfirmBoxState::Hidden &&
           app.email.challenge.game.state.selectedComboSize > 0;
}

// The keyboard's clicks: arrows move the cell cursor, Space clicks its piece, and Enter presses
// Confirm Move while it stands (else clicks the piece as Space does).
bool HandleEmailBoardKey(App& app, const KeyPress& key) {
    if (!Plain(key) || app.text.active || !BoardInPlay(app)) return false;
    const Board& board = PlayedGame(app).board;
    switch (key.key) {
        case Key::Left:
        case Key::Right:
        case Key::Up:
        case Key::Down:
            MoveBoardCursor(app, board, key.key);
            return true;
        case Key::Enter:
        case Key::KeypadEnter:
            if (ConfirmLive(app)) {
                HandleEmailGameClick(app, ConfirmMoveCentre);
                return true;
            }
            [[fallthrough]];
        case Key::Space:
            if (!app.aids.boardCursorShown) ShowBoardCursor(app, board);
            app.aids.spaceKeyPlayed = key.key == Key::Space;
            HandleEmailGameClick(app, CellCentre(app.aids.boardCursor));
            return true;
        default: return false;
    }
}

// The Confirm Move button lights while the pointer is on it; the seat's cursor stays.
void TrackConfirmMoveBox(App& app, Point p) {
    if (app.email.confirmBox != ConfirmBoxState::Hidden) {
        const ConfirmBoxState state = ConfirmMoveButton.Contains(p) ? ConfirmBoxState::Lit : ConfirmBoxState::Shown;
        if (state != app.email.confirmBox) {
            app.email.confirmBox = state;
            DrawConfirmMoveBox(app.platform.WindowCanvas(), state);
        }
    }
    ShowCurrentCursor(app);
}

Game* EmailGameOf(App& app) { return &PlayedGame(app); }

// The Confirm Move button, while it can be pressed.
constexpr std::array<FocusStop, 1> kConfirmFocus{{{ConfirmMoveButton, FocusLook::Lit}}};

FocusStops ConfirmFocus(const App& app) { return ConfirmLive(app) ? FocusStops(kConfirmFocus) : FocusStops{}; }

}  // namespace

bool openReceivedGame(App& app) {
    if (app.config.launchArgument.empty()) return false;
    Result<OpenedGame, Refusal> opened = ReadGameToOpen(app.config.launchArgument);
    if (!opened.ok()) return RefuseLaunchFile(app, opened.reason());
    NameBlankSeatsByAddress(opened.value().challenge);
    EmailPlay& email = app.email;
    email.challenge = std::move(opened.value().challenge);
    email.catchUp = std::move(opened.value().catchUp);
    email.lastHumanNoticeShown = false;
    email.caughtUp = false;
    return true;
}

void TellRefusedLaunchFile(App& app) {
    const std::optional<RefusalReason> reason = std::exchange(app.email.refusedLaunch, std::nullopt);
    if (reason) app.platform.ShowMessage(std::string(RefusalText(*reason)), kCaption);
}

ScreenEntry EmailGameOpenedScreen() {
    ScreenEntry screen;
    screen.game = EmailGameOf;
    screen.advance = AdvanceOpenedGame;
    screen.pointer = ShowCurrentCursorAt;
    // No Escape: a key pressed while a game file opens does not give the game up.
    return screen;
}

ScreenEntry EmailNameEntryScreen() {
    ScreenEntry screen;
    screen.game = EmailGameOf;
    screen.advance = ArmNameEntry;
    screen.draw = DrawNameEntry;
    // Escape: the old name stays.
    screen.escape = CatchUp;
    screen.typeChar = TypeEmailNameChar;
    screen.commitText = CommitEmailName;
    return screen;
}

ScreenEntry EmailGameScreen() {
    ScreenEntry screen;
    screen.gameScreen = screen.playedBoard = screen.seatCursor = screen.playKeys = screen.showsPieces = true;
    screen.mode = GameMode::Email;
    screen.boardLive = EmailBoardLive;
    screen.game = EmailGameOf;
    screen.advance = AdvanceEmailGame;
    screen.draw = DrawEmailGame;
    screen.click = HandleEmailGameClick;
    screen.pointer = TrackConfirmMoveBox;
    screen.key = HandleEmailBoardKey;
    screen.focus = ConfirmFocus;
    screen.escape = LeaveGameScreen;
    return screen;
}

ScreenEntry EmailTurnOverScreen() {
    ScreenEntry screen;
    screen.showsPieces = true;
    screen.game = EmailGameOf;
    screen.draw = DrawEmailTurnOver;
    screen.escape = LeaveGameScreen;
    return screen;
}

}  // namespace kobble

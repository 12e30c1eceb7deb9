// SPDX-License-Identifier: GPL-3.0-or-later
// The chat message box (drawn in the window, modal) and the display of received messages.
#include "app/screens/email/EmailChat.h"

#include "app/core/App.h"
#include "app/core/Waits.h"
#include "app/core/TextEntry.h"
#include "app/core/TextFieldKeys.h"
#include "ui/EmailScreens.h"

namespace kobble {
namespace {

// Runs the modal box in which a player edits a suggested line before making a move, and shows the
// lines other seats have sent. AskChatMessage repeats draw, present and one input event, while
// TakeEvent turns each event into an answer that keeps the loop going or ends it. The text "NONE"
// stands for no message on both sides: the box returns it, and showChatMessage passes over it.
constexpr const char* kSuggestions[kChatSuggestionCount] = {
    "My score tells the entire story.",
    "Don't hate me because I am so good at this game :)",
    "This game is so cool!!",
    "If I don't win this game, I demand a rematch!",
    "Please set me up for a big combo.",
    "Feel free to take out singles of my color.",
    "The more we play, the better the chance you might actually win a game.",
    "It's not my fault that I am so good at this game.",
    "Don't count me out!",
    "It's only a matter of time until I win.",
    "The bigger the combo, the happier I'll be.",
    "Caution: Kobble Expert at work.",
    "It's tough to be so good!",
    "Are you talking to me?!",
    "I should be on the Kobble All-Star Team.",
    "I am the Kobble Master!",
    "All is fair in love and Kobble",
    "Don't forget the golden rule!",
    "Check out the ZORTA Moonvault Version of ZORTA Kobble!",
    "Big Column Bonuses make me happy (hint, hint) :)",
};

enum class ChatAnswer { Pending, Send, NoMessage, Closed };

// One event of the modal box: typing and the clipboard keys edit the field, the keys and buttons answer.
ChatAnswer TakeEvent(Platform& platform, const Event& e, std::string& text) {
    switch (e.kind) {
        case Event::Kind::Close: return ChatAnswer::Closed;
        case Event::Kind::LeftUp:
            if (ChatOkButton.Contains(e.point)) return ChatAnswer::Send;
            if (ChatNoMessageButton.Contains(e.point)) return ChatAnswer::NoMessage;
            return ChatAnswer::Pending;
        case Event::Kind::KeyDown:
            if (e.key.key == Key::Enter || e.key.key == Key::KeypadEnter) return ChatAnswer::Send;
            if (e.key.key == Key::Escape) return ChatAnswer::NoMessage;
            EditWithClipboard(platform, ClipboardKeyOf(e.key), text, kChatTyped);
            return ChatAnswer::Pending;
        case Event::Kind::Char:
            EditTypedText(text, e.ch, kChatTyped);
            return ChatAnswer::Pending;
        default: return ChatAnswer::Pending;
    }
}

}  // namespace

// Numbers start at 1, so 1 gives entry 0 and 20 gives entry 19; the caller keeps number within
// that range.
const char* ChatSuggestion(int number) { return kSuggestions[number - 1]; }

Sequence AskChatMessage(App& app, std::optional<std::string>& result) {
    Canvas& canvas = app.platform.WindowCanvas();
    // Saved before the first drawing, so the restore after the loop brings back the whole window,
    // whichever answer ended it.
    const auto beneath = canvas.Save({0, 0, ClientWidth, ClientHeight});
    // The remainder is 0 to 19 and the added 1 makes it a suggestion number: a draw of 47 leaves 7
    // and picks suggestion 8.
    std::string text = ChatSuggestion(static_cast<int>(app.random() % kChatSuggestionCount) + 1);
    app.platform.SetCursor(Cursors::Arrow);
    ChatAnswer answer = ChatAnswer::Pending;
    while (answer == ChatAnswer::Pending) {
        DrawChatDialog(canvas, text);
        app.platform.Present();
        // Input held before the box comes first, as the event loop would take it.
        answer = TakeEvent(app.platform, co_await NextInput(app), text);
    }
    canvas.Restore(*beneath);
    app.platform.SetCursor(app.currentCursor);
    // A closed window leaves result as the caller passed it; FinishEmailMove passes an empty one
    // and, finding it still empty, closes the program before the move is recorded.
    if (answer == ChatAnswer::Closed) co_return;
    result = answer == ChatAnswer::Send ? text : "NONE";
}

void showChatMessage(App& app, Seat seat) {
    const EmailChallenge& c = app.email.challenge;
    if (seat == SeatToMove(c.history)) return;
    // ReplayOthersMoves calls this before playing the seat's step, so the pieces counted are those
    // standing ahead of that move.
    if (PiecesOf(CountPieces(app.email.challenge.game.board), SeatColour(seat)) == 0) return;
    const std::string& message = c.chatMessages[seat];
    if (message.empty() || message == "NONE") return;
    app.platform.ShowMessage(message, "Message from " + c.playerNames[seat]);
}

}  // namespace kobble

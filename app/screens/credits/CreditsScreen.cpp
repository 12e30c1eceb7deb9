// SPDX-License-Identifier: GPL-3.0-or-later
// The credits' pacing: each card replaces the last without a flash, grows its pieces, is held, and
// lets one waiting event through.
#include "app/screens/credits/CreditsScreen.h"

#include "app/core/Animations.h"
#include "app/core/App.h"
#include "app/core/KeyTable.h"
#include "app/core/Waits.h"
#include "ui/Credits.h"

namespace kobble {
namespace {

struct ShownCard {
    const CreditCard* card = nullptr;
    std::vector<CreditPiece> pieces;
};

void RemoveCard(App& app, const ShownCard& shown, CreditsForm form) {
    if (shown.card == nullptr) return;
    Canvas& canvas = app.platform.WindowCanvas();
    DrawCreditCard(canvas, *shown.card, form, app.site.soundPackPage, false);
    EraseCreditPieces(canvas, shown.pieces);
}

Sequence ShowCard(App& app, const CreditCard& card, CreditsForm form, ShownCard& shown) {
    Canvas& canvas = app.platform.WindowCanvas();
    shown = ShownCard{&card, {}};
    DrawCreditsHeading(canvas);
    DrawCreditCard(canvas, card, form, app.site.soundPackPage, true);
    // What arrives meanwhile waits its turn: one event at each card change.
    if (form == CreditsForm::Still) {
        co_await Pause(app, card.stillHoldMs, StaleInput::Keep);
        co_return;
    }
    shown.pieces = CreditCardPieces(canvas, card);
    for (int step = 1; step <= card.growSteps; ++step) {
        DrawCreditPiecesStep(canvas, card, shown.pieces, step, PieceStyleOf(app));
        co_await Pause(app, card.growPauseMs, StaleInput::Keep);
    }
    co_await Pause(app, card.animatedHoldMs, StaleInput::Keep);
}

bool IsEscape(const Event& event) {
    return event.kind == Event::Kind::KeyDown && AcceleratorCommand(event.key) == Command::Escape;
}

// The waiting event the loop let through is handled; false when it ends the show: Escape, or an
// event that has taken the window to another screen (Enter recording a pending high score).
bool HandleLetThrough(App& app, const Event& event) {
    if (IsEscape(event)) {
        ShowMainMenu(app);
        return false;
    }
    app.shell.dispatch(app, event);
    return app.running && app.screen == ScreenState::Credits;
}

// Shows the cards in the presentation the options chose and returns to the main menu. Between two
// cards exactly one waiting event is let through the window's dispatch, so Escape takes effect at the
// next card change.
Sequence PlayCredits(App& app) {
    ClearScreen(app);
    // The presentation stays the one the show began with, so each card is taken away as it was drawn.
    const bool animated = app.settings.options.creditsAnimation == CreditsAnimation::Animating;
    const CreditsForm form = animated ? CreditsForm::Animated : CreditsForm::Still;
    const auto cards = CreditCards();
    ShownCard shown;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        RemoveCard(app, shown, form);
        co_await ShowCard(app, cards[i], form, shown);
        if (i + 1 == cards.size()) ShowMainMenu(app);
        const std::optional<Event> event = co_await LetOneEventThrough(app);
        if (event && !HandleLetThrough(app, *event)) co_return;
    }
}

void RunCredits(App& app) { Play(app, PlayCredits(app)); }

// A repaint: the running credits draw their next card over the cleared screen.
void ResetMenuHover(App& app) { app.views.mainMenuHover = NoMainMenuButton; }

}  // namespace

ScreenEntry CreditsScreen() {
    ScreenEntry screen;
    screen.open = RunCredits;
    screen.advance = ResetMenuHover;
    screen.draw = ClearScreen;
    screen.pointer = ShowCurrentCursorAt;
    return screen;
}

}  // namespace kobble

// SPDX-License-Identifier: GPL-3.0-or-later
// The scripted demos played on the screen: captions, cursors, glides, selections and removals, silent.
#include "app/screens/attract/DemoPlay.h"

#include "app/core/Animations.h"
#include "app/core/App.h"
#include "app/core/ScreenMoveView.h"
#include "app/core/ScreenTable.h"
#include "app/core/Waits.h"
#include "computer/Demo.h"
#include "rules/Deal.h"
#include "ui/DemoScreen.h"

namespace kobble {
namespace {

constexpr int kDemoStepMs = 250;

// The demos' moves as a player's, but never heard, whatever the sound option says. The panel shows a
// one-player game's score lines without the Level goals; the Versus demo shows no score at all.
class DemoMoveView final : public ScreenMoveView {
public:
    DemoMoveView(App& app, bool scoreShown)
        : ScreenMoveView(app, app.attract.demo.game, GameMode::Practice), scoreShown_(scoreShown) {}

protected:
    void ShowSound(SoundEffect) override {}
    void ShowScores(const Game& game) override {
        if (scoreShown_) DrawScorePanel(app_.platform.WindowCanvas(), game, GameMode::Practice);
    }

private:
    bool scoreShown_;
};

// The demo's last step: leaving the state Demo stops its steps, rests its counters and takes its
// board away.
void EndDemo(App& app, AttractItem item) {
    if (item == AttractItem::GameplayDemo) NewDemoGame(app.attract.demo.game.state);
    if (item == AttractItem::VersusModeDemo) SetWindowCursor(app, Cursors::Arrow);
    ShowMainMenu(app);
}

Sequence RunDemoAction(App& app, AttractItem item, DemoAction action) {
    Canvas& canvas = app.platform.WindowCanvas();
    switch (action.kind) {
        case DemoActionKind::CaptionOn:
            DrawDemoCaption(canvas, action.text, action.colour, true);
            if (action.seat) SetWindowCursor(app, SeatCursor(action.seat));
            break;
        case DemoActionKind::CaptionOff: DrawDemoCaption(canvas, action.text, action.colour, false); break;
        case DemoActionKind::SetCursor: SetWindowCursor(app, SeatCursor(action.seat)); break;
        case DemoActionKind::End: EndDemo(app, item); break;
        case DemoActionKind::Glide:
        case DemoActionKind::Select:
        case DemoActionKind::Execute: {
            DemoMoveView view(app, DemoShowsScore(item));
            PlayDemoAction(app.attract.demo.game, item, action, view, app.settings.options.fastAnimation);
            co_await view.Show();
            break;
        }
    }
}

// One tick's actions in order, each move shown before the next action.
Sequence RunDemoStep(App& app, AttractItem item, std::vector<DemoAction> actions) {
    for (const DemoAction& action : actions) co_await RunDemoAction(app, item, action);
}

}  // namespace

void StartDemo(App& app, AttractItem item) {
    app.attract.hintBlink = 0;
    app.timers.Start(DemoStepTimer, kDemoStepMs, app.platform.Now());
    DealDemoBoard(app.attract.demo.game.board, item);
    ShowBoard(app, app.attract.demo);
    DrawDemoTitle(app.platform.WindowCanvas(), item);
}

void ClearDemoBoard(App& app) { app.attract.demo.game.board = Board{}; }

void StepDemo(App& app) {
    if (app.screen != ScreenState::Demo) {
        // A demo left another way (Enter recording a pending high score) has nothing more to step.
        app.timers.Stop(DemoStepTimer);
        ClearDemoBoard(app);
        return;
    }
    DrawEscapeLine(app.platform.WindowCanvas(), app.attract.hintBlink % 4 != 0);
    ++app.attract.hintBlink;
    ++app.attract.demoTick;
    const AttractItem item = app.attract.item;
    // The Versus demo shows the window's cursor, the colour of the seat it speaks of, on every step.
    if (item == AttractItem::VersusModeDemo) app.platform.SetCursor(app.currentCursor);
    Play(app, RunDemoStep(app, item, DemoScript(item, app.attract.demoTick)));
}

}  // namespace kobble

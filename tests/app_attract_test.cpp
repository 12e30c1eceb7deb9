// SPDX-License-Identifier: GPL-3.0-or-later
// The attract mode on the test platform's virtual clock: the idle wait on the main menu, the cycle of
// its five items, the three scripted demos step by step (captions, moves, scores, cursors, their end,
// silence), Escape and clicks during them, and the credits' timing and Escape.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "PieceNames.h"
#include "GameScreenFixture.h"
#include "app/screens/attract/AttractCycle.h"
#include "computer/Demo.h"
#include "rules/Deal.h"
#include "ui/CaptionColours.h"
#include "ui/Credits.h"
#include "ui/Layout.h"
#include "ui/TextColours.h"

namespace kobble {
namespace {

constexpr std::uint64_t kIdleMs = 30000;
constexpr Point kCreditsSpiral{339, 33};
constexpr Point kNoButton{300, 320};  // on the menu, on no button

// The caption area above the score panel's lines, which share the captions' orange.
constexpr Rect kCaptionAboveThePanel{DemoCaptionArea.left, DemoCaptionArea.top, DemoCaptionArea.right, ColumnBonusLine.top};

class AttractTest : public testing::FlowTest {
protected:
    // Start-up and the menu; the splash's sound is forgotten, so that what follows is heard alone.
    void StartToMenu() {
        AppTest::StartToMenu();
        platform->sounds.clear();
    }

    // Handles one event or the due timers (the clock jumps to the next deadline when nothing waits),
    // and runs the sequence it started to its end.
    void Step() {
        ASSERT_TRUE(HandleNextEvent(*app));
        Settle();
    }

    // Steps until the predicate holds (a bounded number of times).
    void StepUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 5000 && !done(); ++i) Step();
        ASSERT_TRUE(done());
    }

    bool InDemo() const { return app->screen == ScreenState::Demo; }
    bool OnMenu() const { return app->screen == ScreenState::MainMenu; }

    // Starts attract item `item` the way the cycle does: the one before it ran last, 30 s pass.
    void StartItemFromMenu(AttractItem item) {
        app->attract.item = static_cast<AttractItem>(static_cast<int>(item) - 1);
        StepUntil([&] { return app->attract.item == item; });
    }

    // Runs demo `item` from its start, calling atTick after every step with the new DemoTick, up to its
    // end; returns the last DemoTick seen before the main menu came back.
    int RunDemo(AttractItem item, const std::function<void(int)>& atTick = {}) {
        StartItemFromMenu(item);
        int lastTick = 0;
        while (InDemo()) {
            Step();
            if (InDemo()) {
                // One step a tick: however long a step took, the ticks due meanwhile merged into one.
                EXPECT_EQ(app->attract.demoTick, lastTick + 1);
                lastTick = app->attract.demoTick;
                if (atTick) atTick(lastTick);
            }
        }
        return lastTick;
    }

    bool HasColour(Rect area, Rgb colour) const {
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                if (platform->WindowCanvas().LogicalPixel(x, y) == colour) return true;
        return false;
    }
};

TEST_F(AttractTest, ThirtySecondsAloneOnTheMenuStartTheGameplayDemoOnItsFixedBoard) {
    StartToMenu();
    const std::uint64_t shown = platform->now;
    StepUntil([&] { return InDemo(); });
    EXPECT_EQ(platform->now - shown, kIdleMs);
    EXPECT_EQ(app->attract.item, AttractItem::GameplayDemo);
    Board demoBoard;
    DealDemoBoard(demoBoard, AttractItem::GameplayDemo);
    EXPECT_EQ(app->attract.demo.game.board, demoBoard);
    EXPECT_TRUE(HasColour(DemoTitleArea(AttractItem::GameplayDemo), TextColour::Red));  // "Kobble Gameplay Demo"
}

TEST_F(AttractTest, APointerMoveOrPressOnTheMenuPostponesTheDemoByAFullThirtySeconds) {
    for (const Event::Kind kind : {Event::Kind::MouseMove, Event::Kind::RightDown, Event::Kind::LeftUp}) {
        SCOPED_TRACE(static_cast<int>(kind));
        SetUp();
        StartToMenu();
        const std::uint64_t touched = platform->now + 20000;
        platform->PushAt(touched, Event{kind, kNoButton, {}, 0});
        StepUntil([&] { return InDemo(); });
        EXPECT_EQ(platform->now, touched + kIdleMs);
    }
}

// A key press is the player's too: it restarts the wait as a pointer move does, whatever the key does.
TEST_F(AttractTest, AKeyPressOnTheMenuPostponesTheDemoByAFullThirtySeconds) {
    const struct {
        const char* name;
        Event event;
    } cases[] = {
        {"Escape, which does nothing here", testing::KeyEvent(Key::Escape)},
        {"a letter", testing::KeyEvent(Key::Letter, 'Q')},
        {"Ctrl+S", testing::KeyEvent(Key::Letter, 'S', true)},
        {"a typed character", testing::CharEvent('q')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        StartToMenu();
        const std::uint64_t pressed = platform->now + 20000;
        platform->PushAt(pressed, c.event);
        StepUntil([&] { return InDemo(); });
        EXPECT_EQ(platform->now, pressed + kIdleMs);
    }
}

// Time spent in a message box is not idle: the 30 s start again when the box is answered, so a box
// left open for longer does not start a demo the moment it closes.
TEST_F(AttractTest, TimeInAMessageBoxDoesNotCountAsIdle) {
    const struct {
        const char* name;
        Event key;
    } cases[] = {
        {"the version box", testing::KeyEvent(Key::Letter, 'V', true)},
        {"the help box", testing::KeyEvent(Key::F1)},
        {"the question before clearing the scores", testing::KeyEvent(Key::Letter, 'C', true)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        StartToMenu();
        platform->boxMs = 45000;
        platform->replies.push_back(TestPlatform::Reply::No);
        const std::uint64_t opened = platform->now + 10000;
        platform->PushAt(opened, c.key);
        StepUntil([&] { return platform->now >= opened + 45000; });
        EXPECT_TRUE(OnMenu()) << "no demo as the box closes";
        StepUntil([&] { return InDemo(); });
        EXPECT_EQ(platform->now, opened + 45000 + kIdleMs);
    }
}

TEST_F(AttractTest, WithTheDemoOptionOffTheMenuStaysThoughItsTimerKeepsRunning) {
    StartToMenu();
    app->settings.options.demoModeEnabled = false;
    const std::uint64_t shown = platform->now;
    while (platform->now < shown + 5 * kIdleMs) Step();
    EXPECT_TRUE(OnMenu());
    EXPECT_EQ(app->attract.item, AttractItem::None);
    EXPECT_TRUE(app->timers.IsRunning(AttractTimer));
}

TEST_F(AttractTest, TheCycleRunsTheFiveItemsInTurnFromTheMenuSilentlyAndStartsAgain) {
    StartToMenu();
    ASSERT_TRUE(app->settings.options.soundOn);
    std::vector<int> started;
    std::vector<ScreenState> shownAs;
    while (started.size() < 6) {
        const AttractItem before = app->attract.item;
        const ScreenState from = app->screen;
        Step();
        if (app->attract.item == before) continue;
        EXPECT_EQ(from, ScreenState::MainMenu)
            << "item " << static_cast<int>(app->attract.item) << " did not start from the menu";
        started.push_back(static_cast<int>(app->attract.item));
        shownAs.push_back(app->screen);  // the credits run within the step and end on the menu
    }
    EXPECT_EQ(started, (std::vector<int>{1, 2, 3, 4, 5, 1}));
    EXPECT_EQ(shownAs, (std::vector<ScreenState>{ScreenState::Demo, ScreenState::Demo, ScreenState::Demo,
                                                  ScreenState::Demo, ScreenState::MainMenu, ScreenState::Demo}));
    EXPECT_TRUE(platform->sounds.empty());
}

TEST_F(AttractTest, TheCycleResumesWhereItStoppedAfterAGame) {
    StartToMenu();
    StepUntil([&] { return InDemo(); });
    Press(Key::Escape);
    Click(testing::kPracticeModeButton);
    Click(CellCentre({1, 10}));
    Press(Key::Escape);  // the game is abandoned
    ASSERT_TRUE(OnMenu());
    StepUntil([&] { return InDemo(); });
    EXPECT_EQ(app->attract.item, AttractItem::LevelModeDemo);
}

TEST_F(AttractTest, EachDemoEndsAtItsLastTickOnTheMenu) {
    StartToMenu();
    for (AttractItem item : {AttractItem::GameplayDemo, AttractItem::LevelModeDemo, AttractItem::VersusModeDemo}) {
        SCOPED_TRACE(static_cast<int>(item));
        const std::uint64_t idleFrom = platform->now;
        EXPECT_EQ(RunDemo(item) + 1, DemoEndTick(item));
        // Glides and animations make some steps longer than 250 ms: the demo runs late, never skips.
        EXPECT_GT(platform->now - idleFrom - kIdleMs, static_cast<std::uint64_t>(DemoEndTick(item)) * 250);
        EXPECT_TRUE(OnMenu());
        EXPECT_EQ(app->attract.demoTick, 0);
        EXPECT_FALSE(app->timers.IsRunning(DemoStepTimer));
        EXPECT_TRUE(app->timers.IsRunning(AttractTimer));
        EXPECT_TRUE(IsBoardEmpty(app->attract.demo.game.board)) << "the demo left its board behind";
    }
    EXPECT_EQ(DemoEndTick(AttractItem::GameplayDemo), 217);
    EXPECT_EQ(DemoEndTick(AttractItem::LevelModeDemo), 133);
    EXPECT_EQ(DemoEndTick(AttractItem::VersusModeDemo), 233);
}

TEST_F(AttractTest, TheGameplayDemoClearsItsBoardAndShowsTheScoreOfItsMoves) {
    StartToMenu();
    int scoreShown = 0;
    bool cleared = false;
    bool panelShown = false;
    RunDemo(AttractItem::GameplayDemo, [&](int tick) {
        if (tick != 216) return;
        cleared = IsBoardEmpty(app->attract.demo.game.board);
        scoreShown = app->attract.demo.game.state.score;
        panelShown = HasColour(ScoreLine, TextColour::Orange);
    });
    EXPECT_TRUE(cleared);
    EXPECT_TRUE(panelShown);
    // What kobble-tool replay scores for the script's fourteen moves on demo board 1 (a Single among
    // them, so no doubling).
    EXPECT_EQ(scoreShown, 1137);
    EXPECT_EQ(app->attract.demo.game.state.score, 0);  // the demo's counters reset at its end
}

TEST_F(AttractTest, TheLevelDemoDoublesItsScoreWithItsLastMove) {
    StartToMenu();
    int beforeLast = 0;
    int afterLast = 0;
    RunDemo(AttractItem::LevelModeDemo, [&](int tick) {
        if (tick == 120) beforeLast = app->attract.demo.game.state.score;
        if (tick == 121) afterLast = app->attract.demo.game.state.score;
    });
    // What kobble-tool replay scores for the first eight moves; the ninth takes a pair and empties the
    // last two columns: ComboValue(2) = 4, ColumnBonus(2) = 75, and the whole score doubles.
    EXPECT_EQ(beforeLast, 1982);
    EXPECT_EQ(afterLast, 2 * (1982 + 4 + 75));
}

TEST_F(AttractTest, TheVersusDemoShowsTheSeatsCursorsLeavesPiecesAndRestoresTheArrow) {
    StartToMenu();
    bool piecesLeft = false;
    std::vector<CursorId> cursorAt;
    RunDemo(AttractItem::VersusModeDemo, [&](int tick) {
        if (tick == 78 || tick == 96 || tick == 114 || tick == 132 || tick == 174) cursorAt.push_back(app->currentCursor);
        if (tick == 232) piecesLeft = !IsBoardEmpty(app->attract.demo.game.board);
    });
    EXPECT_FALSE(HasColour(ScoreLine, TextColour::Orange)) << "the Versus demo shows no score";
    EXPECT_EQ(cursorAt, (std::vector<CursorId>{Cursors::Seats[0], Cursors::Seats[1], Cursors::Seats[2], Cursors::Seats[3],
                                          Cursors::Seats[2]}));
    EXPECT_TRUE(piecesLeft);
    EXPECT_EQ(app->currentCursor, Cursors::Arrow);
    EXPECT_EQ(platform->cursors.back(), Cursors::Arrow);
}

TEST_F(AttractTest, CaptionsComeAndGoAtTheirTicksAndTheEscapeLineBlinks) {
    struct Case {
        AttractItem item;
        int on;
        int off;
        Colour colour;
    };
    const Case cases[] = {
        {AttractItem::GameplayDemo, 23, 53, Colour::Green},
        {AttractItem::LevelModeDemo, 107, 129, Colour::Orange},
        {AttractItem::VersusModeDemo, 113, 129, Colour::Purple},
    };
    StartToMenu();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.item));
        std::vector<bool> shown;
        std::vector<bool> escapeLine;
        RunDemo(c.item, [&](int tick) {
            if (tick == c.on - 1 || tick == c.on || tick == c.off - 1 || tick == c.off)
                shown.push_back(HasColour(kCaptionAboveThePanel, CaptionRgb(c.colour)));
            if (tick <= 8) escapeLine.push_back(HasColour(EscapeLineArea, TextColour::Red));
        });
        EXPECT_EQ(shown, (std::vector<bool>{false, true, true, false}));
        // Drawn at the start of each step before the count: off on steps 1 and 5, on in between.
        EXPECT_EQ(escapeLine, (std::vector<bool>{false, true, true, true, false, true, true, true}));
    }
}

TEST_F(AttractTest, EscapeEndsADemoAtOnceAndTheNextItemFollowsIt) {
    StartToMenu();
    StartItemFromMenu(AttractItem::VersusModeDemo);
    StepUntil([&] { return app->attract.demoTick == 80; });  // seat 1's cursor is the window's
    Press(Key::Escape);
    EXPECT_TRUE(OnMenu());
    EXPECT_TRUE(IsBoardEmpty(app->attract.demo.game.board));
    EXPECT_EQ(app->attract.demoTick, 0);
    EXPECT_EQ(app->currentCursor, Cursors::Arrow);
    EXPECT_FALSE(app->timers.IsRunning(DemoStepTimer));
    EXPECT_EQ(app->timers.running.at(AttractTimer).due, platform->now + kIdleMs);
    StepUntil([&] { return app->attract.item == AttractItem::TopScores; });
    EXPECT_TRUE(InDemo());
}

TEST_F(AttractTest, ClicksDuringADemoOrTheTopScoresDoNothing) {
    StartToMenu();
    StartItemFromMenu(AttractItem::GameplayDemo);
    StepUntil([&] { return app->attract.demoTick == 5; });
    const Board board = app->attract.demo.game.board;
    Click(CellCentre({1, 10}));
    Click(testing::kPracticeModeButton);
    EXPECT_TRUE(InDemo());
    EXPECT_EQ(app->attract.demo.game.board, board);
    EXPECT_TRUE(app->timers.IsRunning(DemoStepTimer));
    EXPECT_FALSE(app->timers.IsRunning(AttractTimer));

    Press(Key::Escape);
    StartItemFromMenu(AttractItem::TopScores);
    const std::uint64_t returnAt = app->timers.running.at(AttractTopScoresTimer).due;
    Click(testing::kPracticeModeButton);
    EXPECT_TRUE(InDemo());
    StepUntil([&] { return OnMenu(); });
    EXPECT_EQ(platform->now, returnAt);
}

TEST_F(AttractTest, TheTopScoresItemShowsTheTablesForThirtySecondsBlinkingOnlyABestScore) {
    struct Case {
        const char* what;
        int bestPracticeScore;
        bool blinks;
    };
    for (const Case& c : {Case{"empty tables", 0, false}, Case{"a best Practice score", 4000, true}}) {
        SCOPED_TRACE(c.what);
        SetUp();
        StartToMenu();
        app->scores.practiceScores.entries[0] = {"Ann", c.bestPracticeScore, 0};
        StartItemFromMenu(AttractItem::TopScores);
        const std::uint64_t shown = app->timers.running.at(AttractTopScoresTimer).due - kIdleMs;
        EXPECT_TRUE(InDemo());
        EXPECT_EQ(app->timers.IsRunning(TopScoresBlinkTimer), c.blinks);
        const BestEntryForm first = app->views.topScoresBlinkPhase;
        Step();  // a second later
        EXPECT_EQ(app->views.topScoresBlinkPhase != first, c.blinks);
        StepUntil([&] { return OnMenu(); });
        EXPECT_EQ(platform->now, shown + kIdleMs);
        EXPECT_FALSE(app->timers.IsRunning(TopScoresBlinkTimer));
        EXPECT_TRUE(platform->sounds.empty());
    }
}

TEST_F(AttractTest, ARepaintDuringTheAttractModeEndsItAndNothingOfItComesBackLater) {
    StartToMenu();
    for (AttractItem item : {AttractItem::VersusModeDemo, AttractItem::TopScores}) {
        SCOPED_TRACE(static_cast<int>(item));
        StartItemFromMenu(item);
        Step();
        Step();
        Repaint();
        EXPECT_TRUE(OnMenu());
        EXPECT_EQ(app->currentCursor, Cursors::Arrow);
        EXPECT_FALSE(app->timers.IsRunning(DemoStepTimer));
        EXPECT_FALSE(app->timers.IsRunning(AttractTopScoresTimer));
    }
}

// ---- the credits ----

class CreditsTest : public AttractTest {
protected:
    // The whole show's length on the virtual clock, from the spiral's click to the menu.
    std::uint64_t RunFromSpiral(CreditsAnimation form) {
        StartToMenu();
        app->settings.options.creditsAnimation = form;
        const std::uint64_t clicked = platform->now;
        Click(kCreditsSpiral);
        return platform->now - clicked;
    }
};

TEST_F(CreditsTest, TheStillShowHoldsEachCardAndEndsOnTheMenu) {
    EXPECT_EQ(RunFromSpiral(CreditsAnimation::Still), 13 * 1500u + 2500u);
    EXPECT_TRUE(OnMenu());
    EXPECT_TRUE(platform->sounds.empty());
}

TEST_F(CreditsTest, TheAnimatedShowGrowsEachCardsPiecesThenHoldsIt) {
    std::uint64_t total = 0;
    for (const CreditCard& card : CreditCards()) total += card.growSteps * card.growPauseMs + card.animatedHoldMs;
    EXPECT_EQ(total, 30276u);  // 27 s of holds and about 3.3 s of growing
    EXPECT_EQ(RunFromSpiral(CreditsAnimation::Animating), total);
    EXPECT_TRUE(OnMenu());
}

TEST_F(CreditsTest, EscapeDuringTheThirdCardShowsTheMenuWhenItsHoldEnds) {
    StartToMenu();
    app->settings.options.creditsAnimation = CreditsAnimation::Still;
    const std::uint64_t clicked = platform->now;
    platform->PushAt(clicked + 3000 + 700, testing::KeyEvent(Key::Escape));
    Click(kCreditsSpiral);
    EXPECT_EQ(platform->now - clicked, 3 * 1500u);
    EXPECT_TRUE(OnMenu());
}

TEST_F(CreditsTest, EventsWaitingBeforeEscapeDelayItOneCardEach) {
    StartToMenu();
    app->settings.options.creditsAnimation = CreditsAnimation::Still;
    const std::uint64_t clicked = platform->now;
    platform->PushAt(clicked + 100, testing::MoveEvent({10, 10}));
    platform->PushAt(clicked + 200, testing::ClickEvent({10, 10}));
    platform->PushAt(clicked + 300, testing::KeyEvent(Key::Escape));
    Click(kCreditsSpiral);
    EXPECT_EQ(platform->now - clicked, 3 * 1500u);
    EXPECT_TRUE(OnMenu());
}

TEST_F(CreditsTest, TheCreditsOfTheCycleAreFollowedByTheGameplayDemo) {
    StartToMenu();
    app->settings.options.creditsAnimation = CreditsAnimation::Still;
    StartItemFromMenu(AttractItem::Credits);
    EXPECT_TRUE(OnMenu());
    StepUntil([&] { return InDemo(); });
    EXPECT_EQ(app->attract.item, AttractItem::GameplayDemo);
}

TEST_F(CreditsTest, EveryCardFitsItsAreasAndTheAnimatedTextsShowNoLetterO) {
    StartToMenu();
    Canvas& canvas = platform->WindowCanvas();
    for (const CreditCard& card : CreditCards()) {
        SCOPED_TRACE(card.names);
        const std::string animatedTitle = card.animatedTitle;
        const std::string animatedNames = AnimatedNames(card.names);
        EXPECT_EQ(animatedTitle.find_first_of("oO"), std::string::npos);
        EXPECT_EQ(animatedNames.find_first_of("oO"), std::string::npos);
        const int lines = static_cast<int>(std::count(animatedNames.begin(), animatedNames.end(), '\n')) + 1;
        EXPECT_LE(lines * canvas.MeasureText("o", DisplayFont48).y, CreditsNames.Height() + 2 * 48);
        for (const FontSpec* font : {&DisplayFont36, &DisplayFont48}) {
            EXPECT_LE(canvas.MeasureText(card.stillTitle, *font).x, CreditsRoleTitle.Width());
            EXPECT_LE(canvas.MeasureWrapped(animatedNames, 10000, *font).x, CreditsNames.Width());
        }
        // One piece for each o of the names, and each lies within the screen.
        const std::string names = card.names;
        const auto pieces = CreditCardPieces(canvas, card);
        const std::string stillTitle = card.stillTitle;
        const auto titleGaps = static_cast<std::size_t>(std::count(animatedTitle.begin(), animatedTitle.end(), ' ') -
                                                        std::count(stillTitle.begin(), stillTitle.end(), ' ')) /
                               2;
        EXPECT_EQ(pieces.size(), static_cast<std::size_t>(std::count(names.begin(), names.end(), 'o')) + titleGaps);
        for (const CreditPiece& piece : pieces) EXPECT_TRUE(ClientArea.Contains(piece.at));
    }
}

}  // namespace
}  // namespace kobble

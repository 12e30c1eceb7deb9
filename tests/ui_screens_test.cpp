// SPDX-License-Identifier: GPL-3.0-or-later
// The splash, the Level Summary, the Versus winner's flashing text, the high-score entry screen and its echo.
#include <gtest/gtest.h>

#include "app/core/Animations.h"
#include "app/core/GameFlow.h"
#include "app/core/ScreenTable.h"
#include "app/screens/level/LevelScreen.h"
#include "rules/Levels.h"
#include "tests/support/ScratchDir.h"
#include "ui/Catalogue.h"
#include "ui/GameScreens.h"
#include "ui/Layout.h"
#include "ui/Screen.h"
#include "ui/TextColours.h"
#include "ui_test_support.h"

namespace kobble {
namespace {

using testing::AllBlack;
using testing::AnyLit;
using testing::FirstDifference;

// Adds a view of the sounds played to the shared screen fixture. The platform's list keeps
// growing, so a test that checks several cases clears it before each one.
class ScreensTest : public testing::GameScreenTest {
protected:
    // Keeps the order of play, so comparing the result checks which files were played, how many
    // and in what order.
    std::vector<std::string> SoundFiles() const {
        std::vector<std::string> files;
        for (const auto& s : platform->sounds) files.push_back(s.file);
        return files;
    }
};

// ---- The splash ----

// Its opaque picture covers the whole window, so whatever the window showed needs no clearing first:
// the same pixels as clearing, then drawing. Without its picture the window is cleared.
TEST_F(ScreensTest, SplashCoversTheWindowAndAMissingOneLeavesItBlack) {
    // A loud colour stands for old window contents; a pixel the splash failed to cover would keep
    // it and differ from the reference.
    Screen().FillRect(ClientArea, Rgb{200, 40, 0});
    DrawSplash(Screen());
    EraseCanvas(*reference);
    reference->StretchBitmap(Pictures::Splash, ClientArea, FullBitmapPart);
    EXPECT_EQ(FirstDifference(Screen(), *reference, ClientArea), "");

    test::ScratchDir resources;  // the eraser's picture only
    // The copied file keeps its place under the art folder for the current scale, so the second
    // canvas finds the eraser there but no splash picture.
    const std::filesystem::path art = std::filesystem::path("art") / ("s" + std::to_string(Scale()));
    const std::string eraser = "icon_" + std::to_string(Pictures::BlackSquare.number) + ".png";
    std::filesystem::create_directories(resources.path() / art);
    std::filesystem::copy_file(std::filesystem::path(KOBBLE_TEST_RESOURCES) / art / eraser, resources.path() / art / eraser);
    Canvas without(Scale(), resources.path());
    without.FillRect(ClientArea, Rgb{200, 40, 0});
    // With no picture to cover the orange fill, the window can only turn black by being cleared.
    DrawSplash(without);
    EXPECT_TRUE(AllBlack(without, ClientArea));
}

// ---- Level Summary ----

TEST_F(ScreensTest, SummaryEntersItsStateAndRemembersWhetherItWasOpenedFromTheGame) {
    struct Case {
        Verdict verdict;
        bool fromGame;
        std::vector<std::string> sounds;
    };
    // The verdict alone sets the flag and the sound: FromGame marks the summary as opened from the
    // game, Qualified cheers, and Failed is silent.
    const Case cases[] = {
        {Verdict::FromGame, true, {}}, {Verdict::Qualified, false, {"cheers.wav"}}, {Verdict::Failed, false, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.verdict));
        platform->sounds.clear();
        // Put back for each case, because the previous one has already left the screen at
        // LevelSummary.
        app->screen = ScreenState::LevelGame;
        ShowLevelSummary(*app, c.verdict, "Well done!  Now off to the next level...");
        EXPECT_EQ(app->screen, ScreenState::LevelSummary);
        EXPECT_EQ(app->level.summaryFromGame, c.fromGame);
        EXPECT_EQ(SoundFiles(), c.sounds);
    }
    // Qualified is the verdict that cheers, so silence here is due to the option.
    app->settings.options.soundOn = false;
    platform->sounds.clear();
    ShowLevelSummary(*app, Verdict::Qualified, "x");
    EXPECT_TRUE(platform->sounds.empty());
}

TEST_F(ScreensTest, SummaryRowsColourMissedGoalsRedAndRecordsWhite) {
    GameState& s = app->level.game.state;
    s.goals = GoalsForLevel(1);
    s.stats.levelBiggestCombo = s.stats.overallBiggestCombo = 12;  // met, and a record of this level
    s.stats.levelSingles = 13;                                       // missed (12 allowed)
    s.stats.overallSingles = 20;
    ShowLevelSummary(*app, Verdict::Failed, "So close, yet so far.  Please try again!");
    const FontSpec rowFont{24, 8, 550, false};
    // The left column shows this level and the right one the overall figures. The overall 12 is
    // white because this level reached it, whereas the overall 20 stays blue because this level
    // had 13. That 13 is red for passing the limit of 12.
    reference->DrawText("12", {325, 140, 425, 165}, rowFont, TextColour::TextBlue, TextAlign::Center, TextColour::Black);
    reference->DrawText("12", {475, 140, 575, 165}, rowFont, TextColour::White, TextAlign::Center, TextColour::Black);
    reference->DrawText("13", {325, 172, 425, 197}, rowFont, TextColour::Red, TextAlign::Center, TextColour::Black);
    reference->DrawText("20", {475, 172, 575, 197}, rowFont, TextColour::TextBlue, TextAlign::Center, TextColour::Black);
    reference->DrawText("So close, yet so far.  Please try again!", {30, 300, 570, 340}, DisplayFont30, TextColour::Red,
                        TextAlign::Center, TextColour::Black);
    // Just these five rectangles are compared, since the reference does not hold the rest of the
    // summary.
    for (Rect r : {Rect{325, 140, 425, 165}, Rect{475, 140, 575, 165}, Rect{325, 172, 425, 197},
                   Rect{475, 172, 575, 197}, Rect{30, 300, 570, 340}}) {
        EXPECT_EQ(FirstDifference(Screen(), *reference, r), "") << r.left << "," << r.top;
    }
}

TEST_F(ScreensTest, ReturnToGameTurnsWhiteUnderThePointer) {
    ShowLevelSummary(*app, Verdict::FromGame);
    const Rect line{30, 300, 570, 340};
    reference->DrawText("Return to Game", line, DisplayFont36, TextColour::Orange, TextAlign::Center, TextColour::Black);
    EXPECT_EQ(FirstDifference(Screen(), *reference, line), "");
    // Redraws the line over the orange one without opening the summary again; the reference also
    // paints white over orange, so both build up the same pixels.
    DrawReturnToGame(Screen(), true);
    reference->DrawText("Return to Game", line, DisplayFont36, TextColour::White, TextAlign::Center, TextColour::Black);
    EXPECT_EQ(FirstDifference(Screen(), *reference, line), "");
}

// ---- the winner ----

TEST_F(ScreensTest, WinnerTextFlashesSevenTimesWithPausesAndEndsInItsColour) {
    struct Case {
        WinnerDecision decision;
        Rgb colour;
        std::vector<std::string> sounds;
    };
    // The colour follows the winning seat: blue for seat 2, orange for seat 1. A tie overrides it,
    // so the third case is white although it names seat 1, and its empty sound means nothing is
    // played.
    const Case cases[] = {
        {{false, kSeat2, " Computer 1 is the winner!!", SoundEffect::Boos}, {0, 0, 255}, {"boos.wav"}},
        {{false, kSeat1, " Player 1 is the winner!!", SoundEffect::Cheers}, {255, 128, 0}, {"cheers.wav"}},
        {{true, kSeat1, "The game ended in a tie!!", std::nullopt}, {255, 255, 255}, {}},
    };
    const Rect area{2, 175, 385, 225};
    for (const Case& c : cases) {
        platform->sounds.clear();
        platform->waits.clear();
        // Removes the previous case's text, which has a different shape and would otherwise show
        // around the new one.
        Screen().FillRect(area, {0, 0, 0});
        RunToEnd(ShowWinner(*app, c.decision));
        // Seven drawings have six pauses of 150 between them, with none after the last.
        EXPECT_EQ(platform->waits, std::vector<int>(6, 150)) << c.decision.text;
        EXPECT_EQ(SoundFiles(), c.sounds) << c.decision.text;
        reference->FillRect(area, {0, 0, 0});
        reference->DrawText(c.decision.text, area, DisplayFont36, c.colour, TextAlign::Center, TextColour::Black);
        // A single drawing must equal the result of all seven, so the black and coloured passes
        // have to cover the same pixels.
        EXPECT_EQ(FirstDifference(Screen(), *reference, area), "") << c.decision.text;
    }
}

// Counts the drawings by sampling the text's pixels at every pause.
TEST_F(ScreensTest, WinnerFlashAlternatesColourAndBlack) {
    std::vector<bool> lit;
    // Runs after each wait, when the latest drawing is still on screen, so a sample tells whether
    // that drawing was coloured (true) or black (false).
    platform->afterWait = [&] { lit.push_back(AnyLit(Screen(), {2, 175, 385, 225})); };
    RunToEnd(ShowWinner(*app, {true, kSeat1, "The game ended in a tie!!", std::nullopt}));
    // The hook refers to the local list, so it is removed before that list goes out of scope.
    platform->afterWait = nullptr;
    // Drawings 1, 3 and 5 are lit and 2, 4 and 6 black. The seventh has no pause after it and so
    // no sample, which is why the screen is checked directly below.
    EXPECT_EQ(lit, (std::vector<bool>{true, false, true, false, true, false})) << "one sample a pause";
    EXPECT_TRUE(AnyLit(Screen(), {2, 175, 385, 225})) << "the seventh drawing is in colour";
}

// ---- the table of screens ----

// The kind of game each screen plays decides how its moves score, which panel they redraw and which
// table a finished game enters; the other screens play none.
TEST_F(ScreensTest, EachGameScreenCarriesItsKindOfGame) {
    // Belonging to a game is not enough to carry a mode: LevelSummary is reached from LevelGame,
    // yet it has none.
    const std::pair<ScreenState, std::optional<GameMode>> cases[] = {
        {ScreenState::LevelGame, GameMode::Level},      {ScreenState::PracticeGame, GameMode::Practice},
        {ScreenState::VersusGame, GameMode::Versus},    {ScreenState::EmailGame, GameMode::Email},
        {ScreenState::MainMenu, std::nullopt},          {ScreenState::Demo, std::nullopt},
        {ScreenState::EmailTurnOver, std::nullopt},     {ScreenState::HighScoreNameEntry, std::nullopt},
        {ScreenState::LevelSummary, std::nullopt}};
    for (const auto& [screen, mode] : cases) EXPECT_EQ(ScreenAt(*app, screen).mode, mode) << static_cast<int>(screen);
}

// ---- high-score entry ----

TEST_F(ScreensTest, EntryScreenSetsThePurposeAndPlaysItsSound) {
    app->practice.game.state.score = 2500;
    app->practice.game.state.singlesCount = 0;
    // The last argument is the number of singles: 0 brings the "No Singles" line, which the
    // comparison below includes.
    OpenHighScoreEntry(*app, ScreenState::PracticeGame, 2500, 0);
    EXPECT_EQ(app->text.purpose, TextEntryPurpose::PracticeScore);
    EXPECT_EQ(SoundFiles(), std::vector<std::string>{"cheers.wav"});
    reference->DrawText("No Singles - Double Score Bonus!", {30, 185, 560, 220}, DisplayFont36, TextColour::Cyan,
                        TextAlign::Center, TextColour::Black);
    reference->DrawText("Practice Mode Rating:  Rookie", {60, 225, 560, 275}, DisplayFont36, TextColour::Orange,
                        TextAlign::Center, TextColour::Black);
    EXPECT_EQ(FirstDifference(Screen(), *reference, {30, 185, 560, 275}), "");

    // The second opening must be judged by its own sound, cheers2.wav for a Level score against
    // cheers.wav for Practice.
    platform->sounds.clear();
    app->level.game.state.stats.overallScore = 501;
    OpenHighScoreEntry(*app, ScreenState::LevelGame, 501, 3);
    EXPECT_EQ(app->text.purpose, TextEntryPurpose::LevelScore);
    EXPECT_EQ(SoundFiles(), std::vector<std::string>{"cheers2.wav"});
    // Wipes the Practice texts from the reference, as the new rating goes into the same rectangle
    // and is shorter.
    reference->FillRect({0, 0, ClientWidth, ClientHeight}, {0, 0, 0});
    reference->DrawText("Overall Rating:  Beginner", {60, 225, 560, 275}, DisplayFont36, TextColour::Orange,
                        TextAlign::Center, TextColour::Black);
    EXPECT_EQ(FirstDifference(Screen(), *reference, {60, 225, 560, 275}), "");
}

// Runs the entry screen's repaint without calling OpenHighScoreEntry first. It must clear the
// window, yet leave the purpose at None and stay silent.
TEST_F(ScreensTest, EntryScreenRepaintWithoutAnArmedScoreDrawsNothing) {
    platform->sounds.clear();
    // White makes the check meaningful: an untouched window would fail it.
    Screen().FillRect({0, 0, ClientWidth, ClientHeight}, {255, 255, 255});
    const ScreenEntry& entry = ScreenAt(*app, ScreenState::HighScoreNameEntry);  // its repaint
    // The advance step runs before the draw step, so the purpose and sound checks below cover
    // both.
    entry.advance(*app);
    entry.draw(*app);
    EXPECT_TRUE(AllBlack(Screen(), {0, 0, ClientWidth, ClientHeight}));
    EXPECT_EQ(app->text.purpose, TextEntryPurpose::None);
    EXPECT_TRUE(platform->sounds.empty());
}

TEST_F(ScreensTest, TypedTextEchoLeavesNothingOfALongerTextBehind) {
    const Rect echo{250, 281, 550, 330};
    // The longer text goes first, so "glet123" would remain to the right of "Wig" unless the echo
    // area is erased before each drawing.
    DrawTypedText(Screen(), "Wigglet123");
    DrawTypedText(Screen(), "Wig");
    reference->DrawText("Wig", echo, DisplayFont36, TextColour::TextBlue, TextAlign::Left, TextColour::Black);
    EXPECT_EQ(FirstDifference(Screen(), *reference, echo), "");
}

}  // namespace
}  // namespace kobble

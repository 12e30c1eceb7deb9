// SPDX-License-Identifier: GPL-3.0-or-later
// The Top Scores screen through the game's event loop: both tables with their ratings, the blink of
// the best entries, the buttons' hover, one mail a visit, the online page, Reset, and the redraw that
// Ctrl+C asks for.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "GameScreenFixture.h"
#include "app/core/ClearScoresQuestion.h"
#include "app/shell/Dispatch.h"
#include "app/screens/top_scores/TopScoresScreen.h"
#include "email/MailDelivery.h"
#include "email/MailSender.h"
#include "platform/AtomicFile.h"
#include "tests/support/ScopedEnv.h"
#include "ui/Layout.h"

namespace kobble {
namespace {

// Plays the game through simulated clicks, key presses, pointer moves and clock ticks, then reads
// back canvas pixels, app state, the scores file and what the test platform recorded: sounds,
// boxes, questions and opened pages. The fixture brings the game to the menu with two known score
// tables, in memory and on disk, and most tests then open the screen with a click. Drawn text is
// checked by where it ends, not by its letters. Answers to questions must be queued before the
// click or key that asks them. The title test at the end needs no game and draws on a bare canvas.
constexpr Point kTopScoresMenuButton{520, 258};
constexpr Point kSendScores{537, 73};
constexpr Point kOnlineScores{537, 148};
constexpr Point kResetScores{537, 223};
constexpr Point kMainMenu{537, 298};
// A point outside all four buttons, used to take the hover away.
constexpr Point kOffButtons{300, 330};
// ExpectText measures with this font, so it has to agree with the one the rows are drawn in, or
// the expected right edges shift.
constexpr FontSpec kRowFont{24, 8, 550, false};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kGrey{128, 128, 128};

// The right edge of everything drawn in the area (logical pixels), or the area's left when it is black.
int RightmostLit(const Canvas& canvas, Rect area) {
    int right = area.left;
    // Anything that is not pure black counts as lit, so the area must hold nothing but the text
    // under test. The result is exclusive: a lone lit pixel at x = 10 gives 11.
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if (canvas.LogicalPixel(x, y) != Rgb{}) right = std::max(right, x + 1);
    return right;
}

// The colour must match exactly, so blended pixels at the edges of letters do not count. That is
// why the tests ask for more than 0 or exactly 0 and not for a certain number.
int CountColour(const Canvas& canvas, Rect area, Rgb colour) {
    int n = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) n += canvas.LogicalPixel(x, y) == colour ? 1 : 0;
    return n;
}

// Copies the pixels row by row, so a snapshot keeps its content when the canvas is drawn over, and
// two snapshots of the same area are equal only if every pixel is.
std::vector<Rgb> AreaPixels(const Canvas& canvas, Rect area) {
    std::vector<Rgb> pixels;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) pixels.push_back(canvas.LogicalPixel(x, y));
    return pixels;
}

class TopScoresTest : public testing::FlowTest {
protected:
    void SetUp() override {
        // The tables are filled only after the start to the menu, so nothing that happens during
        // the start can replace them.
        FlowTest::SetUp();
        StartToMenu();
        // Ratings from both ends of the ladders; empty places at the end of the Practice table.
        const std::vector<std::pair<const char*, int>> level = {
            {"Ann", 91400}, {"Bob", 82385}, {"Cy", 50000}, {"Dee", 30000}, {"Eve", 12000},
            {"Fay", 8000},  {"Gus", 3000},  {"Hal", 1250}, {"Ida", 501},   {"Jo", 500}};
        // The loop below indexes both lists up to kScorePlaces without a check, so each needs at
        // least that many rows.
        const std::vector<std::pair<const char*, int>> practice = {
            {"Kim", 15001}, {"Lou", 13500}, {"Max", 9000}, {"Ned", 6000}, {"Oz", 4000},
            {"Pat", 2000},  {"Quin", 900},  {"Ray", 451},  {"NONE", 0},  {"NONE", 0}};
        for (std::size_t i = 0; i < kScorePlaces; ++i) {
            // The third value runs from 1 to 10 in the level table, while the practice rows all
            // carry 0.
            app->scores.levelScores.entries[i] = {level[i].first, level[i].second, static_cast<int>(i) + 1};
            app->scores.practiceScores.entries[i] = {practice[i].first, practice[i].second, 0};
        }
        // The file starts out equal to the tables in memory, which lets the Reset tests tell
        // whether the disk was touched.
        ASSERT_TRUE(saveScores(app->scores, ScoresFile()).ok());
    }

    std::filesystem::path ScoresFile() const { return app->config.dataDirectory / kScoresFileName; }

    // Works only from the main menu, so a test that opens the screen twice has to leave it in
    // between. The ASSERT ends just this helper when it fails; the calling test runs on.
    void OpenScreen() {
        Click(kTopScoresMenuButton);
        ASSERT_EQ(app->screen, ScreenState::TopScores);
    }

    // The next timer tick on the virtual clock.
    void NextTick() {
        // Handles a single event. With no input waiting that is the blink timer's, and the virtual
        // clock moves on to it without any real waiting.
        HandleNextEvent(*app);
        Settle();
    }

    // Text drawn left-aligned in the area ends where its width says (within the face's side bearing).
    void ExpectText(Rect area, const std::string& text, const FontSpec& font) {
        // With area.left at 40 and a measured width of 120 the edge is expected at 160, and 157 to
        // 163 pass. Remains of a longer text drawn earlier would push the edge to the right and
        // fail.
        const int expected = area.left + platform->WindowCanvas().MeasureText(text, font).x;
        EXPECT_NEAR(RightmostLit(platform->WindowCanvas(), area), expected, 3) << text;
    }

    // A sendmail stand-in that keeps each message it is given as a file in the folder `mails`.
    void RecordMailsIn(const std::filesystem::path& mails) {
        std::filesystem::create_directories(mails);
        app->site.transport.kind = MailTransportKind::Sendmail;
        // The argument after the script becomes $0 in sh -c, which is how the folder reaches
        // mktemp without being pasted into the script. mktemp picks a fresh name for each run, so
        // two mails make two files and can be counted.
        app->site.transport.sendmailCommand = {"/bin/sh", "-c", "cat > \"$(mktemp \"$0/mail-XXXXXX\")\"",
                                               mails.string()};
    }
    // Directory order is unspecified, so callers use the number of mails, or the first one when
    // there is just one. The folder must exist, which RecordMailsIn sees to.
    static std::vector<std::string> Mails(const std::filesystem::path& mails) {
        std::vector<std::string> found;
        for (const auto& e : std::filesystem::directory_iterator(mails)) found.push_back(*ReadWholeFile(e.path()));
        return found;
    }
};

// The two tables have different rating ladders: 15001 already makes a Cheater in Practice, while
// 82385 is still Zaffro in Level. Ida's 501 and Jo's 500 lie on either side of one step, Beginner
// above and Puzzled below. The best entries open in their rating form, without the name.
TEST_F(TopScoresTest, RowsShowScoreNameAndRatingAndEmptyPlacesOnlyTheScore) {
    OpenScreen();
    ExpectText(LevelBestEntry, "#1: 91400 Cheater", DisplayFont30);
    ExpectText(PracticeBestEntry, "#1: 15001 Cheater", DisplayFont30);
    ExpectText(LevelScoresRow(2), "#2: 82385 Bob (Zaffro)", kRowFont);
    ExpectText(LevelScoresRow(9), "#9: 501 Ida (Beginner)", kRowFont);
    ExpectText(LevelScoresRow(10), "#10: 500 Jo (Puzzled)", kRowFont);
    ExpectText(PracticeScoresRow(2), "#2: 13500 Lou (Kobble Master)", kRowFont);
    ExpectText(PracticeScoresRow(8), "#8: 451 Ray (Beginner)", kRowFont);
    ExpectText(PracticeScoresRow(9), "#9: 0", kRowFont);
    ExpectText(PracticeScoresRow(10), "#10: 0", kRowFont);
    // The headings are told apart by colour: pure red over the level table, pure blue over the
    // practice one.
    EXPECT_GT(CountColour(platform->WindowCanvas(), LevelScoresHeading, {255, 0, 0}), 0);
    EXPECT_GT(CountColour(platform->WindowCanvas(), PracticeScoresHeading, {0, 0, 255}), 0);
}

TEST_F(TopScoresTest, BestEntriesBlinkEverySecondOnlyWhereTheBestScoreIsNotZero) {
    // Emptied before the screen opens, so only the level table has a best score to blink. The
    // practice entry then serves as the one that must stay still.
    app->scores.practiceScores = EmptyScoreTable();
    OpenScreen();
    ASSERT_TRUE(app->timers.IsRunning(TopScoresBlinkTimer));
    const auto ratingForm = AreaPixels(platform->WindowCanvas(), LevelBestEntry);
    const auto practiceRow = AreaPixels(platform->WindowCanvas(), PracticeBestEntry);
    ExpectText(PracticeBestEntry, "#1: 0", DisplayFont30);

    // Read once the screen has settled, when the clock has already moved on through the title's
    // growth. The first tick therefore comes less than a full second later: after a growth of 300
    // ms, say, 700 ms remain.
    const std::uint64_t drawnAt = platform->now;
    NextTick();
    const std::uint64_t firstTick = platform->now;
    ExpectText(LevelBestEntry, "#1: 91400 Ann", DisplayFont30);
    EXPECT_EQ(app->views.topScoresBlinkPhase, BestEntryForm::Name);
    NextTick();
    // The second tick brings back the rating form pixel for pixel, so nothing of the name is left
    // behind. The practice row, with its score of 0, has not changed over both ticks.
    EXPECT_EQ(AreaPixels(platform->WindowCanvas(), LevelBestEntry), ratingForm);
    EXPECT_EQ(AreaPixels(platform->WindowCanvas(), PracticeBestEntry), practiceRow);
    EXPECT_EQ(platform->now - firstTick, 1000u);
    // The blink started with the drawing, before the title's pieces grew.
    EXPECT_LT(firstTick - drawnAt, 1000u);

    // Both best scores 0: nothing blinks.
    platform->replies.push_back(TestPlatform::Reply::Yes);
    // The level table still had a best score until this click. The Yes queued above empties it,
    // and with nothing left to blink the timer has to stop.
    Click(kResetScores);
    EXPECT_FALSE(app->timers.IsRunning(TopScoresBlinkTimer));
}

TEST_F(TopScoresTest, EntryCheersOrBoosUnlessSoundIsOff) {
    struct Case {
        const char* name;
        bool soundOn;
        bool emptyTables;
        std::vector<std::string> sounds;
    };
    // The order matters, because nothing refills the tables between passes. The case that needs a
    // best score runs before the one that empties them, and with the sound off the tables make no
    // difference.
    const Case cases[] = {
        {"a best score", true, false, {Sounds::File(SoundEffect::Cheers)}},
        {"empty tables", true, true, {Sounds::File(SoundEffect::Boos)}},
        {"sound off", false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Leaves the screen opened by the pass before, since OpenScreen needs the menu.
        Press(Key::Escape);
        app->settings.options.soundOn = c.soundOn;
        if (c.emptyTables) app->scores = {EmptyScoreTable(), EmptyScoreTable()};
        // Drops what was played before the screen opens, so the list compared below holds the
        // entry's sounds alone.
        platform->sounds.clear();
        OpenScreen();
        std::vector<std::string> played;
        for (const auto& s : platform->sounds) played.push_back(s.file);
        EXPECT_EQ(played, c.sounds);
    }
}

TEST_F(TopScoresTest, HoverLightsTheButtonUnderThePointerOncePerChange) {
    OpenScreen();
    const Point buttons[] = {kSendScores, kOnlineScores, kResetScores, kMainMenu};
    for (std::size_t lit = 0; lit < 4; ++lit) {
        MoveTo(buttons[lit]);
        // Checks all four captions after every move, so the button just left must have lost its
        // white as well as the new one gained it.
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(CountColour(platform->WindowCanvas(), TopScoresButtonCaptions[i], kWhite) > 0, i == lit) << lit << i;
    }
    // Another move over the same button draws nothing: a mark in its caption stays.
    platform->WindowCanvas().FillRect(TopScoresButtonCaptions[3], {});
    MoveTo({kMainMenu.x + 5, kMainMenu.y + 5});
    // The caption was painted black above. Had the second move drawn it again, lit pixels would
    // put the right edge beyond the area's left.
    EXPECT_EQ(RightmostLit(platform->WindowCanvas(), TopScoresButtonCaptions[3]), TopScoresButtonCaptions[3].left);
    MoveTo(kOffButtons);
    EXPECT_EQ(app->views.topScoresHover, ScoresButton::None);
    for (const Rect& caption : TopScoresButtonCaptions) EXPECT_EQ(CountColour(platform->WindowCanvas(), caption, kWhite), 0);
}

TEST_F(TopScoresTest, SendInScoresMailsOnceAVisitAndTurnsGrey) {
    const auto mails = dir / "mails";
    // Must come before the click, which sends through whatever transport the site settings name at
    // that time.
    RecordMailsIn(mails);
    app->site.scoreMailbox = "collector@example.org";
    OpenScreen();
    Click(kSendScores);
    ASSERT_EQ(Mails(mails).size(), 1u);
    const std::string mail = Mails(mails).front();
    EXPECT_NE(mail.find("To: collector@example.org"), std::string::npos);
    EXPECT_NE(mail.find("Subject: ZORTA Kobble High Scores"), std::string::npos);
    EXPECT_NE(mail.find("scores.qel"), std::string::npos);
    // Comparing the whole list also proves that there was one box and no second one.
    EXPECT_EQ(platform->messages,
              (std::vector<TestPlatform::Message>{
                  {"Your scores have been successfully submitted for posting online!", "ZORTA Kobble High Scores"}}));
    // Grey, even under the pointer, and deaf to clicks for the rest of the visit.
    EXPECT_GT(CountColour(platform->WindowCanvas(), TopScoresButtonCaptions[0], kGrey), 0);
    EXPECT_EQ(CountColour(platform->WindowCanvas(), TopScoresButtonCaptions[0], kWhite), 0);
    // One click before and one after a repaint: drawing the screen again must not bring the button
    // back to life within the visit.
    Click(kSendScores);
    Repaint();
    Click(kSendScores);
    EXPECT_EQ(Mails(mails).size(), 1u);
    EXPECT_EQ(platform->messages.size(), 1u);
    EXPECT_GT(CountColour(platform->WindowCanvas(), TopScoresButtonCaptions[0], kGrey), 0);

    // Going through the menu starts a new visit, so the button is no longer grey and a second mail
    // goes out. The folder keeps the first one, hence 2.
    Click(kMainMenu);
    OpenScreen();
    EXPECT_EQ(CountColour(platform->WindowCanvas(), TopScoresButtonCaptions[0], kGrey), 0);
    Click(kSendScores);
    EXPECT_EQ(Mails(mails).size(), 2u);
}

TEST_F(TopScoresTest, AFailedMailShowsTheSendersErrorAndStaysGrey) {
    app->site.scoreMailbox = "collector@example.org";
    app->site.transport.kind = MailTransportKind::Sendmail;
    // The script reads the whole mail before it exits, so the sender can finish writing and the
    // exit status decides the outcome. Status 69 has to come out as kMailNetworkFailure in the
    // box.
    app->site.transport.sendmailCommand = {"/bin/sh", "-c", "cat > /dev/null; exit 69"};
    OpenScreen();
    Click(kSendScores);
    ASSERT_EQ(platform->messages.size(), 1u);
    EXPECT_EQ(platform->messages[0].text,
              MailErrorMessage("Your scores could not be submitted online.  Error Code ", {kMailNetworkFailure},
                               app->site.supportSite));
    EXPECT_EQ(platform->messages[0].title, "ZORTA Kobble High Scores");
    // A failed attempt uses up the visit just as a successful one does: a second click neither
    // sends nor shows another box.
    Click(kSendScores);
    EXPECT_EQ(platform->messages.size(), 1u);
    EXPECT_GT(CountColour(platform->WindowCanvas(), TopScoresButtonCaptions[0], kGrey), 0);
}

// The built-in placeholder mailbox: nothing is mailed, and the box says score posting is not set up.
TEST_F(TopScoresTest, PlaceholderScoreMailboxSaysScorePostingIsNotSetUp) {
    const auto mails = dir / "mails";
    // The transport would work if it were used, so an empty folder shows that the mailbox alone
    // stopped the mail.
    RecordMailsIn(mails);
    // The test relies on the default setting. If the fixture ever set a mailbox, this would fail
    // here and not further down for a less obvious reason.
    ASSERT_EQ(app->site.scoreMailbox, kPlaceholderScoreMailbox);
    OpenScreen();
    Click(kSendScores);
    EXPECT_TRUE(Mails(mails).empty());
    EXPECT_EQ(platform->messages,
              (std::vector<TestPlatform::Message>{{kScorePostingNotSetUp, "ZORTA Kobble High Scores"}}));
    EXPECT_GT(CountColour(platform->WindowCanvas(), TopScoresButtonCaptions[0], kGrey), 0);
}

// The desktop's mail program through xdg-email (here a stand-in first on PATH): the game waits for
// its answer and reports only a mail that was handed over.
TEST_F(TopScoresTest, ComposeReportsWhatXdgEmailAnswered) {
    const std::filesystem::path bin = dir / "bin";
    std::filesystem::create_directories(bin);
    const test::ScopedEnv path("PATH", bin.string() + ":/usr/bin:/bin");
    const std::string failure = "Your scores could not be submitted online.  Error Code 2: General Email Failure.\n\n"
                                "Make sure your mail program is set as the Default Mail Program for your desktop.";
    // Added when nothing could take the mail, that is for exit 3 with its "no method available"
    // line and for a missing xdg-email. With exit 4 a mail program was there and failed, so this
    // part is left out.
    const std::string setUpAdvice = "\n\nNo mail program could take the mail. Set up a mail program as your "
                                    "desktop's default for e-mail, or install msmtp as the sendmail command.";
    const std::string support = "\n\nGo to " + app->site.supportSite + " for instructions to resolve this problem.\n";
    const struct {
        const char* what;
        const char* script;  // nothing: no xdg-email at all
        std::string shown;
    } cases[] = {
        {"handed over", "exit 0", "Your scores have been successfully submitted for posting online!"},
        {"no mail program", "echo \"xdg-email: no method available for opening '$1'\" >&2; exit 3",
         failure + setUpAdvice + support},
        {"the mail program failed", "exit 4", failure + support},
        {"no xdg-email", nullptr, failure + setUpAdvice + support},
    };
    app->site.transport.kind = MailTransportKind::Compose;
    app->site.scoreMailbox = "collector@kobble.test";
    for (const auto& c : cases) {
        // Clears what the case before left. An old script would answer in the case that wants
        // none, and an old handed-over file could satisfy the argument checks below. Removing a
        // file that does not exist is no error.
        std::filesystem::remove(bin / "xdg-email");
        std::filesystem::remove(dir / "handed-over");
        if (c.script != nullptr) {
            // The script writes its arguments to handed-over, one a line, and then runs the case's
            // own ending. The stream is a temporary, so the file is flushed and closed at the end
            // of this statement, before anything tries to run it.
            std::ofstream(bin / "xdg-email") << "#!/bin/sh\nprintf '%s\\n' \"$@\" > " << (dir / "handed-over").string()
                                             << "\n" << c.script << "\n";
            // A newly written file has no execute permission, and without it the script could not
            // be started.
            std::filesystem::permissions(bin / "xdg-email", std::filesystem::perms::owner_all);
        }
        platform->messages.clear();
        OpenScreen();
        Click(kSendScores);
        ASSERT_EQ(platform->messages.size(), 1u) << c.what;
        EXPECT_EQ(platform->messages[0].text, c.shown) << c.what;
        EXPECT_EQ(platform->messages[0].title, "ZORTA Kobble High Scores") << c.what;
        if (c.script != nullptr) {
            // If the script never ran there is no file; the empty text then makes the searches
            // below fail with the case's name.
            const std::string args = ReadWholeFile(dir / "handed-over").value_or("");
            // The leading line break pins mailto: to the start of an argument that is not the
            // first. Spaces in the subject must arrive as %20.
            EXPECT_NE(args.find("\nmailto:collector@kobble.test?subject=ZORTA%20Kobble%20High%20Scores&body="),
                      std::string::npos)
                << c.what << ": " << args;
            EXPECT_NE(args.find("/mail-attachments/"), std::string::npos) << c.what;
        }
        // The button is spent after one attempt, so the next case needs a new visit.
        Click(kMainMenu);
    }
}

TEST_F(TopScoresTest, OnlineScoresOpensTheConfiguredPageAndComesBackWhenNoBrowserStarts) {
    app->site.onlineScoresPage = "https://scores.example.org/scores/top_scores.htm";
    OpenScreen();
    Click(kOnlineScores);
    EXPECT_EQ(platform->urls, std::vector<std::string>{app->site.onlineScoresPage});
    // The window is minimized for the browser and stays so when the page opens: no restore, no
    // box.
    EXPECT_EQ(platform->minimizes, 1);
    EXPECT_EQ(platform->restores, 0);
    EXPECT_TRUE(platform->messages.empty());

    // The counters run on from the first click. The failed attempt minimizes again, which makes 2,
    // and then restores once, so the player sees the box that names the page's address.
    platform->openUrlSucceeds = false;
    Click(kOnlineScores);
    EXPECT_EQ(platform->minimizes, 2);
    EXPECT_EQ(platform->restores, 1);
    ASSERT_EQ(platform->messages.size(), 1u);
    EXPECT_NE(platform->messages[0].text.find(app->site.onlineScoresPage), std::string::npos);
    EXPECT_EQ(platform->messages[0].title, "ZORTA Kobble High Scores");
    EXPECT_EQ(app->screen, ScreenState::TopScores);
}

TEST_F(TopScoresTest, ResetEmptiesBothTablesAndTheFileAndRedraws) {
    OpenScreen();
    // Opening the screen has already played its sound; cleared here, so the single sound expected
    // at the end is the one from the redraw after Reset.
    platform->sounds.clear();
    platform->replies.push_back(TestPlatform::Reply::Yes);
    Click(kResetScores);
    ASSERT_EQ(platform->questions.size(), 1u);
    EXPECT_EQ(platform->questions[0].text, kClearScoresQuestion);
    const ScoreTables empty{EmptyScoreTable(), EmptyScoreTable()};
    EXPECT_EQ(app->scores, empty);
    // Decodes the bytes on disk and does not rely on app->scores, so it fails if only the tables
    // in memory were emptied.
    const Result<DecodedScoresFile> onDisk = DecodeScoresFile(*ReadWholeFile(ScoresFile()));
    ASSERT_TRUE(onDisk.ok()) << onDisk.reason();
    EXPECT_EQ(onDisk.value().tables, empty);
    ExpectText(LevelScoresRow(2), "#2: 0", kRowFont);
    ExpectText(PracticeBestEntry, "#1: 0", DisplayFont30);
    ASSERT_EQ(platform->sounds.size(), 1u);
    EXPECT_EQ(platform->sounds[0].file, Sounds::File(SoundEffect::Boos));
}

// Reset sits between two other buttons: it asks first, and No, Escape or closing the window leave
// the tables, the file (byte for byte) and the screen as they were.
TEST_F(TopScoresTest, ResetAnsweredNoEscapeOrByClosingTheWindowChangesNothing) {
    using Reply = TestPlatform::Reply;
    // Close has to be the last answer, because it ends the game and no further visit could follow.
    for (const Reply reply : {Reply::No, Reply::Escape, Reply::Close}) {
        SCOPED_TRACE(reply == Reply::No ? "No" : reply == Reply::Escape ? "Escape" : "Close");
        OpenScreen();
        const ScoreTables tables = app->scores;
        const auto fileBefore = ReadWholeFile(ScoresFile());
        ASSERT_TRUE(fileBefore);
        const auto before = testing::CanvasPixels(platform->WindowCanvas());
        // The list grows over the passes, so it is emptied to let the count below stand for this
        // click only.
        platform->questions.clear();
        platform->replies.push_back(reply);
        Click(kResetScores);
        EXPECT_EQ(platform->questions.size(), 1u);
        EXPECT_EQ(app->scores, tables);
        EXPECT_EQ(ReadWholeFile(ScoresFile()), fileBefore);
        EXPECT_EQ(testing::CanvasPixels(platform->WindowCanvas()), before);
        // All three answers keep the scores, but Close also does what closing the window does
        // elsewhere: the game stops running and the window is gone.
        EXPECT_EQ(app->running, reply != Reply::Close);
        EXPECT_EQ(platform->windowClosed, reply == Reply::Close);
        if (app->running) Press(Key::Escape);  // back to the menu for the next answer
    }
}

// A Reset whose file cannot be written says so once the emptied tables are shown, as Ctrl+C does.
TEST_F(TopScoresTest, AResetThatCannotBeSavedIsReported) {
    OpenScreen();
    std::filesystem::remove_all(DataDirectory());  // nothing can be written there any more
    platform->replies.push_back(TestPlatform::Reply::Yes);
    Click(kResetScores);
    ASSERT_EQ(platform->messages.size(), 1u);
    EXPECT_NE(platform->messages[0].text.find("could not be saved"), std::string::npos);
    // The failed write does not undo the Reset: the tables in memory stay empty.
    EXPECT_EQ(app->scores, (ScoreTables{EmptyScoreTable(), EmptyScoreTable()}));
}

// Both ways out must stop the timer along with the screen, or its ticks would go on arriving while
// the menu is shown.
TEST_F(TopScoresTest, MainMenuButtonAndEscapeEndTheBlinkAndShowTheMenu) {
    for (bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "Main Menu");
        OpenScreen();
        ASSERT_TRUE(app->timers.IsRunning(TopScoresBlinkTimer));
        if (escape) {
            Press(Key::Escape);
        } else {
            Click(kMainMenu);
        }
        EXPECT_EQ(app->screen, ScreenState::MainMenu);
        EXPECT_FALSE(app->timers.IsRunning(TopScoresBlinkTimer));
    }
}

TEST_F(TopScoresTest, RepaintDrawsTheScreenAgainWithNothingLitAndTheRatingsShown) {
    OpenScreen();
    const auto first = testing::CanvasPixels(platform->WindowCanvas());
    // Moves the screen away from its first look in two ways, a lit button and the name in place of
    // the rating. The final comparison would otherwise pass without the repaint having reset
    // anything.
    MoveTo(kOnlineScores);
    NextTick();
    ASSERT_EQ(app->views.topScoresBlinkPhase, BestEntryForm::Name);
    Repaint();
    EXPECT_EQ(app->screen, ScreenState::TopScores);
    EXPECT_EQ(app->views.topScoresHover, ScoresButton::None);
    EXPECT_EQ(testing::CanvasPixels(platform->WindowCanvas()), first);
}

// What Ctrl+C needs after emptying the tables.
TEST_F(TopScoresTest, RefreshRedrawsTheShownScreenFromTheCurrentTablesOnly) {
    OpenScreen();
    // Empties the tables and the file directly, past the question and the button, so what is on
    // the screen is out of date until the refresh.
    clearAllScores(app->scores, ScoresFile());
    RefreshTopScores(*app);
    Settle();
    ExpectText(LevelBestEntry, "#1: 0", DisplayFont30);
    ExpectText(PracticeScoresRow(2), "#2: 0", kRowFont);
    EXPECT_FALSE(app->timers.IsRunning(TopScoresBlinkTimer));
    EXPECT_EQ(platform->sounds.back().file, Sounds::File(SoundEffect::Boos));

    // Away from the screen the same call must do nothing: the menu's pixels, the screen state and
    // the number of sounds are compared before and after.
    Click(kMainMenu);
    const auto menu = testing::CanvasPixels(platform->WindowCanvas());
    const std::size_t soundsBefore = platform->sounds.size();
    RefreshTopScores(*app);
    Settle();
    EXPECT_EQ(app->screen, ScreenState::MainMenu);
    EXPECT_EQ(testing::CanvasPixels(platform->WindowCanvas()), menu);
    EXPECT_EQ(platform->sounds.size(), soundsBefore);
}

TEST_F(TopScoresTest, CtrlCEmptiesTheFileAndRedrawsTheScreenEmpty) {
    OpenScreen();
    // Ctrl+C asks before it clears, so a Yes has to be waiting when the key is pressed.
    platform->replies.push_back(TestPlatform::Reply::Yes);
    Press(Key::Letter, 'C', true);
    EXPECT_EQ(app->screen, ScreenState::TopScores);
    ExpectText(LevelBestEntry, "#1: 0", DisplayFont30);
    ExpectText(PracticeScoresRow(2), "#2: 0", kRowFont);
    EXPECT_FALSE(app->timers.IsRunning(TopScoresBlinkTimer));
    ScoreTables onDisk;
    // Loaded into fresh tables, so the zeros come from the file and not from the game's memory.
    loadScores(onDisk, ScoresFile());
    EXPECT_EQ(onDisk.levelScores.entries[0].score, 0);
    EXPECT_EQ(onDisk.practiceScores.entries[0].score, 0);
}

TEST_F(TopScoresTest, TheAttractModesShowingHasNoButtonsNoSoundAndStaysDemo) {
    // Calls the drawing function directly with the state already set to Demo, since a click on the
    // menu button would switch it to TopScores.
    app->screen = ScreenState::Demo;
    platform->sounds.clear();
    showTopScores(*app);
    Settle();
    EXPECT_EQ(app->screen, ScreenState::Demo);
    EXPECT_TRUE(platform->sounds.empty());
    // No button may leave a trace here: every caption area has to be entirely black.
    for (const Rect& caption : TopScoresButtonCaptions)
        EXPECT_EQ(RightmostLit(platform->WindowCanvas(), caption), caption.left);
    ExpectText(LevelBestEntry, "#1: 91400 Cheater", DisplayFont30);
    // The blink works in this showing too, so one tick swaps the best entry's rating for the name.
    NextTick();
    ExpectText(LevelBestEntry, "#1: 91400 Ann", DisplayFont30);
}

// The title reads as the words only when the grown pieces stand in the lettering's gaps.
TEST(TopScoresTitle, PiecesStandInTheLetteringsGaps) {
    for (int scale : {1, 2}) {
        Canvas canvas(scale, KOBBLE_TEST_RESOURCES);
        DrawTopScoresTitle(canvas);
        for (const Point piece : TopScoresTitlePieces) {
            // The middle of the piece's cell, converted to physical pixels because the check below
            // reads those and not logical ones.
            const int centre = (piece.x + CellSize / 2) * scale;
            // The strip reaches 4 logical pixels to either side of the centre, both ends included:
            // 9 columns at scale 1 and 17 at scale 2. Each column must be black from the top of
            // the canvas to the title's bottom, so a letter that shifts into a gap fails.
            for (int px = centre - 4 * scale; px <= centre + 4 * scale; ++px)
                for (int py = 0; py < TopScoresTitle.bottom * scale; ++py)
                    ASSERT_EQ(canvas.PhysicalPixel(px, py), Rgb{}) << "scale " << scale << " x " << px;
        }
    }
}

}  // namespace
}  // namespace kobble

// SPDX-License-Identifier: GPL-3.0-or-later
// Score collation on a folder of fixtures: every check, the insertion, the files and the page.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "collation/ScoreCollation.h"
#include "collation/ScorePage.h"
#include "platform/AtomicFile.h"
#include "platform/FileLock.h"
#include "platform/Process.h"
#include "scores/FileCodec.h"
#include "tests/support/LockTesting.h"
#include "tests/support/ScratchDir.h"

namespace kobble {
namespace {

namespace fs = std::filesystem;
using test::ReadFileBytes;
using test::ScratchDir;
using test::WriteFileBytes;

const fs::path kFixtures = fs::path(KOBBLE_TEST_FIXTURES) / "collation";
const fs::path kSupport = fs::path(KOBBLE_TEST_FIXTURES).parent_path() / "support";
// The run takes its date from the setup, not from the system clock, so tests can compare a new
// entry as a whole, date included.
constexpr CollationDate kToday = {4, 9, 2024};

// One place of a submission. `fourth` goes on the line after the name and comes back as the fourth
// value of a MasterEntry; an empty name is written as NONE with score 0, which enters no list of
// the fixtures.
struct Submitted {
    std::string name;
    std::int32_t fourth = 0;
    std::int32_t score = 0;
};

// A mailed-in scores file: the edition code on line 0 and place 1 of each of the four blocks.
std::string ScoresFile(int edition, const Submitted& lmu, const Submitted& pmu, const Submitted& lmt = {},
                       const Submitted& pmt = {}) {
    std::vector<std::string> lines(124, "0");
    lines[0] = std::to_string(edition);
    const auto put = [&](std::size_t first, const Submitted& s) {
        lines[first] = s.name.empty() ? "NONE" : s.name;
        lines[first + 1] = std::to_string(s.fourth);
        lines[first + 2] = std::to_string(s.score);
    };
    put(2, lmu);
    put(33, lmt);
    put(64, pmu);
    put(95, pmt);
    std::string text;
    for (const std::string& l : lines) text += l + "\n";
    // The block is filled up with zero bytes to the fixed 1024. The text must fit in it, since
    // std::copy does not check the end of its target; long names count towards that.
    std::vector<std::uint8_t> block(1024, 0);
    std::copy(text.begin(), text.end(), block.begin());
    // The NUL after the text is where decoding stops.
    return encodeBlock(block) + std::string(1, '\0');
}

// Place k (1..25) of each list: 100 x (26 - k) points, "Player k", the PC edition, level k.
MasterLists FixtureLists() {
    MasterLists lists;
    for (MasterTable t : kMasterTables) {
        // Place 1 has 2500 points and place 25 has 100, in steps of 100. The tests rely on this:
        // 2450 lands between places 1 and 2, and 101 is just enough to enter.
        for (std::size_t k = 1; k <= kMasterPlaces; ++k) {
            const auto n = static_cast<std::int32_t>(k);
            ListOf(lists, t)[k - 1] = {100 * (26 - n), "Player " + std::to_string(k), 1, n, {1, 2, 2024}};
        }
    }
    return lists;
}

// Each test works on its own copy of the fixture folder with a master file made from FixtureLists.
// Collate puts a submission in the folder and runs the collation in this process; the boxes it
// would show are collected in `shown`, in order.
class CollationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Without an overwrite option fs::copy fails on a file that already exists, so a test that
        // calls SetUp again must empty the folder first.
        fs::copy(kFixtures, dir.path(), fs::copy_options::recursive);
        WriteFileBytes(dir / "top_scor.txt", MasterScoresText(FixtureLists()));
    }
    CollationOutcome Collate(const std::string& content) {
        WriteFileBytes(dir / "in" / "scores.qel", content);
        return runScoreCollation(dir / "in" / "scores.qel", CollationSettings());
    }
    CollationSetup CollationSettings() {
        // The callback stands in for the message box and stores the text before the title. It
        // captures the fixture, so a setup must not outlive the test.
        return {dir.path(), "feedback@example.com", kToday,
                [this](const std::string& text, const std::string& title) { shown.push_back({text, title}); }};
    }
    MasterLists Lists() const { return ParseMasterScores(ReadFileBytes(dir / "top_scor.txt")); }
    // The summary is the last box of a run, after any refusals. After several runs without a clear
    // of `shown` this is the latest run's summary.
    std::string Summary() const { return shown.empty() ? "" : shown.back().first; }

    ScratchDir dir;
    std::vector<std::pair<std::string, std::string>> shown;
};

// The order is that of MasterLists: untimed level, untimed practice, timed level, timed practice.
std::string SummaryOf(const char* lmu, const char* pmu, const char* lmt, const char* pmt) {
    return std::string("New LMU Score: ") + lmu + "\nNew PMU Score: " + pmu + "\nNew LMT Score: " + lmt +
           "\nNew PMT Score: " + pmt + "\n";
}

TEST_F(CollationTest, NothingChangedLeavesBothFilesUntouched) {
    // The page has to be up to date beforehand: a missing or outdated one is written again even
    // when no list changes, and the comparison of its time would fail.
    WriteFileBytes(dir / "top_scores.htm", TopScoresPage(FixtureLists(), {3, 2024}, "feedback@example.com"));
    const std::string page = ReadFileBytes(dir / "top_scores.htm");
    const auto pageTime = fs::last_write_time(dir / "top_scores.htm");
    // The times are compared as well as the contents, because a rewrite with the same bytes would
    // leave the contents equal.
    const auto masterTime = fs::last_write_time(dir / "top_scor.txt");
    const std::string master = ReadFileBytes(dir / "top_scor.txt");
    // Equal to place 25, a listed player's equal and lower scores, a logged and a built-in posting.
    EXPECT_EQ(Collate(ScoresFile(1, {"Newcomer", 3, 100}, {"Player 3", 0, 2300}, {"Player 4", 4, 2100},
                                 {"Player 9", 0, 1700})),
              CollationOutcome::Unchanged);
    // Both scores would enter on points alone, 777 above place 25 and 2718 above place 1, so only
    // the match with an earlier posting keeps them out.
    EXPECT_EQ(Collate(ScoresFile(1, {"Logged One", 3, 777}, {"Wigglet", 0, 2718})), CollationOutcome::Unchanged);
    EXPECT_EQ(ReadFileBytes(dir / "top_scor.txt"), master);
    EXPECT_EQ(fs::last_write_time(dir / "top_scor.txt"), masterTime);
    EXPECT_EQ(ReadFileBytes(dir / "top_scores.htm"), page);
    EXPECT_EQ(fs::last_write_time(dir / "top_scores.htm"), pageTime);
    ASSERT_EQ(shown.size(), 2u);
    for (const auto& [text, title] : shown) {
        EXPECT_EQ(text, SummaryOf("No :(", "No :(", "No :(", "No :("));
        EXPECT_EQ(title, "ZORTA Kobble High Score Processing");
    }
}

TEST_F(CollationTest, ListedPlayerImprovingKeepsOneEntryPlacedByScore) {
    // Player 10 stood at place 10 with 1600 points. With 2450 the entry belongs under the 2500 of
    // place 1 and above the 2400 of Player 2, at index 1.
    EXPECT_EQ(Collate(ScoresFile(1, {"Player 10", 12, 2450}, {})), CollationOutcome::Written);
    const MasterList lmu = Lists()[0];
    int entries = 0;
    for (const MasterEntry& e : lmu) entries += e.name == "Player 10";
    EXPECT_EQ(entries, 1);
    EXPECT_EQ(lmu[1], (MasterEntry{2450, "Player 10", 1, 12, kToday}));
    EXPECT_EQ(lmu[2].name, "Player 2");
    EXPECT_EQ(lmu[24].name, "Player 25");  // the old entry gave way; nobody else fell out
    EXPECT_EQ(Summary(), SummaryOf("Yes!!", "No :(", "No :(", "No :("));
}

TEST_F(CollationTest, NewEntryPushesThePlace25EntryOut) {
    // One point more than the 100 of place 25 is enough; an equal score, as in the test above, is
    // not.
    EXPECT_EQ(Collate(ScoresFile(1, {"Newcomer", 3, 101}, {})), CollationOutcome::Written);
    const MasterList lmu = Lists()[0];
    EXPECT_EQ(lmu[23].name, "Player 24");
    EXPECT_EQ(lmu[24], (MasterEntry{101, "Newcomer", 1, 3, kToday}));
}

TEST_F(CollationTest, TooHighAndOddPracticeScoresAreRefusedWithABox) {
    struct Case {
        std::string file;
        const char* box;
    };
    // The score 17801 is odd as well, yet its box is the one for a score too high, so that check
    // takes precedence over the one for doubling. The 17799 just below it gets the doubling box.
    const Case cases[] = {
        {ScoresFile(1, {"A", 1, 100001}, {}), "Level Mode Score was too high - are you kidding|!"},
        {ScoresFile(1, {}, {"A", 0, 17801}), "Practice Mode Score was too high - are you kidding|!"},
        {ScoresFile(1, {}, {"A", 0, 9001}), "Practice Mode Score was too high not to be doubled - are you kidding|!"},
        {ScoresFile(1, {}, {"A", 0, 17799}), "Practice Mode Score was too high not to be doubled - are you kidding|!"},
        {ScoresFile(2, {}, {}, {"A", 1, 200001}), "Timed Level Mode Score was too high - are you kidding|!"},
        {ScoresFile(2, {}, {}, {}, {"A", 1, 30001}), "Timed Practice Mode Score was too high - are you kidding|!"},
    };
    for (const Case& c : cases) {
        shown.clear();
        EXPECT_EQ(Collate(c.file), CollationOutcome::Unchanged) << c.box;
        // A refusal has its own box and does not end the run: the summary follows, with no list
        // changed.
        ASSERT_EQ(shown.size(), 2u) << c.box;
        EXPECT_EQ(shown[0].first, c.box);
        EXPECT_EQ(shown[0].second, "Processing High Score");
    }
    shown.clear();
    // An even score above 9000 passes where the odd 9001 was refused. It goes to place 1, over
    // 2500, and the summary is the only box.
    EXPECT_EQ(Collate(ScoresFile(1, {}, {"Even Doubler", 0, 9002})), CollationOutcome::Written);
    EXPECT_EQ(Lists()[1][0].name, "Even Doubler");
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(CollationTest, LogRecordsBeforeTheSentinelRejectSilently) {
    // Logged One is refused here with 1 on the line after the name, and with 3 in an earlier test,
    // so that value plays no part in the match. The single box is the summary: unlike a score too
    // high, a logged one gets no box.
    EXPECT_EQ(Collate(ScoresFile(1, {"Logged One", 1, 777}, {"Logged Three", 0, 4242})), CollationOutcome::Unchanged);
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(Collate(ScoresFile(1, {"After Sentinel", 1, 1234}, {})), CollationOutcome::Written);
    // Name and score must both match a record: one point more than the logged 777 is a new score
    // and enters.
    EXPECT_EQ(Collate(ScoresFile(1, {"Logged One", 1, 778}, {})), CollationOutcome::Written);
}

TEST_F(CollationTest, EditionCodeBecomesThePlatformColumn) {
    // The edition code is stored as it is, even an unknown 7; only the page turns it into a name,
    // with Unknown for a code it does not have. The fourth value shows as "Level 9" in the level
    // list but as the bare number 77 in the practice list.
    EXPECT_EQ(Collate(ScoresFile(2, {}, {}, {"Moon Player", 9, 9000}, {"Moon Player", 77, 8000})),
              CollationOutcome::Written);
    EXPECT_EQ(Collate(ScoresFile(7, {"Odd Edition", 4, 5000}, {})), CollationOutcome::Written);
    const MasterLists lists = Lists();
    EXPECT_EQ(lists[2][0], (MasterEntry{9000, "Moon Player", 2, 9, kToday}));
    EXPECT_EQ(lists[3][0], (MasterEntry{8000, "Moon Player", 2, 77, kToday}));
    EXPECT_EQ(lists[0][0].platform, 7);
    const std::string page = ReadFileBytes(dir / "top_scores.htm");
    EXPECT_NE(page.find("<b>ZORTA Moonvault</b>"), std::string::npos);
    EXPECT_NE(page.find("<b>Unknown</b>"), std::string::npos);
    EXPECT_NE(page.find("<b>77</b>"), std::string::npos);
    EXPECT_NE(page.find("<b>Level 9</b>"), std::string::npos);
    // This is the second run's summary: of the two submissions only the second improved the
    // untimed level list.
    EXPECT_EQ(Summary(), SummaryOf("Yes!!", "No :(", "No :(", "No :("));
}

TEST_F(CollationTest, UnreadableSubmissionsStopWithoutWriting) {
    const std::string master = ReadFileBytes(dir / "top_scor.txt");
    EXPECT_EQ(runScoreCollation(dir / "missing.qel", CollationSettings()), CollationOutcome::Stopped);
    EXPECT_EQ(Collate(""), CollationOutcome::Stopped);
    EXPECT_EQ(Collate("not a code text at all"), CollationOutcome::Stopped);
    std::string damaged = ScoresFile(1, {"A", 1, 5000}, {});
    // Index 40 lies after the 11 header characters and before the first line feed at 78. Choosing
    // between two letters makes sure that the character really changes and still belongs to the
    // alphabet, so the checksum has to catch it.
    damaged[40] = damaged[40] == 'A' ? 'B' : 'A';
    EXPECT_EQ(Collate(damaged), CollationOutcome::Stopped);
    // Four runs give five boxes: the empty submission reports both that nothing was read and that
    // decoding failed.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"No high score file to be processed", "High Score Processing"},
        {"FREAD returned 0", "High Score Processing"},
        {"High score file did not pass decoding check", "High Score Processing"},
        {"High score file did not pass decoding check", "High Score Processing"},
        {"High score file did not pass decoding check", "High Score Processing"},
    };
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(ReadFileBytes(dir / "top_scor.txt"), master);
    EXPECT_FALSE(fs::exists(dir / "top_scores.htm"));
    // Not even a fresh master file is left in a folder that had none.
    ScratchDir fresh;
    // A submission that cannot be read must stop the run before it creates anything in the folder,
    // so the folder is checked to be empty, not just without a master file.
    EXPECT_EQ(RunProcess({KOBBLE_TOOL_BINARY, "collate", (dir / "missing.qel").string(), "--dir",
                          fresh.path().string()}).exitStatus, 2);
    EXPECT_TRUE(fs::is_empty(fresh.path()));
}

TEST_F(CollationTest, UnparsableNumbersCountAsZero) {
    std::vector<std::uint8_t> block(1024, 0);
    // The edition, the level and the score are not numbers, and the text ends after the first
    // place, so the other lines are missing altogether. A score read as 0 does not beat the 100 of
    // place 25, and the run goes on to its summary.
    const std::string text = "x\n\nName\nlevel?\n-\n";
    std::copy(text.begin(), text.end(), block.begin());
    EXPECT_EQ(Collate(encodeBlock(block) + std::string(1, '\0')), CollationOutcome::Unchanged);
    EXPECT_EQ(Summary(), SummaryOf("No :(", "No :(", "No :(", "No :("));
}

TEST_F(CollationTest, MissingMasterFileIsCreatedAndSettingsSwitchOffTheSummary) {
    fs::remove(dir / "top_scor.txt");
    // The first two numbers are the month and year of the page's heading; the 0 in third place
    // turns the summary off, which is why `shown` stays empty.
    WriteFileBytes(dir / "ts_set.txt", "11 2025 0\n");
    EXPECT_EQ(Collate(ScoresFile(1, {"First", 2, 10}, {})), CollationOutcome::Written);
    EXPECT_TRUE(shown.empty());
    const MasterLists lists = Lists();
    EXPECT_EQ(lists[0][0], (MasterEntry{10, "First", 1, 2, kToday}));
    // A new list is full of NONE entries with 0 points, so even a score of 10 takes place 1. The
    // placeholders of the timed lists have platform 2, and those of timed practice 120 as fourth
    // value.
    EXPECT_EQ(lists[0][1], (MasterEntry{0, "NONE", 0, 0, kToday}));
    EXPECT_EQ(lists[3][0], (MasterEntry{0, "NONE", 2, 120, kToday}));
    EXPECT_NE(ReadFileBytes(dir / "top_scores.htm").find(">November 2025</b>"), std::string::npos);
}

// ---- folders and files that cannot be used: the run says so and ends with status 2, never aborts ----

std::string CouldNotWrite(const fs::path& dir, const std::string& detail) {
    return "The top scores could not be written in " + dir.string() + "\n(" + detail + ")";
}

// The real programs on a collation folder, each bounded in time: 124 would mean it hung.
void ExpectBothProgramsEndWithStatus2(const fs::path& submission, const fs::path& collationDir) {
    ScratchDir data;
    // The environment set here reaches the programs started below. It belongs to the whole test
    // process and stays set after the function returns.
    setenv("KOBBLE_DATA_DIR", data.path().c_str(), 1);
    const ProcessResult tool = RunProcess({"timeout", "60", KOBBLE_TOOL_BINARY, "collate", submission.string(), "--dir",
                                           collationDir.string()});
    EXPECT_EQ(tool.exitStatus, 2);
    setenv("KOBBLE_COLLATION_DIR", collationDir.c_str(), 1);
    unsetenv("DISPLAY");  // the messages go to standard error
    const ProcessResult game = RunProcess({"timeout", "60", KOBBLE_BINARY, submission.string()});
    EXPECT_EQ(game.exitStatus, 2);
}

TEST_F(CollationTest, AFolderThatCannotBeUsedStopsTheRunWithStatus2) {
    struct Case {
        const char* what;
        // Builds the unusable folder below a fresh root and returns its path. The path differs
        // from run to run, so the expected box is put together from it later.
        std::function<fs::path(const fs::path& root)> make;
        std::string detail;
    };
    const Case cases[] = {
        {"a symbolic link loop",
         [](const fs::path& root) {
             // The link points at itself, so following it cannot end and the system gives up with
             // the error in the expected text.
             fs::create_symlink(root / "loop", root / "loop");
             return root / "loop";
         },
         "the folder cannot be locked: Too many levels of symbolic links"},
        {"a name longer than the system allows", [](const fs::path& root) { return root / std::string(300, 'n'); },
         "the folder cannot be locked: File name too long"},
        {"a file in the folder's place",
         [](const fs::path& root) {
             WriteFileBytes(root / "plain", "x");
             return root / "plain";
         },
         "the folder cannot be locked: Not a directory"},
        {"a missing folder", [](const fs::path& root) { return root / "gone"; },
         "the folder cannot be locked: No such file or directory"},
    };
    const std::string submission = ScoresFile(1, {"Folder", 2, 3000}, {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchDir root;
        const fs::path folder = c.make(root.path());
        WriteFileBytes(dir / "in" / "scores.qel", submission);
        shown.clear();
        CollationSetup setup = CollationSettings();
        // The submission stays in the good folder and only the collation folder is replaced, so
        // the failure can come from nothing else.
        setup.dir = folder;
        // The outcome is WriteFailed although nothing was written: Stopped is for a submission
        // that cannot be used, WriteFailed for trouble with the folder. Both end the programs with
        // status 2.
        EXPECT_EQ(runScoreCollation(dir / "in" / "scores.qel", setup), CollationOutcome::WriteFailed);
        const std::vector<std::pair<std::string, std::string>> expected = {
            {CouldNotWrite(folder, c.detail), "High Score Processing"}};
        EXPECT_EQ(shown, expected);
        ExpectBothProgramsEndWithStatus2(dir / "in" / "scores.qel", folder);
    }
}

TEST_F(CollationTest, AFolderThatCannotBeEnteredStopsTheRunWithStatus2) {
    if (::geteuid() == 0) GTEST_SKIP() << "running as root: root enters a folder of mode 000 all the same";
    ScratchDir root;
    fs::create_directory(root / "locked");
    fs::permissions(root / "locked", fs::perms::none);
    WriteFileBytes(dir / "in" / "scores.qel", ScoresFile(1, {"Locked", 2, 3000}, {}));
    CollationSetup setup = CollationSettings();
    setup.dir = root / "locked";
    EXPECT_EQ(runScoreCollation(dir / "in" / "scores.qel", setup), CollationOutcome::WriteFailed);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].first, CouldNotWrite(root / "locked", "the folder cannot be locked: Permission denied"));
    ExpectBothProgramsEndWithStatus2(dir / "in" / "scores.qel", root / "locked");
    // The owner gets the rights back before `root` goes out of scope, so that the folder can be
    // entered and removed again.
    fs::permissions(root / "locked", fs::perms::owner_all);
}

// Every file the run reads from its folder: one that is there but cannot be read stops the run
// before anything is written, naming it.
TEST_F(CollationTest, AFolderFileThatCannotBeReadStopsTheRunBeforeAnyWrite) {
    struct Case {
        const char* file;
        const char* what;
        std::function<void(const fs::path&)> make;
        const char* reason;
    };
    // A pipe with no writer would block a plain open for reading, so the run has to recognise it
    // rather than wait.
    const auto pipe = [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); };
    const auto folder = [](const fs::path& p) { WriteFileBytes(p / "inside", "x"); };
    const auto loop = [](const fs::path& p) { fs::create_symlink(p, p); };
    // Returns a maker for a file of the given size. Extending an empty file with resize_file reads
    // as zeros and needs no buffer of that size; the inner lambda copies `size` because the outer
    // call has ended when it runs.
    const auto sized = [](std::uintmax_t size) {
        return [size](const fs::path& p) {
            WriteFileBytes(p, "");
            fs::resize_file(p, size);
        };
    };
    // The files in the kobble folder have a higher limit than the others, 64 MiB against 1 MiB,
    // and each case is one byte over its own. A link is reported as a link, not as the loop that
    // following it would find.
    const Case cases[] = {
        {"top_scor.txt", "a named pipe", pipe, "Not a regular file"},
        {"top_scor.txt", "a folder", folder, "Is a directory"},
        {"top_scor.txt", "over the read limit", sized(kReadLimit + 1), "Larger than 1 MiB"},
        {"ts_set.txt", "a named pipe", pipe, "Not a regular file"},
        {"ts_set.txt", "a symbolic link loop", loop, "A symbolic link"},
        {"top_scores.htm", "a named pipe", pipe, "Not a regular file"},
        {"kobble/lmu_ts.txt", "a named pipe", pipe, "Not a regular file"},
        {"kobble/pmt_ts.txt", "a folder", folder, "Is a directory"},
        {"kobble/pmu_ts.txt", "over its read limit", sized((std::uintmax_t{64} << 20) + 1), "Larger than 64 MiB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ": " + c.what);
        for (const auto& entry : fs::directory_iterator(dir.path())) fs::remove_all(entry.path());
        // Each case starts from a complete folder, so that the one bad file is the only reason to
        // stop.
        SetUp();
        shown.clear();
        fs::remove(dir / c.file);
        c.make(dir / c.file);
        // The master file may be the pipe or the folder of the case, and reading a pipe here would
        // hang the test. An empty string therefore means that there is nothing to compare.
        const std::string master = fs::is_regular_file(dir / "top_scor.txt") ? ReadFileBytes(dir / "top_scor.txt") : "";
        EXPECT_EQ(Collate(ScoresFile(1, {"Blocked", 2, 3000}, {})), CollationOutcome::WriteFailed);
        const std::vector<std::pair<std::string, std::string>> expected = {
            {CouldNotWrite(dir.path(), std::string(c.file) + " cannot be read: " + c.reason), "High Score Processing"}};
        EXPECT_EQ(shown, expected);
        if (!master.empty()) {
            EXPECT_EQ(ReadFileBytes(dir / "top_scor.txt"), master);
        }
        // In the case of the page itself the pipe is in its place, so the page's absence can only
        // be checked in the others.
        if (std::string(c.file) != "top_scores.htm") {
            EXPECT_FALSE(fs::exists(dir / "top_scores.htm"));
        }
    }
}

// The mailed-in file itself: what is not a readable file is refused like a missing one, with the
// reason; one too large cannot decode.
TEST_F(CollationTest, ASubmissionThatIsNotAReadableFileIsRefused) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        std::string box;
    };
    const fs::path in = dir / "in" / "scores.qel";
    // The loop is reported with the system's own text here, while a link in place of one of the
    // folder's files is called "A symbolic link". The file over the limit gets the decoding box,
    // just as damaged text does.
    const Case cases[] = {
        {"a named pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         "The high score file " + in.string() + " cannot be read (Not a regular file)"},
        {"a folder", [](const fs::path& p) { WriteFileBytes(p / "inside", "x"); },
         "The high score file " + in.string() + " cannot be read (Is a directory)"},
        {"a symbolic link loop", [](const fs::path& p) { fs::create_symlink(p, p); },
         "The high score file " + in.string() + " cannot be read (Too many levels of symbolic links)"},
        {"over the read limit",
         [](const fs::path& p) {
             WriteFileBytes(p, "");
             fs::resize_file(p, kReadLimit + 1);
         },
         "High score file did not pass decoding check"},
    };
    const std::string master = ReadFileBytes(dir / "top_scor.txt");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // mkfifo and create_symlink do not make missing parent folders, and both fail if the name
        // is taken, hence also the removal on the next line.
        fs::create_directories(in.parent_path());
        fs::remove_all(in);
        c.make(in);
        shown.clear();
        EXPECT_EQ(runScoreCollation(in, CollationSettings()), CollationOutcome::Stopped);
        const std::vector<std::pair<std::string, std::string>> expected = {{c.box, "High Score Processing"}};
        EXPECT_EQ(shown, expected);
        // The programs get the same file under a time limit, which shows that the pipe does not
        // hang them either.
        ExpectBothProgramsEndWithStatus2(in, dir.path());
        EXPECT_EQ(ReadFileBytes(dir / "top_scor.txt"), master);
    }
}

bool HoldsRawControlBytes(const std::string& text) {
    for (char c : text) {
        // Plain char may be signed, and then a byte such as 0x85 is negative: it would count as
        // below 0x20, and so would the Latin-1 letters that must pass.
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && c != '\n') || byte == 0x7F || (byte >= 0x80 && byte <= 0x9F)) return true;
    }
    return false;
}

// Control bytes (an escape sequence acts on the terminal of whoever views the text list), C1 bytes
// and a carriage return each become '?' wherever a name enters the lists.
TEST_F(CollationTest, NamesWithControlBytesAreListedWithQuestionMarks) {
    struct Case {
        std::string submitted;
        std::string listed;
    };
    // Each byte is replaced singly, so the length of a name stays the same. The C1 literal is
    // split because a hex escape takes in all hex digits that follow, and the 3 and 1 would have
    // become part of it.
    const Case cases[] = {
        {"Esc\x1b[2J\x1b]0;x\x07", "Esc?[2J?]0;x?"},
        {"C1\x85\x9b" "31m", "C1??31m"},
        {"Tab\tDel\x7f", "Tab?Del?"},
        {"Bob\r", "Bob?"},
        {"Zo\xe9 \xff", "Zo\xe9 \xff"},  // printable Latin-1 stays
    };
    // The scores 5001, 5002 and so on each beat the one before, so every new name is found at
    // place 1.
    std::int32_t score = 5000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.listed);
        EXPECT_EQ(Collate(ScoresFile(1, {c.submitted, 3, ++score}, {})), CollationOutcome::Written);
        EXPECT_EQ(Lists()[0][0].name, c.listed);
    }
    EXPECT_FALSE(HoldsRawControlBytes(ReadFileBytes(dir / "top_scor.txt")));
    EXPECT_FALSE(HoldsRawControlBytes(ReadFileBytes(dir / "top_scores.htm")));

    // A master file written before, with a raw escape in a name: the next rewrite lists it mended.
    MasterLists old = FixtureLists();
    ListOf(old, MasterTable::PMU)[0].name = "Old\x1b[0m";
    WriteFileBytes(dir / "top_scor.txt", MasterScoresText(old));
    // The submission changes the untimed level list only, yet the bad name stands in the untimed
    // practice list: a rewrite mends the names of all lists, not only new ones.
    EXPECT_EQ(Collate(ScoresFile(1, {"Next", 1, 9000}, {})), CollationOutcome::Written);
    EXPECT_EQ(Lists()[1][0].name, "Old?[0m");
    EXPECT_FALSE(HoldsRawControlBytes(ReadFileBytes(dir / "top_scor.txt")));
}

// A name ending in a carriage return lost it at every rewrite, so the same player was listed again.
TEST_F(CollationTest, ANameEndingInACarriageReturnKeepsOneEntry) {
    // Each higher score has to find the entry stored as "Bob?" and replace it, so the submitted
    // name must be mended before it is compared with the list.
    for (std::int32_t score : {3000, 3100, 3200}) {
        EXPECT_EQ(Collate(ScoresFile(1, {"Bob\r", 4, score}, {})), CollationOutcome::Written) << score;
    }
    // 3150 is below the 3200 already listed. Were the player not recognised, it would enter as a
    // second entry, as it is well above place 25.
    EXPECT_EQ(Collate(ScoresFile(1, {"Bob\r", 4, 3150}, {})), CollationOutcome::Unchanged);
    const MasterList lmu = Lists()[0];
    int entries = 0;
    for (const MasterEntry& e : lmu) entries += e.name.starts_with("Bob");
    EXPECT_EQ(entries, 1);
    EXPECT_EQ(lmu[0], (MasterEntry{3200, "Bob?", 1, 4, kToday}));
}

// The run in a child whose files may not grow past 16 KiB: the master file (about 4 KiB) is written,
// the page (about 60 KiB) fails as on a full disk. Returns the outcome and what the run said.
std::pair<CollationOutcome, std::string> CollateOnAFullDisk(const fs::path& submission, CollationSetup setup) {
    int out[2];
    if (::pipe(out) != 0) return {CollationOutcome::Stopped, "no pipe"};
    // The size limit holds for a process, so the run gets a child of its own and the tests keep
    // writing freely. What the child stores in memory does not reach the parent; the pipe and the
    // exit status carry the result back.
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(out[0]);
        // By default this signal ends a process that passes its file size limit. Ignored, it lets
        // the write fail with "File too large", which the run can report.
        signal(SIGXFSZ, SIG_IGN);
        const rlimit small{16384, 16384};
        setrlimit(RLIMIT_FSIZE, &small);
        // Replaces the callback of the fixture, which would only fill the child's copy of `shown`.
        // Each box becomes title, bar, text and line feed, the form the caller compares.
        setup.show = [&out](const std::string& text, const std::string& title) {
            const std::string said = title + "|" + text + "\n";
            (void)!::write(out[1], said.data(), said.size());
        };
        // _exit ends the child without the exit handlers and buffers inherited from the test
        // program. Its status is the outcome as a number, turned back by the cast in the parent.
        _exit(static_cast<int>(runScoreCollation(submission, setup)));
    }
    ::close(out[1]);
    std::string said;
    char buf[4096];
    // Reads until the child has closed its end; the parent closed its own copy above, or the end
    // would not come. Reading goes before waitpid, since a child blocked on a full pipe could not
    // exit.
    for (ssize_t n; (n = ::read(out[0], buf, sizeof buf)) > 0;) said.append(buf, static_cast<std::size_t>(n));
    ::close(out[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return {static_cast<CollationOutcome>(WEXITSTATUS(status)), said};
}

TEST_F(CollationTest, AFailedWriteEndsTheSummary) {
    const std::string failure = CouldNotWrite(dir.path(), "top_scores.htm: File too large");
    WriteFileBytes(dir / "in" / "scores.qel", ScoresFile(1, {"Late", 2, 3000}, {}));
    const auto [outcome, said] = CollateOnAFullDisk(dir / "in" / "scores.qel", CollationSettings());
    EXPECT_EQ(outcome, CollationOutcome::WriteFailed);
    // There is one box, not two: the failure follows the summary after an empty line. The summary
    // still says "Yes!!" because the list did take the score before the page failed.
    EXPECT_EQ(said, "ZORTA Kobble High Score Processing|" + SummaryOf("Yes!!", "No :(", "No :(", "No :(") + "\n" +
                        failure + "\n");

    WriteFileBytes(dir / "ts_set.txt", "3 2024 0\n");  // no summary: the failure alone
    // Another name with a higher score makes this run change the lists again, so it gets as far as
    // writing the page.
    WriteFileBytes(dir / "in" / "scores.qel", ScoresFile(1, {"Later", 2, 3100}, {}));
    const auto [quiet, alone] = CollateOnAFullDisk(dir / "in" / "scores.qel", CollationSettings());
    EXPECT_EQ(quiet, CollationOutcome::WriteFailed);
    EXPECT_EQ(alone, "High Score Processing|" + failure + "\n");
    // Neither failed run has left a page, so the name is free for a folder. This time the real
    // tool has to report the failure through its status.
    WriteFileBytes(dir / "top_scores.htm" / "inside", "x");  // a folder in the page's place
    WriteFileBytes(dir / "in" / "scores.qel", ScoresFile(1, {"Latest", 2, 3200}, {}));
    const ProcessResult tool = RunProcess(
        {KOBBLE_TOOL_BINARY, "collate", (dir / "in" / "scores.qel").string(), "--dir", dir.path().string()});
    EXPECT_EQ(tool.exitStatus, 2);
}

TEST_F(CollationTest, ARunRemovesTheTemporaryFilesAnInterruptedRunLeft) {
    const std::vector<std::string> stale = {"top_scor.txt.tmp.AbC123", "top_scores.htm.tmp.XyZ789"};
    // Only leftovers named after the files that the run itself writes are removed. The third file
    // has the same kind of ending but another base name and must stay.
    for (const std::string& name : stale) WriteFileBytes(dir / name, "half");
    WriteFileBytes(dir / "notes.tmp.AbC123", "someone else's");
    // The score equals the one listed, so the cleaning up does not depend on a change to the
    // lists.
    EXPECT_EQ(Collate(ScoresFile(1, {"Player 3", 0, 2300}, {})), CollationOutcome::Unchanged);
    for (const std::string& name : stale) EXPECT_FALSE(fs::exists(dir / name)) << name;
    EXPECT_TRUE(fs::exists(dir / "notes.tmp.AbC123"));
}

// ---- the folder's lock, the page that follows the lists, links, modes ----

// Another run holds the folder: this one waits its patience on the clock it is given, reads and
// writes nothing, and says plainly that it did not run.
TEST_F(CollationTest, ABusyFolderStopsTheRunWithoutWriting) {
    // This lock is held by the same process through another object and must stay in scope while
    // the run tries for the folder.
    const FileLock other(FileLock::WholeFolder{}, dir.path(), SteadyLockClock());
    ASSERT_TRUE(other.Held());
    const std::string master = ReadFileBytes(dir / "top_scor.txt");
    // The virtual clock lets the patience run out without real waiting; its final time shows that
    // the run waited the full patience and no longer.
    test::VirtualLockClock clock;
    CollationSetup setup = CollationSettings();
    setup.clock = clock.Clock();
    // The practice score of 20000 would give a box of its own if it were checked. The busy box
    // standing alone shows that the run did not get that far.
    WriteFileBytes(dir / "in" / "scores.qel", ScoresFile(1, {"Waiting", 2, 3000}, {"Waiting", 0, 20000}));
    EXPECT_EQ(runScoreCollation(dir / "in" / "scores.qel", setup), CollationOutcome::Busy);
    EXPECT_EQ(CollationExitStatus(CollationOutcome::Busy), 2);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"the folder is busy: another collation holds its lock", "High Score Processing"}};
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(clock.now, kLockPatienceMs);
    EXPECT_EQ(ReadFileBytes(dir / "top_scor.txt"), master);
    EXPECT_FALSE(fs::exists(dir / "top_scores.htm"));
}

// Every box of a run is shown once the folder's lock is let go: a second run started while the
// first one's box waits gets the folder.
TEST_F(CollationTest, NoBoxWaitsWhileTheFolderIsLocked) {
    const std::string files[] = {
        ScoresFile(1, {"High", 2, 100001}, {"High", 0, 9001}),  // two too-high boxes, then the summary
        ScoresFile(1, {"Entered", 2, 3000}, {}),                // the summary of a change
    };
    for (const std::string& file : files) {
        WriteFileBytes(dir / "in" / "scores.qel", file);
        CollationSetup setup = CollationSettings();
        std::vector<bool> folderFree;
        // Tries for the folder's lock while a box is up. If the run still held it, the virtual
        // clock would use up the patience at once and Held would be false; a lock obtained here is
        // released at the end of the statement, before the run goes on.
        setup.show = [&](const std::string&, const std::string&) {
            test::VirtualLockClock clock;
            folderFree.push_back(FileLock(FileLock::WholeFolder{}, dir.path(), clock.Clock()).Held());
        };
        runScoreCollation(dir / "in" / "scores.qel", setup);
        // Without a box the loop below would check nothing and the test would pass for the wrong
        // reason.
        ASSERT_FALSE(folderFree.empty());
        for (bool free : folderFree) EXPECT_TRUE(free) << "a box waited while the run held the folder";
    }
}

// A run stopped between the master file and the page left a page behind the lists: the next run
// writes it again, even when its own submission changes nothing. So does a missing page.
TEST_F(CollationTest, APageBehindTheListsIsWrittenAgain) {
    // `leave` brings the page into the state an interrupted run could leave, given the page as it
    // was before the last change.
    struct Case {
        const char* what;
        std::function<void(const fs::path& page, const std::string& before)> leave;
    };
    const Case cases[] = {
        {"the page from before the last change", [](const fs::path& page, const std::string& before) {
             WriteFileBytes(page, before);
         }},
        {"no page", [](const fs::path& page, const std::string&) { fs::remove(page); }},
        {"an empty page", [](const fs::path& page, const std::string&) { WriteFileBytes(page, ""); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& entry : fs::directory_iterator(dir.path())) fs::remove_all(entry.path());
        SetUp();
        EXPECT_EQ(Collate(ScoresFile(1, {"Before", 2, 2450}, {})), CollationOutcome::Written);
        const std::string before = ReadFileBytes(dir / "top_scores.htm");
        // The second change makes the saved page outdated: it shows Before but not After. Putting
        // it back gives new lists with an old page.
        EXPECT_EQ(Collate(ScoresFile(1, {"After", 2, 2460}, {})), CollationOutcome::Written);
        c.leave(dir / "top_scores.htm", before);
        shown.clear();
        // The same score again changes no list, so the outcome and the summary speak only of the
        // lists and do not mention the page that was written.
        EXPECT_EQ(Collate(ScoresFile(1, {"After", 2, 2460}, {})), CollationOutcome::Unchanged);
        EXPECT_EQ(Summary(), SummaryOf("No :(", "No :(", "No :(", "No :("));
        // The expected page is built from the master file as it stands and the month and year of
        // the fixture's settings, so it must match to the last byte.
        EXPECT_EQ(ReadFileBytes(dir / "top_scores.htm"), TopScoresPage(Lists(), {3, 2024}, "feedback@example.com"));
    }
}

// The run's own files are never read or written through a link: one planted in any of their places
// stops the run, naming it, and the linked file is neither published nor changed.
TEST_F(CollationTest, ALinkInPlaceOfAFolderFileStopsTheRun) {
    const char* names[] = {"top_scor.txt", "ts_set.txt", "kobble/lmu_ts.txt", "top_scores.htm", "kobble"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        for (const auto& entry : fs::directory_iterator(dir.path())) fs::remove_all(entry.path());
        SetUp();
        ScratchDir outside;
        const fs::path target = outside / "private.txt";
        const fs::path place = dir / name;
        // The link leads to a copy of the real file or folder. Its contents are therefore usable,
        // and the link itself is the only reason to refuse it.
        if (fs::is_directory(place)) fs::copy(place, outside / "folder", fs::copy_options::recursive);
        if (fs::is_regular_file(place)) fs::copy_file(place, target);
        // The page does not exist yet and the kobble entry is a folder, so neither has filled the
        // target; it still needs contents to compare at the end.
        if (!fs::exists(target)) WriteFileBytes(target, MasterScoresText(FixtureLists()));
        const std::string secret = ReadFileBytes(target);
        fs::remove_all(place);
        fs::create_symlink(fs::is_directory(outside / "folder") ? outside / "folder" : target, place);
        shown.clear();
        EXPECT_EQ(Collate(ScoresFile(1, {"Linked", 2, 3000}, {})), CollationOutcome::WriteFailed);
        const std::vector<std::pair<std::string, std::string>> expected = {
            {CouldNotWrite(dir.path(), std::string(name) + " cannot be read: A symbolic link"), "High Score Processing"}};
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(ReadFileBytes(target), secret);
        // The run must not replace the link with a file of its own either.
        EXPECT_TRUE(fs::is_symlink(place));
        if (std::string(name) != "top_scores.htm") {
            EXPECT_FALSE(fs::exists(dir / "top_scores.htm"));
        }
    }
}

// A published page stays readable by the web server, and the lists keep their mode; a new page gets
// what the umask gives.
TEST_F(CollationTest, TheFoldersFilesKeepTheirModes) {
    using P = fs::perms;
    // This is mode 0644, what a umask of 022 leaves of 0666. The lists get 0660 below, a mode that
    // neither umask in this test would give a new file.
    const P published = P::owner_read | P::owner_write | P::group_read | P::others_read;
    const P groupOnly = P::owner_read | P::owner_write | P::group_read | P::group_write;
    // The umask belongs to the whole process, so the old value is kept and put back after the
    // second run. Under the 077 of that run a newly made file would be 0600, so the modes checked
    // at the end can only come from the files replaced.
    const mode_t before = ::umask(022);
    EXPECT_EQ(Collate(ScoresFile(1, {"First", 2, 2450}, {})), CollationOutcome::Written);
    EXPECT_EQ(fs::status(dir / "top_scores.htm").permissions(), published);
    fs::permissions(dir / "top_scor.txt", groupOnly);
    ::umask(077);
    EXPECT_EQ(Collate(ScoresFile(1, {"Second", 2, 2460}, {})), CollationOutcome::Written);
    ::umask(before);
    EXPECT_EQ(fs::status(dir / "top_scores.htm").permissions(), published);
    EXPECT_EQ(fs::status(dir / "top_scor.txt").permissions(), groupOnly);
}

// The address goes into the mail link percent-encoded: nothing in it adds a header, a recipient or
// markup to the link; the text shows it as it is, escaped for HTML.
TEST(TopScoresPageText, TheFeedbackAddressIsPercentEncodedInItsLink) {
    struct Case {
        const char* address;
        const char* link;
    };
    // The '@' stays as it is, while a '%' already in the address becomes %25, so that a mail
    // program decodes it back to the same address. The byte 0xE9 is encoded singly as %E9.
    const Case cases[] = {
        {"feedback@example.com", "feedback@example.com"},
        {"a?cc=evil@example.com", "a%3Fcc%3Devil@example.com"},
        {"a@example.com&body=hi", "a@example.com%26body%3Dhi"},
        {"a b@example.com", "a%20b@example.com"},
        {"100%@example.com", "100%25@example.com"},
        {"x\"onclick=\"y@example.com", "x%22onclick%3D%22y@example.com"},
        {"a@example.com#top", "a@example.com%23top"},
        {"a,b@example.com", "a%2Cb@example.com"},
        {"b\xE9@example.com", "b%E9@example.com"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(MailtoAddress(c.address), c.link);
        const std::string page = TopScoresPage(FixtureLists(), {}, c.address);
        // The link and the visible text are escaped by different rules and checked together in one
        // string.
        EXPECT_NE(page.find(std::string("<a href=\"mailto:") + c.link + "\">" + HtmlEscaped(c.address) + "</a>"),
                  std::string::npos);
    }
}

TEST(MasterScoresFile, NewFileHasTheExactLayout) {
    const std::string text = NewMasterScoresText({4, 9, 2024});
    // An entry has a line each for score, name, platform, fourth value and date. Untimed practice
    // leaves the fourth value out, so its entries have four lines where the other lists have five.
    EXPECT_EQ(text.substr(0, 66), "Level Mode Untimed Top Scores \n0\nNONE\n0\n0\n4 9 2024\n0\nNONE\n0\n0\n4 9 ");
    EXPECT_NE(text.find("Practice Mode Untimed Top Scores\n0\nNONE\n0\n4 9 2024\n0\nNONE\n"), std::string::npos);
    EXPECT_NE(text.find("Level Mode Timed Top Scores \n0\nNONE\n2\n0\n4 9 2024\n"), std::string::npos);
    EXPECT_NE(text.find("Practice Mode Timed Top Scores\n0\nNONE\n2\n120\n4 9 2024\n"), std::string::npos);
    // Reading and writing must agree for the untimed practice entries too, or each rewrite would
    // shift the lines that follow.
    EXPECT_EQ(ParseMasterScores(MasterScoresText(ParseMasterScores(text))), ParseMasterScores(text));
}

TEST(TopScoresPageText, RowsTitlesAndEscaping) {
    // A month of 13 is out of range and has to show as December. The name contains markup that
    // must come out as text.
    MasterLists lists = FixtureLists();
    ListOf(lists, MasterTable::PMU)[0].name = "<script>x</script>";
    const std::string page = TopScoresPage(lists, {13, 2024}, "a&b@example.com");
    EXPECT_EQ(page.find("<script>"), std::string::npos);
    EXPECT_NE(page.find("<b>&lt;script&gt;x&lt;/script&gt;</b>"), std::string::npos);
    EXPECT_NE(page.find("<tr>\n<td align=\"CENTER\" valign=\"MIDDLE\" width=\"8%\" height=\"22\"><font "
                        "color=\"#FFFFFF\"><b>#1</b></font></td>\n"),
              std::string::npos);
    EXPECT_NE(page.find("<td align=\"CENTER\" valign=\"MIDDLE\" width=\"21%\"><font color=\"#FFFFFF\"><b>2500</b>"),
              std::string::npos);
    EXPECT_NE(page.find("<font color=\"#FF0000\"><b>#12</b>"), std::string::npos);  // palette[(12 - 1) mod 10]
    EXPECT_NE(page.find("<b>December 2024</b></center></font></p>\n"), std::string::npos);
    EXPECT_NE(page.find("<b>Level \nMode / Level Challenge (Untimed)</b>"), std::string::npos);
    EXPECT_NE(page.find("mailto:a%26b@example.com\">a&amp;b@example.com</a>"), std::string::npos);
    EXPECT_EQ(page.substr(page.size() - 23), "</div>\n</body>\n</html>\n");
}

// The real tool on the fixtures, the page through an HTML parser and headless Chromium.
TEST_F(CollationTest, ToolCollatesAndThePageRendersInABrowser) {
    // 2000 points are enough to enter, so the name with markup really reaches the page that the
    // parser and the browser get.
    WriteFileBytes(dir / "in" / "scores.qel", ScoresFile(1, {"<script>x</script>", 5, 2000}, {}));
    ScratchDir data;
    setenv("KOBBLE_DATA_DIR", data.path().c_str(), 1);
    const ProcessResult run =
        RunProcess({KOBBLE_TOOL_BINARY, "collate", (dir / "in" / "scores.qel").string(), "--dir", dir.path().string()});
    EXPECT_EQ(run.exitStatus, 0);
    const std::string page = ReadFileBytes(dir / "top_scores.htm");
    EXPECT_NE(page.find("<b>&lt;script&gt;x&lt;/script&gt;</b>"), std::string::npos);
    const ProcessResult check = RunProcess({"/usr/bin/python3", (kSupport / "html_check.py").string(),
                                            (dir / "top_scores.htm").string()});
    EXPECT_EQ(check.exitStatus, 0) << check.output;

    // The browser gets a profile folder of its own, so that no running browser and no stored
    // setting can influence the result.
    ScratchDir profile;
    const fs::path shot = dir / "page.png";
    const ProcessResult chromium = RunProcess(
        {"chromium", "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
         "--disable-background-networking", "--disable-component-update", "--disable-sync",
         "--user-data-dir=" + profile.path().string(), "--window-size=900,1200", "--screenshot=" + shot.string(),
         "file://" + (dir / "top_scores.htm").string()});
    EXPECT_EQ(chromium.exitStatus, 0);
    // A missing picture counts as 0 bytes and fails the check, where file_size alone would throw.
    // The lower bound is there to tell a drawn page from an almost empty picture.
    EXPECT_GT(fs::exists(shot) ? fs::file_size(shot) : 0, 5000u);
    EXPECT_EQ(RunProcess({KOBBLE_TOOL_BINARY, "collate", (dir / "nothing.qel").string(), "--dir",
                          dir.path().string()}).exitStatus, 2);
}

// Opening a mailed-in scores file with the game itself collates it without ever making a window.
TEST_F(CollationTest, GameLaunchedWithAScoresFileCollatesWithoutAWindow) {
    // The 1500 points beat place 25, so the run has to write the page, and the name on it proves
    // that the collation took place.
    WriteFileBytes(dir / "in" / "scores.qel", ScoresFile(1, {"Launcher", 4, 1500}, {}));
    ScratchDir data;
    setenv("KOBBLE_DATA_DIR", data.path().c_str(), 1);
    // The game is given only the scores file as argument and finds the collation folder through
    // this variable, where the tool takes --dir.
    setenv("KOBBLE_COLLATION_DIR", dir.path().c_str(), 1);
    unsetenv("DISPLAY");  // no display at all: the summary goes to standard error
    const ProcessResult run = RunProcess({KOBBLE_BINARY, (dir / "in" / "scores.qel").string()});
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_NE(ReadFileBytes(dir / "top_scores.htm").find("<b>Launcher</b>"), std::string::npos);
}

}  // namespace
}  // namespace kobble

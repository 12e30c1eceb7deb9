// SPDX-License-Identifier: GPL-3.0-or-later
// The scores file: its exact text, first start, foreign and damaged files, and crash-safe rewriting.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <string>

#include "platform/AtomicFile.h"
#include "platform/DataDirectory.h"
#include "scores/FileCodec.h"
#include "scores/ScoresFile.h"
#include "tests/support/LockTesting.h"
#include "TempDataDir.h"

namespace kobble {
namespace {

// Checks the scores file from its exact bytes to its behaviour under failure. The helpers build
// texts and tables, the fixture reads and writes the raw file, and the tests pass both through
// loading, saving, inserting and clearing. Most tests reload into a second set of tables, so that
// what counts is the file and not what memory still holds. Later tests withhold the lock, feed in
// texts from other programs, and run saves in child processes that are killed or limited in file
// size.
std::string EmptyBlockText() {
    std::string s;
    for (int i = 0; i < 10; ++i) s += "NONE\n0\n0\n";
    return s;
}

// A scores file as another program might write it: any text in a zero-filled 1024-byte block.
std::string FileWithText(const std::string& text) {
    // The copy below does not check the length, so the text must fit in the block.
    std::vector<std::uint8_t> block(kScoresBlockSize, 0);
    std::copy(text.begin(), text.end(), block.begin());
    // The zero byte is appended after the encoded block because a scores file ends with one.
    return encodeBlock(block) + std::string(1, '\0');
}

ScoreTables SampleTables() {
    ScoreTables t{EmptyScoreTable(), EmptyScoreTable()};
    // The arguments run name, score, level, while the file's lines run name, level, score; this
    // entry is stored as Ann, 7, 5000.
    insertIntoTable(t.levelScores, "Ann", 5000, 7);
    insertIntoTable(t.levelScores, "Bob", 300, 2);
    insertIntoTable(t.practiceScores, "Cy", 1200, 0);
    return t;
}

class ScoresFileTest : public testing::TempDataDir {
protected:
    std::filesystem::path File() { return DataDirectory() / kScoresFileName; }
    // Opening truncates, so this replaces the whole file. The stream is a temporary, which closes
    // it at the end of the statement, and a following load sees all the bytes.
    void Write(const std::string& content) { std::ofstream(File(), std::ios::binary) << content; }
    // The marker makes a missing file differ from an empty one in a failed comparison.
    std::string Read() { return ReadWholeFile(File()).value_or("<missing>"); }
    std::string DecodedText() {
        const auto block = decodeBlock(Read());
        // The message is evaluated only when the expectation fails, so reason() is not asked of a
        // successful result.
        EXPECT_TRUE(block.ok()) << block.reason().detail;
        if (!block.ok()) return {};
        const std::vector<std::uint8_t>& data = block.value();
        // The text ends at the first zero byte; a block without one is taken whole.
        return std::string(data.begin(), std::find(data.begin(), data.end(), 0));
    }
};

// Loading with no file present also creates it. The text is the edition line, a blank line, then
// four blocks of ten entries with a blank line between them.
TEST_F(ScoresFileTest, FirstStartWritesFourEmptyBlocks) {
    ScoreTables tables;
    loadScores(tables, File());
    EXPECT_EQ(tables, (ScoreTables{EmptyScoreTable(), EmptyScoreTable()}));
    const std::string content = Read();
    EXPECT_EQ(content.size(), 1376u + 17u + 1u);
    EXPECT_EQ(content.back(), '\0');
    const std::string empty = EmptyBlockText();
    // Each block already ends in a newline, so the extra one between two blocks makes the blank
    // line.
    EXPECT_EQ(DecodedText(), "1\n\n" + empty + "\n" + empty + "\n" + empty + "\n" + empty);
}

TEST_F(ScoresFileTest, TextLayout) {
    ScoreTables t = SampleTables();
    const std::string text = ScoresText(t);
    EXPECT_EQ(text.substr(0, 28), "1\n\nAnn\n7\n5000\nBob\n2\n300\nNONE");
    const auto lines = ScoresTextLines(text);
    // 2 lines of heading, 4 blocks of 30 lines and 3 blank separators make 125.
    ASSERT_EQ(lines.size(), 125u);
    EXPECT_EQ(lines[64], "Cy");
    EXPECT_EQ(lines[65], "0");
    EXPECT_EQ(lines[66], "1200");
    for (std::size_t blank : {1u, 32u, 63u, 94u}) EXPECT_EQ(lines[blank], "") << blank;
}

TEST_F(ScoresFileTest, SavedTablesLoadBack) {
    const ScoreTables saved = SampleTables();
    ASSERT_TRUE(saveScores(saved, File()).ok());
    ScoreTables loaded;
    loadScores(loaded, File());
    EXPECT_EQ(loaded, saved);
}

// A score of 0 does not enter, even though the table has free places.
TEST_F(ScoresFileTest, InsertScoreRewritesTheFileAndClearEmptiesIt) {
    ScoreTables t;
    loadScores(t, File());
    EXPECT_TRUE(insertScore(t, ScoreTableKind::Practice, "Dee", 900, 0, File()).entered);
    EXPECT_FALSE(insertScore(t, ScoreTableKind::Level, "Nil", 0, 1, File()).entered);
    ScoreTables reread;
    // Read into fresh tables, which shows that the insertion reached the file without a separate
    // save.
    loadScores(reread, File());
    EXPECT_EQ(reread.practiceScores.entries[0], (ScoreEntry{"Dee", 900, 0}));
    clearAllScores(t, File());
    loadScores(reread, File());
    EXPECT_EQ(reread, (ScoreTables{EmptyScoreTable(), EmptyScoreTable()}));
}

// Ten entries named <prefix>0 to <prefix>9 with the level line and scores counting down from top.
std::string TenEntries(const char* prefix, int level, int top) {
    std::string text;
    for (int i = 0; i < 10; ++i) {
        text += prefix;
        text += std::to_string(i);
        text += '\n';
        text += std::to_string(level);
        text += '\n';
        // Counting down keeps the ten entries in table order, highest score first; a top of 800
        // ends at 791.
        text += std::to_string(top - i);
        text += '\n';
    }
    return text;
}

TEST_F(ScoresFileTest, AnotherEditionsTimedBlocksAreIgnoredAndWrittenBackEmpty) {
    const std::string timed = TenEntries("Tim", 3, 9000);
    const std::string level = TenEntries("L", 4, 800);
    const std::string practice = TenEntries("P", 0, 600);
    // The timed blocks stand second and fourth, between and after the two that are read.
    Write(FileWithText("2\n\n" + level + "\n" + timed + "\n" + practice + "\n" + timed));
    ScoreTables t;
    loadScores(t, File());
    EXPECT_EQ(t.levelScores.entries[9], (ScoreEntry{"L9", 791, 4}));
    EXPECT_EQ(t.practiceScores.entries[0], (ScoreEntry{"P0", 600, 0}));
    // Saving writes this program's own edition line and does not carry the foreign timed scores
    // along.
    ASSERT_TRUE(saveScores(t, File()).ok());
    const auto lines = ScoresTextLines(DecodedText());
    EXPECT_EQ(lines[0], "1");
    EXPECT_EQ(lines[33], "NONE");
    EXPECT_EQ(lines[95], "NONE");
    EXPECT_EQ(lines[97], "0");
}

// The damaged file is kept aside (the newest damage replacing an older one) before the reset.
TEST_F(ScoresFileTest, DamagedFileIsKeptAsideThenResetAndRewritten) {
    ASSERT_TRUE(saveScores(SampleTables(), File()).ok());
    std::string content = Read();
    // Picks a letter that differs from the one already there, so the content changes whatever the
    // encoding put at this place.
    content[100] = content[100] == 'A' ? 'B' : 'A';
    const std::filesystem::path aside = File().string() + ".damaged";
    // Three kinds of damage: one altered character in an otherwise valid file, a text that is no
    // scores file, and an empty file.
    for (const std::string& damaged : {content, std::string("hello\n"), std::string()}) {
        Write(damaged);
        // Starts with filled tables, so the empty result below must come from the reset.
        ScoreTables t = SampleTables();
        loadScores(t, File());
        EXPECT_EQ(t, (ScoreTables{EmptyScoreTable(), EmptyScoreTable()}));
        // The loop runs on the same directory, so from the second round on this also shows the
        // older copy being replaced.
        EXPECT_EQ(ReadWholeFile(aside), damaged);
        // Filled beforehand for the same reason: equality with t requires that the load really
        // emptied it.
        ScoreTables reread = SampleTables();
        loadScores(reread, File());
        EXPECT_EQ(reread, t);  // the file was rewritten empty, not left damaged
    }
}

// Two copies of the game read the file at start and save in turn: the second save enters its score
// into what the first one wrote, and both entries stay.
TEST_F(ScoresFileTest, ASaveEntersIntoWhatAnotherCopySavedMeanwhile) {
    ScoreTables first;
    ScoreTables second;
    loadScores(first, File());
    loadScores(second, File());
    EXPECT_TRUE(insertScore(first, ScoreTableKind::Practice, "Ann", 700, 0, File()).entered);
    // The second copy's tables were read before Ann was saved, so her entry can only reach them
    // from the file during this call.
    EXPECT_TRUE(insertScore(second, ScoreTableKind::Practice, "Bob", 500, 0, File()).entered);
    EXPECT_EQ(second.practiceScores.entries[0], (ScoreEntry{"Ann", 700, 0}));
    EXPECT_EQ(second.practiceScores.entries[1], (ScoreEntry{"Bob", 500, 0}));
    ScoreTables reread;
    loadScores(reread, File());
    EXPECT_EQ(reread, second);
}

// Whether an entry made the table and whether it reached the disk are reported separately, so a
// caller must look at both.
TEST_F(ScoresFileTest, AFailedSaveSaysWhyAndKeepsTheEntryInMemory) {
    ScoreTables t;
    loadScores(t, File());
    const ScoresChange change =
        insertScore(t, ScoreTableKind::Level, "Cy", 800, 3, dir / "no-such-folder" / kScoresFileName);
    EXPECT_TRUE(change.entered);
    EXPECT_FALSE(change.saved);
    EXPECT_EQ(change.reason, "zk_ts.qel.lock: No such file or directory");  // not even its lock can be made
    EXPECT_EQ(t.levelScores.entries[0], (ScoreEntry{"Cy", 800, 3}));
}

// A lock that cannot be had is never a write without it: the file stays as it is, the tables keep
// the change, and the next change that gets the lock makes it again on what the file then holds
// (here another copy's entry, saved meanwhile).
TEST_F(ScoresFileTest, AChangeWithoutTheLockWaitsInMemoryForTheNextChange) {
    std::optional<FileLock> holder;
    for (const test::LockBlock& b : test::LockBlocks(holder)) {
        SCOPED_TRACE(b.what);
        // Every way of blocking the lock starts again without a file, free of the previous round's
        // entries.
        std::filesystem::remove(File());
        ScoreTables mine;
        // Creates the empty file while the lock can still be had, so that there is something to
        // compare with afterwards.
        loadScores(mine, File());
        const std::string before = Read();
        b.block(File());
        // The wait for the lock runs on the test's own clock, which also lets the time spent be
        // checked below.
        test::VirtualLockClock clock;
        const ScoresChange change = insertScore(mine, ScoreTableKind::Practice, "Ann", 700, 0, File(), clock.Clock());
        EXPECT_TRUE(change.entered);
        EXPECT_FALSE(change.saved);
        EXPECT_TRUE(change.locked);
        EXPECT_FALSE(change.reason.empty());
        // Waiting is bounded: the change gives up within the allowed patience instead of holding
        // up the game.
        EXPECT_LE(clock.now, kLockPatienceMs);
        EXPECT_EQ(Read(), before) << "written without the lock";
        EXPECT_EQ(mine.practiceScores.entries[0], (ScoreEntry{"Ann", 700, 0}));
        b.lift(File());

        // Stands for another copy of the game. It loads after the lock is lifted and does not see
        // Ann, whose entry is only in the first copy's memory.
        ScoreTables other;
        loadScores(other, File());
        insertScore(other, ScoreTableKind::Practice, "Bob", 600, 0, File());
        // The change is a level score, but the save also brings in the waiting practice entry.
        // Ann's 700 then ranks above the 600 that the other copy wrote meanwhile.
        const ScoresChange next = insertScore(mine, ScoreTableKind::Level, "Cy", 900, 4, File());
        EXPECT_TRUE(next.saved);
        ScoreTables reread;
        loadScores(reread, File());
        EXPECT_EQ(reread.practiceScores.entries[0], (ScoreEntry{"Ann", 700, 0}));
        EXPECT_EQ(reread.practiceScores.entries[1], (ScoreEntry{"Bob", 600, 0}));
        EXPECT_EQ(reread.levelScores.entries[0], (ScoreEntry{"Cy", 900, 4}));
        // Once saved, nothing may stay waiting, or the next change would enter Ann a second time.
        EXPECT_TRUE(mine.unsaved.empty());
    }
}

// Clearing without the lock: the file keeps its entries until the next change, which clears them.
TEST_F(ScoresFileTest, AClearingWithoutTheLockIsMadeAtTheNextChange) {
    std::optional<FileLock> holder;
    for (const test::LockBlock& b : test::LockBlocks(holder)) {
        SCOPED_TRACE(b.what);
        ASSERT_TRUE(saveScores(SampleTables(), File()).ok());
        ScoreTables mine;
        loadScores(mine, File());
        // Holds the sample entries; the clearing must leave these bytes alone while the lock is
        // held elsewhere.
        const std::string before = Read();
        b.block(File());
        test::VirtualLockClock clock;
        const ScoresChange cleared = clearAllScores(mine, File(), clock.Clock());
        EXPECT_FALSE(cleared.saved);
        EXPECT_TRUE(cleared.locked);
        EXPECT_EQ(Read(), before) << "written without the lock";
        b.lift(File());
        // The order matters: the waiting clearing is made first and the new entry second,
        // otherwise Dee would be wiped out too.
        EXPECT_TRUE(insertScore(mine, ScoreTableKind::Practice, "Dee", 40, 0, File()).saved);
        ScoreTables reread;
        loadScores(reread, File());
        // Only Dee is expected, so the sample's Ann, Bob and Cy must be gone from the file.
        ScoreTables expected{EmptyScoreTable(), EmptyScoreTable()};
        insertIntoTable(expected.practiceScores, "Dee", 40, 0);
        EXPECT_EQ(reread, expected);
    }
}

// At start-up without the lock the file is read, never created.
TEST_F(ScoresFileTest, ALoadWithoutTheLockOnlyReads) {
    std::optional<FileLock> holder;
    for (const test::LockBlock& b : test::LockBlocks(holder)) {
        SCOPED_TRACE(b.what);
        std::filesystem::remove(File());
        b.block(File());
        test::VirtualLockClock clock;
        ScoreTables missing;
        // With no file and no lock the tables simply come up empty, and the load reports nothing.
        EXPECT_FALSE(loadScores(missing, File(), clock.Clock()).Any());
        EXPECT_FALSE(std::filesystem::exists(File())) << "created without the lock";
        EXPECT_EQ(missing, (ScoreTables{EmptyScoreTable(), EmptyScoreTable()}));
        b.lift(File());
        // The save needs the lock, so the block is lifted for it and put back before the second
        // load.
        ASSERT_TRUE(saveScores(SampleTables(), File()).ok());
        b.block(File());
        ScoreTables present;
        loadScores(present, File(), clock.Clock());
        // Reading goes ahead without the lock, so the tables are complete even while it is held.
        EXPECT_EQ(present, SampleTables());
        b.lift(File());
    }
}

// Texts from other programs: short, with long lines, stopped by a 255 byte.
TEST_F(ScoresFileTest, ForeignTextsReadLineByLine) {
    // The expected entries are written name, score, level, whereas the text gives the level before
    // the score: Short followed by 5 sets the level to 5 and leaves the score at the earlier 1.
    struct Case {
        const char* what;
        std::string text;
        ScoreEntry levelFirst;
        ScoreEntry levelSecond{"Old", 1, 1};  // by default what the table held: the file does not reach it
    };
    // Taken from the struct's default, so the value filled in and the value expected for untouched
    // entries are the same.
    const ScoreEntry before = Case{}.levelSecond;
    const Case cases[] = {
        {"lines missing keep values", "1\n\nShort\n5\n", {"Short", 1, 5}},
        {"long name cut to 15", "1\n\nAVeryLongNameIndeed\n2\n30\n", {"AVeryLongNameIn", 30, 2}},
        // the number line keeps 19 digits, which clamp; the next line is still the score
        {"line over 19 cut, rest dropped", "1\n\nN\n12345678901234567890123\n7\nM\n", {"N", 7, INT32_MAX}, {"M", 1, 1}},
        {"no digits read as 0", "1\n\nX\nabc\n-15x\n", {"X", -15, 0}},
        {"255 stops reading", "1\n\nA\n1\n10\n\xFF" "B\n2\n20\n", {"A", 10, 1}},
        {"huge numbers clamp", "1\n\nH\n99999999999\n-99999999999\n", {"H", INT32_MIN, INT32_MAX}},
    };
    for (const Case& c : cases) {
        Write(FileWithText(c.text));
        ScoreTables t;
        // Filling the table first makes visible which fields the text reached: lines that are
        // missing must leave the old values in place.
        t.levelScores.entries.fill(before);
        loadScores(t, File());
        EXPECT_EQ(t.levelScores.entries[0], c.levelFirst) << c.what;
        EXPECT_EQ(t.levelScores.entries[1], c.levelSecond) << c.what;
    }
}

TEST_F(ScoresFileTest, MailedInFileDecodesIntoTablesOrAReason) {
    std::string timed = "T\n4\n777\n";
    // Nine more entries fill the block to its 30 lines; a shorter one would shift everything after
    // it.
    for (int i = 1; i < 10; ++i) timed += "NONE\n120\n0\n";
    // Lee's three lines and 27 empty ones make up the first block, and the single newlines are the
    // blank separators. The text stops after Pia, so the fourth block has no lines at all.
    const std::string text = "3\n\nLee\n9\n4000\n" + std::string(27, '\n') + "\n" + timed + "\nPia\n0\n1500\n";
    const Result<DecodedScoresFile> decoded = DecodeScoresFile(FileWithText(text));
    ASSERT_TRUE(decoded.ok()) << decoded.reason();
    const DecodedScoresFile& d = decoded.value();
    EXPECT_EQ(d.editionCode, 3);
    EXPECT_EQ(d.Entry(ScoreBlock::LevelUntimed, 0), (ScoreEntry{"Lee", 4000, 9}));
    EXPECT_EQ(d.Entry(ScoreBlock::LevelTimed, 0), (ScoreEntry{"T", 777, 4}));
    EXPECT_EQ(d.Entry(ScoreBlock::PracticeUntimed, 0), (ScoreEntry{"Pia", 1500, 0}));
    // Unlike loading into tables that already hold something, decoding starts from default
    // entries, so absent lines give an empty entry.
    EXPECT_EQ(d.Entry(ScoreBlock::PracticeTimed, 0), ScoreEntry{});  // lines absent
    // The tables hold the untimed scores; the timed ones are reached through Entry.
    EXPECT_EQ(d.tables.practiceScores.entries[0], (ScoreEntry{"Pia", 1500, 0}));
    EXPECT_FALSE(DecodeScoresFile("not a scores file").ok());
    EXPECT_FALSE(DecodeScoresFile("not a scores file").reason().empty());
}

// Runs body in a child process and returns how it ended (the exit status, or 128 + signal).
template <typename Body>
int InChild(Body body) {
    const pid_t pid = fork();
    // Only the child runs the body, on its own copy of the memory, so changes to captured
    // variables do not come back to the parent.
    if (pid == 0) {
        body();
        // Leaves at once without unwinding. Returning would let the child carry on with the
        // parent's test and clean up the directory both of them share.
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // Adding 128 keeps a death by signal apart from small exit codes: SIGKILL, number 9, is
    // returned as 137.
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

TEST_F(ScoresFileTest, KilledBetweenTemporaryWriteAndRenameLeavesTheOldTables) {
    const ScoreTables old = SampleTables();
    ASSERT_TRUE(saveScores(old, File()).ok());
    ScoreTables changed = old;
    insertIntoTable(changed.levelScores, "Zed", 99999, 50);
    // The function handed to the save runs after the temporary file is written and before it takes
    // the real name. SIGKILL cannot be caught, so no cleanup follows, much as in a power cut.
    const int end = InChild([&] { saveScores(changed, File(), [] { raise(SIGKILL); }); });
    EXPECT_EQ(end, 128 + SIGKILL);

    std::size_t leftovers = 0;
    for (const auto& entry : std::filesystem::directory_iterator(File().parent_path())) {
        // The comparison adds 1 for every entry that is not the scores file itself.
        leftovers += entry.path().filename() != kScoresFileName;
    }
    EXPECT_EQ(leftovers, 1u);  // the finished temporary file the killed run never renamed
    ScoreTables loaded;
    loadScores(loaded, File());
    EXPECT_EQ(loaded, old);

    // The leftover temporary file must not stand in the way of a later save.
    EXPECT_EQ(InChild([&] { _exit(saveScores(changed, File()).ok() ? 0 : 1); }), 0);
    loadScores(loaded, File());
    EXPECT_EQ(loaded, changed);
}

TEST_F(ScoresFileTest, FullDiskKeepsTheOldFile) {
    ASSERT_TRUE(saveScores(SampleTables(), File()).ok());
    const std::string before = Read();
    // Done in a child because the limit holds for the whole process, and a lowered hard limit
    // cannot be raised again without privileges.
    const int end = InChild([&] {
        // By default this signal would end the process at the limit; ignored, it makes the write
        // return an error that the save has to handle.
        signal(SIGXFSZ, SIG_IGN);
        const rlimit tiny{100, 100};  // writes beyond 100 bytes fail as on a full disk
        setrlimit(RLIMIT_FSIZE, &tiny);
        _exit(saveScores(ScoreTables{EmptyScoreTable(), EmptyScoreTable()}, File()).ok() ? 0 : 1);
    });
    // Exit code 1 means the save reported its failure; a death by signal would have given 128 or
    // more.
    EXPECT_EQ(end, 1);
    EXPECT_EQ(Read(), before);
    EXPECT_FALSE(saveScores(SampleTables(), dir / "no-such-folder" / kScoresFileName).ok());
}

}  // namespace
}  // namespace kobble

// SPDX-License-Identifier: GPL-3.0-or-later
// Reading files from outside: only regular files are read, nothing blocks, nothing is read past the
// limit, the e-mail game file included; the lock file is never a symbolic link; stale temporary
// files go, nothing else does.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <future>
#include <optional>

#include "AppFixture.h"
#include "email/EmailGameFile.h"
#include "platform/AtomicFile.h"
#include "platform/FileLock.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/LockTesting.h"

namespace kobble {
namespace {

namespace fs = std::filesystem;
using test::ScratchDir;
using test::WriteFileBytes;

// Runs a read of path with a bound: a read that blocks (a pipe opened the ordinary way) fails the
// test instead of hanging it, and is set free by opening the pipe's other end.
template <typename Read>
auto Bounded(const fs::path& path, Read read) {
    // The async policy forces a real thread. A deferred task would not start during the wait, and
    // wait_for would report it as not ready straight away.
    auto result = std::async(std::launch::async, read);
    if (result.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        ADD_FAILURE() << "reading " << path << " blocked";
        // A reader stuck opening a pipe waits for a writer, so opening the write end releases it,
        // and closing that end again gives it end of file. O_NONBLOCK keeps this open from
        // blocking in turn: with no reader on the pipe it fails, and the negative descriptor is
        // skipped.
        const int writer = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0) ::close(writer);
    }
    // get() waits for the thread to finish, so the callable may capture the caller's locals by
    // reference. It also rethrows an exception from the read on the test's own thread.
    return result.get();
}

FileRead BoundedRead(const fs::path& path, std::size_t limit = kReadLimit) {
    return Bounded(path, [&] { return ReadRegularFile(path, limit); });
}

// One row of the reader's table: make sets up the file system inside an empty folder and returns
// the path to read, which may name something that does not exist.
struct Case {
    const char* what;
    std::function<fs::path(const fs::path& dir)> make;
    ReadOutcome outcome;
    const char* reason;  // the reason expected, or the content when read
    // Comes last with a default so that a row leaves it out unless it tests a limit of its own.
    std::size_t limit = kReadLimit;
};

fs::path Regular(const fs::path& dir, const std::string& content) {
    WriteFileBytes(dir / "file", content);
    return dir / "file";
}

// The check is EXPECT and not ASSERT because ASSERT returns without a value, which a function
// returning a path cannot do. Mode 0600 lets the owner open the pipe, so a refusal comes from its
// type and not from its permissions.
fs::path Pipe(const fs::path& dir) {
    EXPECT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    return dir / "pipe";
}

// The target is stored as given and need not exist, which is what lets the rows build a dangling
// link, or a loop by pointing "link" at itself.
fs::path LinkTo(const fs::path& dir, const fs::path& target) {
    fs::create_symlink(target, dir / "link");
    return dir / "link";
}

// resize_file needs an existing file, hence the empty write first.
fs::path Sized(const fs::path& dir, std::uintmax_t size) {
    WriteFileBytes(dir / "big", "");
    fs::resize_file(dir / "big", size);  // sparse: no megabytes are written
    return dir / "big";
}

TEST(ReadRegularFile, ReadsRegularFilesOnlyAndRefusesTheRestWithTheReason) {
    // The limit is inclusive: with a limit of 4, "1234" is read and "12345" is refused.
    // /proc/self/mem stands for a read error because it opens like a regular file, but reading at
    // offset 0 hits an unmapped address. A path through a file counts as Failed, not Missing,
    // although nothing exists there either.
    const Case cases[] = {
        {"a regular file", [](const fs::path& d) { return Regular(d, "abc"); }, ReadOutcome::Read, "abc"},
        {"an empty file", [](const fs::path& d) { return Regular(d, ""); }, ReadOutcome::Read, ""},
        {"nothing", [](const fs::path& d) { return d / "none"; }, ReadOutcome::Missing, "No such file or directory"},
        {"a named pipe", Pipe, ReadOutcome::NotAFile, "Not a regular file"},
        {"a folder", [](const fs::path& d) { fs::create_directory(d / "sub"); return d / "sub"; },
         ReadOutcome::NotAFile, "Is a directory"},
        {"a link to a regular file", [](const fs::path& d) { return LinkTo(d, Regular(d, "linked")); },
         ReadOutcome::Read, "linked"},
        {"a link to a named pipe", [](const fs::path& d) { return LinkTo(d, Pipe(d)); }, ReadOutcome::NotAFile,
         "Not a regular file"},
        {"a dangling link", [](const fs::path& d) { return LinkTo(d, d / "gone"); }, ReadOutcome::Missing,
         "No such file or directory"},
        {"a symbolic link loop", [](const fs::path& d) { return LinkTo(d, d / "link"); }, ReadOutcome::Failed,
         "Too many levels of symbolic links"},
        {"a device", [](const fs::path& d) { return LinkTo(d, "/dev/zero"); }, ReadOutcome::NotAFile,
         "Not a regular file"},
        {"a read error", [](const fs::path& d) { return LinkTo(d, "/proc/self/mem"); }, ReadOutcome::Failed,
         "Input/output error"},
        {"a name longer than the system allows", [](const fs::path& d) { return d / std::string(300, 'n'); },
         ReadOutcome::Failed, "File name too long"},
        {"a path through a file", [](const fs::path& d) { return Regular(d, "x") / "inside"; }, ReadOutcome::Failed,
         "Not a directory"},
        {"one byte over the limit", [](const fs::path& d) { return Sized(d, kReadLimit + 1); }, ReadOutcome::TooLarge,
         "Larger than 1 MiB"},
        {"a smaller limit", [](const fs::path& d) { return Regular(d, "12345"); }, ReadOutcome::TooLarge,
         "Larger than 4 bytes", 4},
        {"exactly the limit", [](const fs::path& d) { return Regular(d, "1234"); }, ReadOutcome::Read, "1234", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each row, since the helpers use fixed names: a second "link" or "pipe"
        // in the same folder could not be created.
        ScratchDir dir;
        const fs::path path = c.make(dir.path());
        const FileRead read = BoundedRead(path, c.limit);
        EXPECT_EQ(read.outcome, c.outcome);
        // The two meanings of the reason column meet here: content for a successful read, the
        // error text for the rest.
        EXPECT_EQ(read.ok() ? read.content : read.reason, c.reason);
        // A missing file is neither ok nor unreadable, so callers can tell "not there" from "there
        // but refused".
        EXPECT_EQ(read.Unreadable(), c.outcome != ReadOutcome::Read && c.outcome != ReadOutcome::Missing);
        // ReadWholeFile reduces the outcome to a value or none, so an empty file must still give a
        // value, here an empty string.
        EXPECT_EQ(ReadWholeFile(path, c.limit).has_value(), c.outcome == ReadOutcome::Read);
    }
}

TEST(ReadRegularFile, ReadsAFileWhoseSizeTheSystemDoesNotKnow) {
    // Checks the premise of the test: the file claims a size of 0 yet has content, so a reader
    // that trusts the reported size would return nothing.
    ASSERT_EQ(fs::file_size("/proc/self/status"), 0u);
    const FileRead read = BoundedRead("/proc/self/status");
    ASSERT_TRUE(read.ok()) << read.reason;
    EXPECT_NE(read.content.find("Name:"), std::string::npos);
    // With a reported size of 0 a check of the size alone would pass, so the limit has to be
    // applied to the bytes actually read.
    EXPECT_EQ(BoundedRead("/proc/self/status", 8).outcome, ReadOutcome::TooLarge);
}

TEST(ReadRegularFile, AFileWithoutReadPermissionIsRefused) {
    if (::geteuid() == 0) GTEST_SKIP() << "running as root: root reads a file of mode 000 all the same";
    ScratchDir dir;
    const fs::path path = Regular(dir.path(), "secret");
    fs::permissions(path, fs::perms::none);
    const FileRead read = BoundedRead(path);
    EXPECT_EQ(read.outcome, ReadOutcome::Failed);
    EXPECT_EQ(read.reason, "Permission denied");
}

// The e-mail game file goes through the same reader: whatever is not a regular file is refused at
// once, and a link to a real game file is followed.
TEST(EmailGameFileRead, OnlyARegularFileIsRead) {
    // A real game file from the fuzz corpus, used through a link. It is the one row expected to
    // succeed, which shows that the refusals below do not come from a reader that rejects
    // everything.
    const fs::path game = fs::path(KOBBLE_FUZZ_CORPUS) / "fuzz_email_game_file" / "turn.kbl";
    struct Case {
        const char* what;
        std::function<fs::path(const fs::path& dir)> make;
        bool read;
    };
    const Case cases[] = {
        {"a link to a game file", [&](const fs::path& d) { return LinkTo(d, game); }, true},
        {"a named pipe", Pipe, false},
        {"a folder", [](const fs::path& d) { fs::create_directory(d / "turn.kbl"); return d / "turn.kbl"; }, false},
        {"a symbolic link loop", [](const fs::path& d) { return LinkTo(d, d / "link"); }, false},
        {"a device", [](const fs::path& d) { return LinkTo(d, "/dev/zero"); }, false},
        {"a read error", [](const fs::path& d) { return LinkTo(d, "/proc/self/mem"); }, false},
        {"over the read limit", [](const fs::path& d) { return Sized(d, kReadLimit + 1); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchDir dir;
        const fs::path path = c.make(dir.path());
        // Calls readEmailGameFile itself under the time bound, since BoundedRead would test just
        // the reader beneath it.
        EXPECT_EQ(Bounded(path, [&] { return readEmailGameFile(path).ok(); }), c.read);
    }
}

// The game started with a pipe as its game file reaches the main menu instead of hanging.
class PipeLaunchTest : public testing::AppTest {};

TEST_F(PipeLaunchTest, APipeGivenAsTheGameFileStartsTheMainMenu) {
    const fs::path pipe = dir / "turn.kbl";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    App launched(*platform, AppConfig{42, pipe.string(), DataDirectory(), KOBBLE_TEST_RESOURCES}, TheShell());
    // StartUp runs on the helper thread while this thread waits in Bounded, so launched is not
    // touched by both at once and its screen can be read afterwards.
    Bounded(pipe, [&] {
        StartUp(launched);
        return true;
    });
    EXPECT_EQ(launched.screen, ScreenState::MainMenu);
    // The pipe must still be there as a pipe: starting up may not delete it or put a file in its
    // place.
    EXPECT_TRUE(fs::is_fifo(pipe));
}

// Whatever stands in the lock's way, the lock is never held without being had, and the wait is
// measured on the clock given: exactly the patience when another holder keeps it, nothing when the
// lock file cannot be one.
TEST(FileLock, ALockThatCannotBeHadIsReportedAfterABoundedWait) {
    struct Case {
        const char* what;
        std::function<void(const fs::path& dir)> block;  // in the way of dir/"scores"'s lock
        bool wholeFolder;
        LockState state;
        std::uint64_t waitedMs;
        const char* reason;
    };
    // Lives outside the rows because the competing lock has to stay held after block returns,
    // while the lock under test is being tried.
    std::optional<FileLock> other;
    // A busy lock is worth waiting for, so those rows use up kLockPatienceMs. An unusable one
    // cannot improve by waiting, so those rows expect 0.
    const Case cases[] = {
        {"nothing in the way", [](const fs::path&) {}, false, LockState::Held, 0, ""},
        {"another holder", [&](const fs::path& dir) { other.emplace(dir / "scores", SteadyLockClock()); }, false,
         LockState::Busy, kLockPatienceMs, "another program holds its lock"},
        {"a folder in the lock file's place", [](const fs::path& dir) { fs::create_directory(dir / "scores.lock"); },
         false, LockState::Unusable, 0, "scores.lock is not a regular file"},
        {"a link in the lock file's place",
         [](const fs::path& dir) { fs::create_symlink(dir / "elsewhere", dir / "scores.lock"); }, false,
         LockState::Unusable, 0, "scores.lock is not a regular file"},
        {"a pipe in the lock file's place", [](const fs::path& dir) { ::mkfifo((dir / "scores.lock").c_str(), 0600); },
         false, LockState::Unusable, 0, "scores.lock is not a regular file"},
        {"another holder of the folder",
         [&](const fs::path& dir) { other.emplace(FileLock::WholeFolder{}, dir, SteadyLockClock()); }, true,
         LockState::Busy, kLockPatienceMs, "another program holds its lock"},
        {"no folder to lock", [](const fs::path& dir) { fs::remove_all(dir); }, true, LockState::Unusable, 0,
         "No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchDir dir;
        const fs::path folder = dir / "folder";
        // The lock works on a subfolder so that the "no folder to lock" row can remove it and
        // leave the scratch folder itself in place.
        fs::create_directory(folder);
        // Lets go of the lock an earlier row may have left here, so that each row starts without a
        // competing holder.
        other.reset();
        c.block(folder);
        test::VirtualLockClock clock;
        const auto start = std::chrono::steady_clock::now();
        // Both holders live in this one process, so the lock must also exclude a second FileLock
        // in the same process. Classic fcntl record locks, which belong to the process, would not
        // do that by themselves.
        const FileLock lock = c.wholeFolder ? FileLock(FileLock::WholeFolder{}, folder, clock.Clock())
                                            : FileLock(folder / "scores", clock.Clock());
        EXPECT_EQ(lock.State(), c.state);
        EXPECT_EQ(lock.Held(), c.state == LockState::Held);
        EXPECT_EQ(lock.Reason(), c.reason);
        // The virtual clock adds up the time the lock believes it waited, so the full patience can
        // be checked exactly while the real time below stays under a second.
        EXPECT_EQ(clock.now, c.waitedMs);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << "waited in real time";
        // Matters for the link row: creating the lock file through the dangling link would make
        // "elsewhere" appear.
        EXPECT_FALSE(fs::exists(folder / "elsewhere")) << "the link's target was created";
    }
}

TEST(FileLock, AFolderLockExcludesASecondHolderAndLeavesNoFile) {
    ScratchDir dir;
    const FileLock first(FileLock::WholeFolder{}, dir.path(), SteadyLockClock());
    ASSERT_TRUE(first.Held());
    // Checked while the lock is held, so a lock file placed inside the folder would show up here.
    EXPECT_TRUE(fs::is_empty(dir.path()));
    test::VirtualLockClock clock;
    EXPECT_FALSE(FileLock(FileLock::WholeFolder{}, dir.path(), clock.Clock()).Held())
        << "a second lock on a held folder was granted";
}

// The replacement keeps the mode of the file it replaces (a published page stays readable by the web
// server); a new file is private, or what the umask gives.
TEST(WriteFileAtomically, KeepsTheModeOfTheFileItReplaces) {
    // A row without an existing mode starts with no file at all, so newFile and umask decide the
    // result. With one, the old mode must win over both.
    struct Case {
        const char* what;
        std::optional<fs::perms> existing;
        NewFileMode newFile;
        mode_t umask;
        fs::perms expected;
    };
    using P = fs::perms;
    const P rw_r_r = P::owner_read | P::owner_write | P::group_read | P::others_read;
    const P rw = P::owner_read | P::owner_write;
    // Each umask is chosen to expose a wrong source for the mode. A 0644 page under umask 077
    // would drop to 0600 if it were treated as new, and group write would be lost under 022. For
    // new shared files 0666 gives 0644 under 022 and 0600 under 077, while a private one is 0600
    // even under 022.
    const Case cases[] = {
        {"a readable page, published", rw_r_r, NewFileMode::Shared, 077, rw_r_r},
        {"a readable file of the game's", rw_r_r, NewFileMode::Private, 077, rw_r_r},
        {"a private file", rw, NewFileMode::Shared, 022, rw},
        {"a group-writable file", rw | P::group_write, NewFileMode::Shared, 022, rw | P::group_write},
        {"a new published file", std::nullopt, NewFileMode::Shared, 022, rw_r_r},
        {"a new published file, private umask", std::nullopt, NewFileMode::Shared, 077, rw},
        {"a new file of the game's", std::nullopt, NewFileMode::Private, 022, rw},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchDir dir;
        const fs::path file = dir / "top_scores.htm";
        if (c.existing) {
            WriteFileBytes(file, "old");
            // Sets the mode explicitly because the one given at creation depends on the umask of
            // whoever runs the tests.
            fs::permissions(file, *c.existing);
        }
        // The umask belongs to the whole process, so it is put back right after the write and
        // before the ASSERT, which would leave the test early and let the changed mask reach later
        // tests.
        const mode_t before = ::umask(c.umask);
        const Result<void> written = WriteFileAtomically(file, "new", c.newFile);
        ::umask(before);
        ASSERT_TRUE(written.ok()) << written.reason();
        EXPECT_EQ(test::ReadFileBytes(file), "new");
        EXPECT_EQ(fs::status(file).permissions(), c.expected);
    }
}

TEST(RemoveStaleTemporaries, RemovesOnlyTheFilesTemporariesOfThatFile) {
    ScratchDir dir;
    const fs::path file = dir / "top_scor.txt";
    const std::vector<std::string> stale = {"top_scor.txt.tmp.AbC123", "top_scor.txt.tmp.zzzzzz"};
    // Each name misses the pattern of file name, ".tmp." and six characters in one way: no suffix,
    // eight characters, five characters, another file's name, an extra leading letter, or "x"
    // where the second dot belongs.
    const std::vector<std::string> kept = {"top_scor.txt", "top_scor.txt.tmp.toolong1", "top_scor.txt.tmp.short",
                                           "top_scores.htm.tmp.AbC123", "xtop_scor.txt.tmp.AbC123",
                                           "top_scor.txt.tmpxAbC123"};
    for (const std::string& name : stale) WriteFileBytes(dir / name, "old");
    for (const std::string& name : kept) WriteFileBytes(dir / name, "keep");
    // "folder" and "linkxx" are six characters long, so these two names do match the pattern and
    // are kept because of their type alone.
    fs::create_directory(dir / "top_scor.txt.tmp.folder");
    fs::create_symlink(dir / "top_scor.txt", dir / "top_scor.txt.tmp.linkxx");
    RemoveStaleTemporaries(file);
    for (const std::string& name : stale) EXPECT_FALSE(fs::exists(dir / name)) << name;
    for (const std::string& name : kept) EXPECT_TRUE(fs::exists(dir / name)) << name;
    EXPECT_TRUE(fs::is_directory(dir / "top_scor.txt.tmp.folder"));
    // is_symlink looks at the link itself, whereas exists would follow it to top_scor.txt.
    EXPECT_TRUE(fs::is_symlink(dir / "top_scor.txt.tmp.linkxx"));
    RemoveStaleTemporaries(dir / "missing" / "top_scor.txt");  // a folder that is not there: nothing happens
}

}  // namespace
}  // namespace kobble

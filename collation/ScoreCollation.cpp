// SPDX-License-Identifier: GPL-3.0-or-later
// runScoreCollation: read, decode, check each table's submission, insert, write, report.
#include "collation/ScoreCollation.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <vector>

#include "collation/ScorePage.h"
#include "platform/AtomicFile.h"
#include "platform/FileLock.h"
#include "scores/NumberText.h"
#include "scores/ScoresFile.h"

namespace kobble {
namespace fs = std::filesystem;
namespace {

constexpr const char* kFileTitle = "High Score Processing";
constexpr const char* kCheckTitle = "Processing High Score";
constexpr const char* kSummaryTitle = "ZORTA Kobble High Score Processing";

struct NamedScore {
    const char* name;
    std::int32_t score;
};

// Earlier postings that never reached the logs.
constexpr NamedScore kPostedLevelPairs[] = {{"Wigglet", 31415}, {"KB Tester", 99999}};
constexpr NamedScore kPostedPracticePairs[] = {{"Wigglet", 2718}, {"KB Tester", 8888}};

// Where each table's submission sits in the scores text, and how it is checked.
struct TableRule {
    std::size_t nameLine, fourthLine, scoreLine;  // fourthLine 0: none
    std::int32_t tooHigh;
    const char* tooHighText;
    const char* logFile;
};

const TableRule& RuleOf(MasterTable t) {
    static const TableRule kRules[] = {
        {2, 3, 4, 100001, "Level Mode Score was too high - are you kidding|!", "lmu_ts.txt"},
        {64, 0, 66, 17801, "Practice Mode Score was too high - are you kidding|!", "pmu_ts.txt"},
        {33, 34, 35, 200001, "Timed Level Mode Score was too high - are you kidding|!", "lmt_ts.txt"},
        {95, 96, 97, 30001, "Timed Practice Mode Score was too high - are you kidding|!", "pmt_ts.txt"},
    };
    return kRules[static_cast<std::size_t>(t)];
}

constexpr const char* kSettingsFile = "ts_set.txt";
constexpr const char* kMasterFile = "top_scor.txt";
constexpr const char* kPageFile = "top_scores.htm";
constexpr const char* kLogFolder = "kobble";
// A log gains a record at every posting and is never trimmed: it may grow well past the usual limit.
constexpr std::size_t kLogReadLimit = std::size_t{64} << 20;

struct PageSettings {
    PageHeading heading;
    bool showSummary = true;
};

// What the run works on besides the submission.
struct FolderInputs {
    PageSettings settings;
    MasterLists lists;
    PostedLogs logs;
    std::optional<std::string> page;  // as it is on disk
};

struct Message {
    std::string text, title;
};

std::string CouldNotWrite(const fs::path& dir, const std::string& detail) {
    return "The top scores could not be written in " + dir.string() + "\n(" + detail + ")";
}

// A file of the folder: its content, nothing when it is missing, or the failure when it is there
// but cannot be read.
using FolderFile = Result<std::optional<std::string>>;

// A link is never followed: one planted in a file's place would publish, or overwrite, another file.
FolderFile ReadFolderFile(const CollationSetup& setup, const fs::path& name, std::size_t limit = kReadLimit) {
    FileRead read = ReadRegularFile(setup.dir / name, limit, Links::Refuse);
    if (read.ok()) return std::optional<std::string>(std::move(read.content));
    if (read.outcome == ReadOutcome::Missing) return std::optional<std::string>();
    return Fail(CouldNotWrite(setup.dir, name.string() + " cannot be read: " + read.reason));
}

PageSettings ParsePageSettings(std::string_view text) {
    PageSettings settings;
    settings.heading.month = TakeInteger(text).value_or(settings.heading.month);
    settings.heading.year = TakeInteger(text).value_or(settings.heading.year);
    settings.showSummary = TakeInteger(text).value_or(1) == 1;
    return settings;
}

// The four tables' logs, or the failure at the first that cannot be read.
Result<PostedLogs> ReadLogs(const CollationSetup& setup) {
    std::error_code ec;
    if (fs::symlink_status(setup.dir / kLogFolder, ec).type() == fs::file_type::symlink)
        return Fail(CouldNotWrite(setup.dir, std::string(kLogFolder) + " cannot be read: A symbolic link"));
    PostedLogs logs;
    for (MasterTable t : kMasterTables) {
        const FolderFile log = ReadFolderFile(setup, fs::path(kLogFolder) / RuleOf(t).logFile, kLogReadLimit);
        if (!log.ok()) return Fail(log.reason());
        logs[static_cast<std::size_t>(t)] = ParsePostedLog(log.value().value_or(""));
    }
    return logs;
}

// The folder's files are published: a new one is given the mode the umask gives, not a private one.
Result<void> WriteFolderFile(const CollationSetup& setup, const char* name, const std::string& content) {
    const Result<void> written = WriteFileAtomically(setup.dir / name, content, NewFileMode::Shared);
    if (!written.ok()) return Fail(CouldNotWrite(setup.dir, std::string(name) + ": " + written.reason()));
    return {};
}

// The master file the run found missing, written now, or the failure.
Result<std::string> CreateMasterFile(const CollationSetup& setup) {
    std::string text = NewMasterScoresText(setup.today);
    if (const Result<void> written = WriteFolderFile(setup, kMasterFile, text); !written.ok())
        return Fail(written.reason());
    return text;
}

// Everything is read before anything is written; the first file that cannot be read is the failure.
// A missing master file is created once everything else could be read.
Result<FolderInputs> ReadFolderInputs(const CollationSetup& setup) {
    FolderInputs inputs;
    const FolderFile master = ReadFolderFile(setup, kMasterFile);
    if (!master.ok()) return Fail(master.reason());
    const FolderFile settings = ReadFolderFile(setup, kSettingsFile);
    if (!settings.ok()) return Fail(settings.reason());
    Result<PostedLogs> logs = ReadLogs(setup);
    if (!logs.ok()) return Fail(logs.reason());
    const FolderFile page = ReadFolderFile(setup, kPageFile);
    if (!page.ok()) return Fail(page.reason());
    inputs.page = page.value();
    inputs.logs = std::move(logs).value();
    if (settings.value()) inputs.settings = ParsePageSettings(*settings.value());
    const Result<std::string> masterText =
        master.value() ? Result<std::string>(*master.value()) : CreateMasterFile(setup);
    if (!masterText.ok()) return Fail(masterText.reason());
    inputs.lists = ParseMasterScores(masterText.value());
    return inputs;
}

std::string LineAt(const std::vector<std::string>& lines, std::size_t i) { return i < lines.size() ? lines[i] : ""; }

MasterEntry SubmittedEntry(const DecodedScoresFile& decoded, MasterTable t, const CollationDate& today) {
    const TableRule& rule = RuleOf(t);
    MasterEntry e;
    e.name = ListedName(LineAt(decoded.lines, rule.nameLine));
    e.score = LeadingInteger(LineAt(decoded.lines, rule.scoreLine));
    e.fourth = rule.fourthLine != 0 ? LeadingInteger(LineAt(decoded.lines, rule.fourthLine)) : 0;
    e.platform = decoded.editionCode;
    e.date = today;
    return e;
}

// A score this high can only come from a doubled game without Singles, which makes it even.
bool OddUndoubledPractice(MasterTable t, std::int32_t score) {
    return t == MasterTable::PMU && score >= 9001 && score % 2 != 0;
}

bool InBuiltInPairs(MasterTable t, const MasterEntry& e) {
    const auto matches = [&](const auto& pairs) {
        for (const NamedScore& p : pairs) {
            if (e.name == p.name && e.score == p.score) return true;
        }
        return false;
    };
    if (t == MasterTable::LMU) return matches(kPostedLevelPairs);
    if (t == MasterTable::PMU) return matches(kPostedPracticePairs);
    return false;
}

bool InPostedLog(const PostedScores& log, const MasterEntry& e) {
    for (const PostedScore& posted : log) {
        if (posted.name == e.name && posted.score == e.score) return true;
    }
    return false;
}

// The player's first listed entry gives way to a higher score and rejects an equal or lower one.
bool PassesNameRule(MasterList& list, const MasterEntry& e) {
    for (MasterEntry& listed : list) {
        if (listed.name != e.name) continue;
        if (listed.score >= e.score) return false;
        listed.score = 0;
        return true;
    }
    return true;
}

bool PassesChecks(MasterTable t, MasterList& list, const MasterEntry& e, const PostedScores& log,
                  const MessageSink& show) {
    const TableRule& rule = RuleOf(t);
    if (e.score >= rule.tooHigh) {
        show(rule.tooHighText, kCheckTitle);
        return false;
    }
    if (OddUndoubledPractice(t, e.score)) {
        show("Practice Mode Score was too high not to be doubled - are you kidding|!", kCheckTitle);
        return false;
    }
    if (InBuiltInPairs(t, e) || InPostedLog(log, e)) return false;
    return PassesNameRule(list, e);
}

// Carries the entry down the list, swapping it with every lower score; true when it entered.
bool InsertEntry(MasterList& list, MasterEntry carried) {
    bool changed = false;
    for (MasterEntry& place : list) {
        if (place.score < carried.score) {
            std::swap(place, carried);
            changed = true;
        }
    }
    return changed;
}

std::string SummaryText(const std::array<bool, 4>& changed) {
    std::string text;
    for (MasterTable t : kMasterTables) {
        text += std::string("New ") + kMasterTableNames[static_cast<std::size_t>(t)] + " Score: " +
                (changed[static_cast<std::size_t>(t)] ? "Yes!!\n" : "No :(\n");
    }
    return text;
}

// The submitted file decoded, or what the run says instead.
Result<DecodedScoresFile> ReadSubmission(const fs::path& file, const CollationSetup& setup) {
    const FileRead read = ReadRegularFile(file);  // one too large reads as undecodable
    if (read.outcome == ReadOutcome::Missing) return Fail("No high score file to be processed");
    if (read.outcome == ReadOutcome::NotAFile || read.outcome == ReadOutcome::Failed)
        return Fail("The high score file " + file.string() + " cannot be read (" + read.reason + ")");
    if (read.ok() && read.content.empty()) setup.show("FREAD returned 0", kFileTitle);
    Result<DecodedScoresFile> decoded = DecodeScoresFile(read.content);
    if (!read.ok() || !decoded.ok()) return Fail("High score file did not pass decoding check");
    return decoded;
}

// The master file when a list changed, then the page when it does not show what the lists hold: a
// run stopped between the two left the lists newer than the page, and this run catches the page up.
Result<void> WriteOutputs(const CollationSetup& setup, const FolderInputs& inputs, bool listsChanged) {
    if (listsChanged) {
        if (Result<void> master = WriteFolderFile(setup, kMasterFile, MasterScoresText(inputs.lists)); !master.ok())
            return master;
    }
    const std::string page = TopScoresPage(inputs.lists, inputs.settings.heading, setup.feedbackAddress);
    if (inputs.page == page) return {};
    return WriteFolderFile(setup, kPageFile, page);
}

// The run's part under the folder's lock; what it has to say goes to `say`, shown after the lock is
// let go, so that no box keeps another run waiting.
CollationOutcome CollateLocked(const DecodedScoresFile& submitted, const CollationSetup& setup, const MessageSink& say) {
    // Two runs at once would each write the lists without the other's entry, and one could take
    // the other's temporary files for stale ones.
    const FileLock lock(FileLock::WholeFolder{}, setup.dir, setup.clock);
    if (lock.State() == LockState::Busy) {
        say(kFolderBusy, kFileTitle);
        return CollationOutcome::Busy;
    }
    if (!lock.Held()) {
        say(CouldNotWrite(setup.dir, "the folder cannot be locked: " + lock.Reason()), kFileTitle);
        return CollationOutcome::WriteFailed;
    }
    RemoveStaleTemporaries(setup.dir / kMasterFile);
    RemoveStaleTemporaries(setup.dir / kPageFile);
    Result<FolderInputs> read = ReadFolderInputs(setup);
    if (!read.ok()) {
        say(read.reason(), kFileTitle);
        return CollationOutcome::WriteFailed;
    }
    FolderInputs& inputs = read.value();
    const std::array<bool, 4> changed = MergeSubmission(inputs.lists, submitted, inputs.logs, setup.today, say);
    const bool anyChanged = changed[0] || changed[1] || changed[2] || changed[3];
    const Result<void> written = WriteOutputs(setup, inputs, anyChanged);
    // A failed write is the last word: the summary's "Yes!!" tells what qualified, not what was saved.
    if (inputs.settings.showSummary) {
        say(SummaryText(changed) + (written.ok() ? "" : "\n" + written.reason()), kSummaryTitle);
    } else if (!written.ok()) {
        say(written.reason(), kFileTitle);
    }
    if (!written.ok()) return CollationOutcome::WriteFailed;
    return anyChanged ? CollationOutcome::Written : CollationOutcome::Unchanged;
}

}  // namespace

PostedScores ParsePostedLog(std::string_view text) {
    PostedScores records;
    const auto next = [&text]() {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        return line;
    };
    while (!text.empty()) {
        const std::string_view name = next();
        const std::int32_t score = LeadingInteger(next());
        if (name == "KB_MASTER" && score == -500) break;
        records.push_back({ListedName(name), score});
    }
    return records;
}

std::array<bool, 4> MergeSubmission(MasterLists& lists, const DecodedScoresFile& submitted, const PostedLogs& logs,
                                    const CollationDate& today, const MessageSink& show) {
    std::array<bool, 4> changed = {};
    for (MasterTable t : kMasterTables) {
        const auto i = static_cast<std::size_t>(t);
        MasterList& list = ListOf(lists, t);
        const MasterEntry entry = SubmittedEntry(submitted, t, today);
        if (PassesChecks(t, list, entry, logs[i], show)) changed[i] = InsertEntry(list, entry);
    }
    return changed;
}

CollationOutcome runScoreCollation(const fs::path& submittedFile, const CollationSetup& setup) {
    // The submission first: one that is missing or does not decode leaves every file as it was,
    // not even a fresh master file behind.
    const Result<DecodedScoresFile> decoded = ReadSubmission(submittedFile, setup);
    if (!decoded.ok()) {
        setup.show(decoded.reason(), kFileTitle);
        return CollationOutcome::Stopped;
    }
    std::vector<Message> said;
    const CollationOutcome outcome =
        CollateLocked(decoded.value(), setup, [&said](const std::string& text, const std::string& title) {
            said.push_back({text, title});
        });
    for (const Message& m : said) setup.show(m.text, m.title);
    return outcome;
}

int CollationExitStatus(CollationOutcome outcome) {
    return outcome == CollationOutcome::Written || outcome == CollationOutcome::Unchanged ? 0 : 2;
}

fs::path CollationDirectory() {
    const char* dir = std::getenv("KOBBLE_COLLATION_DIR");
    if (dir != nullptr && *dir != '\0') return dir;
    std::error_code ec;
    return fs::current_path(ec);
}

CollationDate TodayLocal() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local = {};
    localtime_r(&now, &local);
    return {local.tm_mon + 1, local.tm_mday, local.tm_year + 1900};
}

}  // namespace kobble

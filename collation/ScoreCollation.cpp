// runScoreCollation: read, decode, check each table's submission, insert, write, report.
#include "collation/ScoreCollation.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <vector>

#include "collation/ScorePage.h"
#include "platform/AtomicFile.h"
#include "scores/NumberText.h"
#include "scores/ScoresFile.h"

namespace kobble {
namespace fs = std::filesystem;
namespace {

constexpr const char* kFileTitle = "High Score Processing";
constexpr const char* kCheckTitle = "Processing High Score";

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

struct PageSettings {
    PageHeading heading;
    bool showSummary = true;
};

PageSettings ReadPageSettings(const fs::path& dir) {
    PageSettings settings;
    const std::string text = ReadWholeFile(dir / "ts_set.txt").value_or("");
    std::string_view rest = text;
    settings.heading.month = TakeInteger(rest).value_or(settings.heading.month);
    settings.heading.year = TakeInteger(rest).value_or(settings.heading.year);
    settings.showSummary = TakeInteger(rest).value_or(1) == 1;
    return settings;
}

MasterLists ReadMasterLists(const fs::path& file, const CollationDate& today) {
    if (!fs::exists(file)) WriteFileAtomically(file, NewMasterScoresText(today));
    return ParseMasterScores(ReadWholeFile(file).value_or(""));
}

std::string LineAt(const std::vector<std::string>& lines, std::size_t i) { return i < lines.size() ? lines[i] : ""; }

MasterEntry SubmittedEntry(const DecodedScoresFile& decoded, MasterTable t, const CollationDate& today) {
    const TableRule& rule = RuleOf(t);
    MasterEntry e;
    e.name = LineAt(decoded.lines, rule.nameLine);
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

// The log's records, name line then score line, up to the KB_MASTER sentinel or the end.
bool InPostedLog(const fs::path& log, const MasterEntry& e) {
    const std::string text = ReadWholeFile(log).value_or("");
    std::string_view rest = text;
    const auto next = [&rest]() {
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        return line;
    };
    while (!rest.empty()) {
        const std::string_view name = next();
        const std::int32_t score = LeadingInteger(next());
        if (name == "KB_MASTER" && score == -500) return false;
        if (name == e.name && score == e.score) return true;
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

bool PassesChecks(MasterTable t, MasterList& list, const MasterEntry& e, const CollationSetup& setup) {
    const TableRule& rule = RuleOf(t);
    if (e.score >= rule.tooHigh) {
        setup.show(rule.tooHighText, kCheckTitle);
        return false;
    }
    if (OddUndoubledPractice(t, e.score)) {
        setup.show("Practice Mode Score was too high not to be doubled - are you kidding|!", kCheckTitle);
        return false;
    }
    if (InBuiltInPairs(t, e) || InPostedLog(setup.dir / "kobble" / rule.logFile, e)) return false;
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

std::optional<DecodedScoresFile> ReadSubmission(const fs::path& file, const CollationSetup& setup) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        setup.show("No high score file to be processed", kFileTitle);
        return std::nullopt;
    }
    const std::optional<std::string> content = ReadWholeFile(file);  // too large reads as undecodable
    if (content && content->empty()) setup.show("FREAD returned 0", kFileTitle);
    DecodedScoresFile decoded = DecodeScoresFile(content.value_or(""));
    if (!content || !decoded.ok()) {
        setup.show("High score file did not pass decoding check", kFileTitle);
        return std::nullopt;
    }
    return decoded;
}

}  // namespace

CollationOutcome runScoreCollation(const fs::path& submittedFile, const CollationSetup& setup) {
    // The submission first: one that is missing or does not decode leaves every file as it was,
    // not even a fresh master file behind.
    const std::optional<DecodedScoresFile> decoded = ReadSubmission(submittedFile, setup);
    if (!decoded) return CollationOutcome::Stopped;
    const PageSettings settings = ReadPageSettings(setup.dir);
    const fs::path masterFile = setup.dir / "top_scor.txt";
    MasterLists lists = ReadMasterLists(masterFile, setup.today);

    std::array<bool, 4> changed = {};
    for (MasterTable t : kMasterTables) {
        MasterList& list = ListOf(lists, t);
        const MasterEntry entry = SubmittedEntry(*decoded, t, setup.today);
        if (PassesChecks(t, list, entry, setup)) changed[static_cast<std::size_t>(t)] = InsertEntry(list, entry);
    }
    CollationOutcome outcome = CollationOutcome::Unchanged;
    if (changed[0] || changed[1] || changed[2] || changed[3]) {
        const bool written = WriteFileAtomically(masterFile, MasterScoresText(lists)) &&
                             WriteFileAtomically(setup.dir / "top_scores.htm",
                                                 TopScoresPage(lists, settings.heading, setup.feedbackAddress));
        outcome = written ? CollationOutcome::Written : CollationOutcome::WriteFailed;
        // Otherwise the summary's "Yes!!" would claim a change that was never saved.
        if (!written) setup.show("The top scores could not be written in " + setup.dir.string(), kFileTitle);
    }
    if (settings.showSummary) setup.show(SummaryText(changed), "ZORTA Kobble High Score Processing");
    return outcome;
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

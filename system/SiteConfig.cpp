// SPDX-License-Identifier: GPL-3.0-or-later
// Reading kobble.conf: key = value lines over built-in defaults.
#include "system/SiteConfig.h"

#include <sstream>

#include "base/MailAddress.h"
#include "platform/AtomicFile.h"
#include "platform/DataDirectory.h"

namespace kobble {
namespace {

// Lays the settings lines of a text over built-in defaults, and edits the same text to store one
// setting. Reading runs from LoadSiteConfig through ApplySiteConfig, which cuts each line into key
// and value, to ApplySetting, which changes a field only when both are acceptable. Writing runs
// from SaveSiteSetting through WithSetting, which finds lines with the same KeyOf, so both
// directions agree on which lines hold a setting. The views the helpers return point into the
// caller's text and must not outlive it.
std::string_view Trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

// Quotes have no meaning here: sh -c "a b" gives four words, with the quote marks kept in the last
// two.
std::vector<std::string> SplitWords(std::string_view s) {
    std::vector<std::string> words;
    std::istringstream in{std::string(s)};
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

void ApplySetting(std::string_view key, std::string_view value, SiteConfig& config) {
    struct Field {
        std::string_view key;
        std::string SiteConfig::*member;
        // True makes the value pass the address check before it is stored; the page settings take
        // any text, even an empty one.
        bool address;
    };
    static constexpr Field kFields[] = {
        {"SitePage", &SiteConfig::sitePage, false},
        {"DownloadPage", &SiteConfig::downloadPage, false},
        {"OnlineScoresPage", &SiteConfig::onlineScoresPage, false},
        {"SoundPackPage", &SiteConfig::soundPackPage, false},
        {"SupportSite", &SiteConfig::supportSite, false},
        {"ScoreMailbox", &SiteConfig::scoreMailbox, true},
        {"StatisticsMailbox", &SiteConfig::statisticsMailbox, true},
        {"FeedbackAddress", &SiteConfig::feedbackAddress, true},
    };
    for (const Field& f : kFields) {
        if (key == f.key && (!f.address || IsValidEmailAddress(value))) config.*f.member = std::string(value);
    }
    if (key == "MailTransport" && value == "sendmail") config.transport.kind = MailTransportKind::Sendmail;
    if (key == "MailTransport" && value == "compose") config.transport.kind = MailTransportKind::Compose;
    // A value without words keeps the earlier command, so a blank setting cannot leave an argument
    // vector with no program to start.
    if (key == "SendmailCommand" && !SplitWords(value).empty()) config.transport.sendmailCommand = SplitWords(value);
    if (key == "ComposeCommand" && !SplitWords(value).empty()) config.transport.composeCommand = SplitWords(value);
    if (key == "Shapes" && value == "on") config.shapes = true;
    if (key == "Shapes" && value == "off") config.shapes = false;
}

// The key of a "Key = value" line, or nothing for blank lines, comments and lines without '='.
std::string_view KeyOf(std::string_view line) {
    const std::string_view l = Trim(line);
    const auto eq = l.find('=');
    // Tested before the substr below, which needs a real position; "# Shapes = on" has an '=' but
    // is still a comment.
    if (l.empty() || l.front() == '#' || eq == std::string_view::npos) return {};
    return Trim(l.substr(0, eq));
}

}  // namespace

SiteConfig DefaultSiteConfig(const std::filesystem::path& sendmailPath) {
    SiteConfig config;
    std::error_code ec;
    // With the error_code overload a failed lookup counts as absent and leaves Compose, instead of
    // throwing.
    if (std::filesystem::exists(sendmailPath, ec)) config.transport.kind = MailTransportKind::Sendmail;
    return config;
}

void ApplySiteConfig(std::string_view text, SiteConfig& config) {
    std::istringstream in{std::string(text)};
    // Lines apply in order, so the last acceptable one for a key wins.
    for (std::string line; std::getline(in, line);) {
        const std::string_view key = KeyOf(line);
        if (key.empty()) continue;
        const std::string_view l = Trim(line);
        // A non-empty key guarantees an '='. Cutting at the first one keeps later ones in the
        // value: "SitePage = x?id=7" gives "x?id=7".
        ApplySetting(key, Trim(l.substr(l.find('=') + 1)), config);
    }
}

bool MailboxConfigured(std::string_view address) {
    // The placeholders are compared separately because being well-formed does not make them
    // usable.
    return IsValidEmailAddress(address) && address != kPlaceholderScoreMailbox &&
           address != kPlaceholderStatisticsMailbox;
}

SiteConfig LoadSiteConfig(const std::filesystem::path& dataDir) {
    SiteConfig config = DefaultSiteConfig();
    if (const auto text = ReadWholeFile(dataDir / kSiteConfigFileName)) ApplySiteConfig(*text, config);
    return config;
}

// Setting A to 9 in the lines "A=1", "B=2", "A=3" gives "A = 9", "B=2". The key must not be empty,
// or it would match comments and blank lines.
std::string WithSetting(std::string_view text, std::string_view key, std::string_view value) {
    const std::string setting = std::string(key) + " = " + std::string(value) + "\n";
    std::string out;
    bool written = false;
    std::istringstream in{std::string(text)};
    for (std::string line; std::getline(in, line);) {
        if (KeyOf(line) != key) {
            // getline drops the line end, so it is put back; a last line without one gains it,
            // which keeps an appended setting on its own line.
            out += line + "\n";
        } else if (!written) {
            out += setting;
            written = true;
        }
    }
    if (!written) out += setting;
    return out;
}

Result<void> SaveSiteSetting(const std::filesystem::path& dataDir, std::string_view key, std::string_view value) {
    const std::filesystem::path file = dataDir / kSiteConfigFileName;
    const FileRead read = ReadRegularFile(file);
    // A file that is there but cannot be read is left alone: rewriting it would lose the player's lines.
    if (read.Unreadable()) return Fail(read.reason);
    return WriteFileAtomically(file, WithSetting(read.content, key, value));
}

}  // namespace kobble

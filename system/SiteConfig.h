// SPDX-License-Identifier: GPL-3.0-or-later
// The site-specific addresses and the mail transport, read from the optional kobble.conf.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/Result.h"

namespace kobble {

enum class MailTransportKind {
    Sendmail,  // an RFC 5322 message piped to a sendmail-compatible command
    Compose,   // the desktop's mail program opened with the message ready (xdg-email)
};

struct MailTransport {
    MailTransportKind kind = MailTransportKind::Compose;
    std::vector<std::string> sendmailCommand = {"/usr/sbin/sendmail", "-t", "-i"};
    std::vector<std::string> composeCommand = {"xdg-email"};
};

// The built-in mailboxes are placeholders: while one stands, that mailbox is not set up and nothing is
// mailed to it.
inline constexpr const char* kPlaceholderScoreMailbox = "scores@example.com";
inline constexpr const char* kPlaceholderStatisticsMailbox = "statistics@example.com";

struct SiteConfig {
    std::string sitePage = "https://www.example.com/kobble/";
    std::string downloadPage = "https://www.example.com/pc/kb_fast.exe";
    std::string onlineScoresPage = "https://www.example.com/scores/top_scores.htm";
    std::string soundPackPage = "https://www.example.com/pc/kb_pack1.exe";
    std::string supportSite = "https://www.example.com/support/";
    std::string scoreMailbox = kPlaceholderScoreMailbox;
    std::string statisticsMailbox = kPlaceholderStatisticsMailbox;
    std::string feedbackAddress = "feedback@example.com";
    MailTransport transport;
    // A player's option kept here too: the colour-blind shapes over the pieces ("Shapes = on").
    bool shapes = false;
};

// The built-in defaults; the transport is sendmail when sendmailPath exists, else compose.
SiteConfig DefaultSiteConfig(const std::filesystem::path& sendmailPath = "/usr/sbin/sendmail");

// Applies "Key = value" lines over config. Blank lines and lines starting with '#' are skipped,
// unknown keys and malformed lines are ignored, and so is an address that fails the address check
// (the setting keeps its earlier value). Commands are split at blanks into an argument
// vector (they are never handed to a shell).
void ApplySiteConfig(std::string_view text, SiteConfig& config);

// True when mail may go to this mailbox: an address that passes the check and is no built-in placeholder.
bool MailboxConfigured(std::string_view address);

// The defaults with dataDir/kobble.conf applied when that file exists.
SiteConfig LoadSiteConfig(const std::filesystem::path& dataDir);

// kobble.conf's text with `key = value` set: every earlier line of that key gives way to one line in
// the place of the first (or at the end); every other line stays as written.
std::string WithSetting(std::string_view text, std::string_view key, std::string_view value);

// Stores one setting in dataDir/kobble.conf (created when missing), replacing the file at once;
// otherwise the system's reason it could not be written, or that it is there but cannot be read.
Result<void> SaveSiteSetting(const std::filesystem::path& dataDir, std::string_view key, std::string_view value);

}  // namespace kobble

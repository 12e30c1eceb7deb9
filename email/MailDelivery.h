// SPDX-License-Identifier: GPL-3.0-or-later
// Sending the game's mails and reporting a failure in the caller's words.
#pragma once

#include <filesystem>
#include <random>

#include "email/GameMails.h"
#include "email/MailSender.h"
#include "system/MessageSink.h"
#include "system/SiteConfig.h"

namespace kobble {

struct MailContext {
    const MailSender& sender;
    const SiteConfig& site;
    MessageSink show;
};

// Sends message; on failure shows the caller's error message, and returns why.
MailResult SendAndReport(const MailContext& context, const MailMessage& message, const MailCaller& caller);

MailResult sendNewGameMail(const MailContext& context, const EmailChallenge& challenge);
MailResult sendMoveMail(const MailContext& context, const EmailChallenge& challenge, Seat seat,
                        const std::filesystem::path& workFile, std::mt19937& rng);
MailResult sendGameSummary(const MailContext& context, const EmailChallenge& challenge);
// Said instead of mailing the scores while the score mailbox is still the built-in placeholder.
inline constexpr const char* kScorePostingNotSetUp =
    "Score posting is not set up for this installation, so your scores were not sent.\n\n"
    "It is set up by naming the mailbox that collects the scores as ScoreMailbox in kobble.conf, in the "
    "game's data folder.";

// sendScores' reason when the score mailbox is still the built-in placeholder: nothing was handed over
// (the mailbox is no recipient of this installation's).
inline constexpr MailFailure kScoreMailboxNotSetUp{kMailInvalidRecipients, false};

// Mails the scores file and confirms success with a box of its own; says so instead when score
// posting is not set up.
MailResult sendScores(const MailContext& context, const std::filesystem::path& scoresFile);

}  // namespace kobble

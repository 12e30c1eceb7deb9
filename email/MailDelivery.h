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

// Sends message; on failure shows the caller's error message. 1 when sent, else 0.
int SendAndReport(const MailContext& context, const MailMessage& message, const MailCaller& caller);

int sendNewGameMail(const MailContext& context, const EmailChallenge& challenge);
int sendMoveMail(const MailContext& context, const EmailChallenge& challenge, int seat, const std::filesystem::path& workFile,
                 std::mt19937& rng);
int sendGameSummary(const MailContext& context, const EmailChallenge& challenge);
// Mails the scores file and confirms success with a box of its own.
int sendScores(const MailContext& context, const std::filesystem::path& scoresFile);

}  // namespace kobble

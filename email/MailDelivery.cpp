// SPDX-License-Identifier: GPL-3.0-or-later
// Sending the game's mails through MailSender, with the caller's error box on failure.
#include "email/MailDelivery.h"

namespace kobble {

// Each send function builds its mail and passes it, with its own error prefix and caption, to
// SendAndReport, which shows a box only when the sender fails. The result is returned after that
// box, so a caller showing it again would report one failure twice. Only sendScores checks a
// mailbox first and announces success.
MailResult SendAndReport(const MailContext& context, const MailMessage& message, const MailCaller& caller) {
    MailResult sent = context.sender.sendMail(message);
    if (!sent.ok())
        context.show(MailErrorMessage(caller.prefix, sent.reason(), context.site.supportSite), caller.caption);
    return sent;
}

MailResult sendNewGameMail(const MailContext& context, const EmailChallenge& challenge) {
    return SendAndReport(context, NewGameMail(challenge, context.site), kNewGameMailCaller);
}

MailResult sendMoveMail(const MailContext& context, const EmailChallenge& challenge, Seat seat,
                        const std::filesystem::path& workFile, std::mt19937& rng) {
    // The mail is built before it is sent, so any draws from rng stay spent even when sending
    // fails.
    return SendAndReport(context, MoveMail(challenge, seat, workFile, context.site, rng), kMoveMailCaller);
}

MailResult sendGameSummary(const MailContext& context, const EmailChallenge& challenge) {
    return SendAndReport(context, GameSummaryMail(challenge, context.site), kGameSummaryMailCaller);
}

MailResult sendScores(const MailContext& context, const std::filesystem::path& scoresFile) {
    if (!MailboxConfigured(context.site.scoreMailbox)) {
        context.show(kScorePostingNotSetUp, kScoresMailCaller.caption);
        // Bypasses SendAndReport, which would add a second box with an error code.
        return Fail(kScoreMailboxNotSetUp);
    }
    MailResult sent = SendAndReport(context, ScoresMail(scoresFile, context.site), kScoresMailCaller);
    if (sent.ok())
        context.show("Your scores have been successfully submitted for posting online!", kScoresMailCaller.caption);
    return sent;
}

}  // namespace kobble

// Sending the game's mails through MailSender, with the caller's error box on failure.
#include "email/MailDelivery.h"

namespace kobble {

int SendAndReport(const MailContext& context, const MailMessage& message, const MailCaller& caller) {
    const MailOutcome outcome = context.sender.handOver(message);
    if (outcome.code == kMailSuccess) return 1;
    context.show(MailErrorMessage(caller.prefix, outcome, context.site.supportSite), caller.caption);
    return 0;
}

int sendNewGameMail(const MailContext& context, const EmailChallenge& challenge) {
    return SendAndReport(context, NewGameMail(challenge, context.site), kNewGameMailCaller);
}

int sendMoveMail(const MailContext& context, const EmailChallenge& challenge, int seat, const std::filesystem::path& workFile,
                 std::mt19937& rng) {
    return SendAndReport(context, MoveMail(challenge, seat, workFile, context.site, rng), kMoveMailCaller);
}

int sendGameSummary(const MailContext& context, const EmailChallenge& challenge) {
    return SendAndReport(context, GameSummaryMail(challenge, context.site), kGameSummaryMailCaller);
}

int sendScores(const MailContext& context, const std::filesystem::path& scoresFile) {
    if (!MailboxConfigured(context.site.scoreMailbox)) {
        context.show(kScorePostingNotSetUp, kScoresMailCaller.caption);
        return 0;
    }
    if (SendAndReport(context, ScoresMail(scoresFile, context.site), kScoresMailCaller) == 0) return 0;
    context.show("Your scores have been successfully submitted for posting online!", kScoresMailCaller.caption);
    return 1;
}

}  // namespace kobble

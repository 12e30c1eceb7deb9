// Sending the Email Challenge's mails through the configured transport, errors in message boxes.
#include "app/EmailMail.h"

#include <system_error>

#include "app/App.h"
#include "app/GameFlow.h"
#include "email/MailDelivery.h"

namespace kobble {
namespace {

// The work file goes whatever becomes of the mail.
struct RemovedAtEnd {
    std::filesystem::path file;
    ~RemovedAtEnd() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
    }
};

// Sender and context are locals of this call, so send must finish its work before it returns and
// keep no reference to them.
template <typename Send>
MailResult WithMail(App& app, Send send) {
    const MailSender sender(app.site.transport, app.config.dataDirectory);
    Platform& platform = app.platform;
    const MailContext context{sender, app.site,
                              [&platform](const std::string& text, const std::string& title) {
                                  platform.ShowMessage(text, title);
                              }};
    return send(context);
}

}  // namespace

EmailChallenge ChallengeToMail(const App& app) {
    // Works on a copy: the stored challenge's own game stays as it is, and the one being played
    // replaces it in the copy alone.
    EmailChallenge challenge = app.email.challenge;
    challenge.game = app.game;
    return challenge;
}

MailResult SendNewGameMail(App& app) {
    const EmailChallenge challenge = ChallengeToMail(app);
    return WithMail(app, [&](const MailContext& c) { return sendNewGameMail(c, challenge); });
}

MailResult SendTurnFile(App& app, int seat) {
    const EmailChallenge challenge = ChallengeToMail(app);
    const auto file = writeEmailGameFile(ToEmailRecord(challenge), app.config.dataDirectory);
    if (!file) {
        const MailFailure missing{kMailAttachmentNotFound};
        app.platform.ShowMessage(MailErrorMessage(kMoveMailCaller.prefix, missing, app.site.supportSite),
                                 kMoveMailCaller.caption);
        return Fail(missing);
    }
    // Declared after the write has succeeded and before the mail, so the file exists while it is
    // sent and is removed on return, even by an exception.
    const RemovedAtEnd workFile{*file};
    return WithMail(app, [&](const MailContext& c) { return sendMoveMail(c, challenge, seat, *file, app.random); });
}

void LendSeatsToEmail(App& app) {
    // A second call must not overwrite the kept seats, since by then App::game may hold the e-mail
    // game's.
    if (!app.email.versusSeats) app.email.versusSeats = app.game.seats;
}

void LeaveEmailScreens(App& app) {
    if (app.email.versusSeats) app.game.seats = *app.email.versusSeats;
    // Emptied so that the next e-mail game can set seats aside afresh.
    app.email.versusSeats.reset();
    LeaveGameScreen(app);
}

MailResult SendGameSummary(App& app) {
    const EmailChallenge challenge = ChallengeToMail(app);
    return WithMail(app, [&](const MailContext& c) { return sendGameSummary(c, challenge); });
}

}  // namespace kobble

// Sending the Email Challenge's mails through the configured transport, errors in message boxes.
#include "app/screens/email/EmailMail.h"

#include <system_error>

#include "app/core/Animations.h"
#include "app/core/App.h"
#include "app/core/FileReports.h"
#include "app/core/GameFlow.h"
#include "email/MailDelivery.h"

namespace kobble {
namespace {

// The work file goes whatever becomes of the mail.
struct RemovedAtEnd {
    std::filesystem::path file;
    ~RemovedAtEnd() {
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
    }
};

template <typename Send>
int WithMail(App& app, Send send) {
    const MailSender sender(app.site.transport, app.config.dataDirectory);
    const MailContext context{sender, app.site, MessageBoxesOn(app.platform)};
    return send(context);
}

}  // namespace

EmailChallenge ChallengeToMail(const App& app) {
    EmailChallenge challenge = app.email.challenge;
    challenge.game = app.game;
    return challenge;
}

int SendNewGameMail(App& app) {
    const EmailChallenge challenge = ChallengeToMail(app);
    return WithMail(app, [&](const MailContext& c) { return sendNewGameMail(c, challenge); });
}

int SendTurnFile(App& app, int seat) {
    const EmailChallenge challenge = ChallengeToMail(app);
    const auto file = writeEmailGameFile(ToEmailRecord(challenge), app.config.dataDirectory);
    if (!file) {
        app.platform.ShowMessage(
            MailErrorMessage(kMoveMailCaller.prefix, kMailAttachmentNotFound, app.site.supportSite),
            kMoveMailCaller.caption);
        return 0;
    }
    const RemovedAtEnd workFile{*file};
    return WithMail(app, [&](const MailContext& c) { return sendMoveMail(c, challenge, seat, *file, app.random); });
}

void LendSeatsToEmail(App& app) {
    if (!app.email.versusSeats) app.email.versusSeats = app.game.seats;
}

namespace {

void GiveSeatsBack(App& app) {
    if (app.email.versusSeats) app.game.seats = *app.email.versusSeats;
    app.email.versusSeats.reset();
}

}  // namespace

void LeaveEmailScreens(App& app) {
    GiveSeatsBack(app);
    LeaveGameScreen(app);
}

void ReturnFromEmailScreens(App& app) {
    GiveSeatsBack(app);
    SetWindowCursor(app, Cursors::Arrow);
    EnterScreen(app, ScreenState::MainMenu);
}

int SendGameSummary(App& app) {
    const EmailChallenge challenge = ChallengeToMail(app);
    return WithMail(app, [&](const MailContext& c) { return sendGameSummary(c, challenge); });
}

}  // namespace kobble

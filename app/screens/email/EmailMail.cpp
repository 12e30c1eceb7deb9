// SPDX-License-Identifier: GPL-3.0-or-later
// Sending the Email Challenge's mails through the configured transport, errors in message boxes.
#include "app/screens/email/EmailMail.h"

#include <system_error>

#include "app/core/Animations.h"
#include "app/core/App.h"
#include "app/core/FileReports.h"
#include "app/core/ScreenTable.h"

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

}  // namespace

OutgoingMail::OutgoingMail(App& app)
    : sender_(app.site.transport, app.config.dataDirectory),
      context_{sender_, app.site, MessageBoxesOn(app.platform)} {}

MailResult SendTurnFile(App& app, Seat seat) {
    const EmailChallenge& challenge = app.email.challenge;
    const auto file = writeEmailGameFile(ToEmailRecord(challenge), app.config.dataDirectory);
    if (!file) {
        const MailFailure missing{kMailAttachmentNotFound};
        app.platform.ShowMessage(MailErrorMessage(kMoveMailCaller.prefix, missing, app.site.supportSite),
                                 kMoveMailCaller.caption);
        return Fail(missing);
    }
    const RemovedAtEnd workFile{*file};
    return sendMoveMail(OutgoingMail(app).Context(), challenge, seat, *file, app.random);
}

void ReturnFromEmailScreens(App& app) {
    SetWindowCursor(app, Cursors::Arrow);
    EnterScreen(app, ScreenState::MainMenu);
}

}  // namespace kobble

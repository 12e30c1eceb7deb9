// SPDX-License-Identifier: GPL-3.0-or-later
// Sending a MailMessage through sendmail or the desktop's mail program, and the error texts.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "email/MailMessage.h"
#include "base/Result.h"
#include "system/SiteConfig.h"

namespace kobble {

// The result codes of a failed hand-over (the classic mail interface's numbering), shown in the error box.
enum MailCode : int {
    kMailGeneralFailure = 2,
    kMailDiskFull = 4,
    kMailAccessDenied = 6,
    kMailTooManyRecipients = 10,
    kMailAttachmentNotFound = 11,
    kMailAttachmentOpenFailure = 12,
    kMailUnknownRecipient = 14,
    kMailNetworkFailure = 23,
    kMailInvalidRecipients = 25,
};

// How long the compose transport waits for xdg-email to hand the mail to the mail program. It ends
// well within this, with its status, once the program has the mail or none could be found; one still
// running then keeps the mail program in the foreground (it has the mail).
inline constexpr int kComposeWatchMs = 5000;

// The compose transport's attachment copies live this long in the data folder: the mail program
// reads them after xdg-email has returned, some only when the player presses Send.
inline constexpr std::chrono::hours kMailCopyLifetime{24};

// The folder inside the data folder that holds those copies, one private folder per mail.
inline constexpr const char* kMailCopiesFolder = "mail-attachments";

// Why a mail was not handed over: the result code, and whether nothing on this computer could take
// the mail at all (no sendmail command, no mail program), which the error box then explains.
struct MailFailure {
    int code = kMailGeneralFailure;
    bool noMailProgram = false;
    bool operator==(const MailFailure&) const = default;
};

// A hand-over: done, or why not.
using MailResult = Result<void, MailFailure>;

class MailSender {
public:
    // dataDirectory holds the compose transport's attachment copies.
    MailSender(MailTransport transport, std::filesystem::path dataDirectory)
        : transport_(std::move(transport)), dataDirectory_(std::move(dataDirectory)) {}

    // Hands the message to the transport, or says why it could not.
    MailResult sendMail(const MailMessage& message) const;

private:
    MailResult sendThroughSendmail(const MailMessage& message) const;
    MailResult sendThroughCompose(const MailMessage& message) const;

    MailTransport transport_;
    std::filesystem::path dataDirectory_;
};

// The text that follows the code number in a mail error message.
std::string describeMailError(int code);

// prefix + code + describeMailError(code) + the advice on what to set up when nothing could take the
// mail + the line naming the support site.
std::string MailErrorMessage(const std::string& prefix, const MailFailure& failure, const std::string& supportSite);

// The checks every transport makes before sending: ok, or the code that refuses the message.
MailResult ValidateMailMessage(const MailMessage& message);

// The recipients of one class, their addresses joined by ", " (a header's list).
std::string AddressList(const MailMessage& message, RecipientClass wanted);

// The RFC 5322 message with MIME parts that the sendmail transport pipes to its command; the
// attachment's bytes are passed in. The body travels quoted-printable, so every byte arrives as given.
std::string BuildMimeMessage(const MailMessage& message, const std::string& attachmentBytes);

// Maps a sendmail-compatible command's exit status (sysexits) to a hand-over's result.
MailResult MailResultFromExitStatus(int exitStatus);

// Maps xdg-email's exit status to a hand-over's result.
MailResult MailResultFromComposeStatus(int exitStatus);

// The one mailto: URI the compose transport hands over: each recipient an address that passed the
// check, percent-encoded (the To recipients in the path, blind copies as bcc=), then the subject and
// the body, each byte of their UTF-8 form outside the unreserved characters percent-encoded, so a CR LF
// of the body travels as %0D%0A.
std::string ComposeMailtoUri(const MailMessage& message);

// The compose transport's argument vector: composeCommand, then --utf8 (the attachment's path passes
// as its bytes), --attach and the copy's path when there is one, then the URI.
std::vector<std::string> ComposeArguments(const std::vector<std::string>& composeCommand, const MailMessage& message,
                                          const std::filesystem::path& attachmentCopy);

// Removes the attachment copies in dataDirectory that are older than kMailCopyLifetime.
void RemoveStaleMailCopies(const std::filesystem::path& dataDirectory);

}  // namespace kobble

// Sending a MailMessage through sendmail or the desktop's mail program, and the error texts.
#pragma once

#include <string>

#include "email/MailMessage.h"
#include "system/SiteConfig.h"

namespace kobble {

// The result codes sendMail returns (the classic mail interface's numbering).
enum MailResult : int {
    kMailSuccess = 0,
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

class MailSender {
public:
    explicit MailSender(MailTransport transport) : transport_(std::move(transport)) {}

    // 0 when the message was handed over, else one of the result codes above.
    int sendMail(const MailMessage& message) const;

private:
    int sendThroughSendmail(const MailMessage& message) const;
    int sendThroughCompose(const MailMessage& message) const;

    MailTransport transport_;
};

// The text that follows the code number in a mail error message.
std::string describeMailError(int code);

// prefix + code + describeMailError(code) + the line naming the support site.
std::string MailErrorMessage(const std::string& prefix, int code, const std::string& supportSite);

// The checks every transport makes before sending: 0, or the code that refuses the message.
int ValidateMailMessage(const MailMessage& message);

// The RFC 5322 message with MIME parts that the sendmail transport pipes to its command; the
// attachment's bytes are passed in. The body travels quoted-printable, so every byte arrives as given.
std::string BuildMimeMessage(const MailMessage& message, const std::string& attachmentBytes);

// Maps a sendmail-compatible command's exit status (sysexits) to a result code.
int MailResultFromExitStatus(int exitStatus);

}  // namespace kobble

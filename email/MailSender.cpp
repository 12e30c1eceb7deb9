// SPDX-License-Identifier: GPL-3.0-or-later
// MailSender: the sendmail transport (MIME message on a pipe) and the compose transport (xdg-email).
#include "email/MailSender.h"

#include <stdlib.h>

#include <optional>

#include "base/MailAddress.h"
#include "platform/AtomicFile.h"
#include "platform/Latin1.h"
#include "platform/Process.h"

namespace kobble {
namespace {

constexpr const char* kCrLf = "\r\n";
constexpr const char* kNoMailProgramAdvice =
    "\n\nNo mail program could take the mail. Set up a mail program as your desktop's default for e-mail, "
    "or install msmtp as the sendmail command.";
// "=_" never occurs in quoted-printable or base64 text, so no part can contain the boundary.
constexpr const char* kBoundary = "=_kobble_mail_part";

bool HasLineBreak(const std::string& s) { return s.find_first_of("\r\n") != std::string::npos; }

std::string HexByte(unsigned char c) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    return {'=', kHex[c >> 4], kHex[c & 15]};
}

// One line of text without its line end, as quoted-printable lines of at most 76 characters.
std::string QuotedPrintableLine(const std::string& line) {
    std::string out;
    std::size_t column = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const auto c = static_cast<unsigned char>(line[i]);
        const bool blank = c == ' ' || c == '\t';
        const bool literal = (c >= 33 && c <= 126 && c != '=') || (blank && i + 1 < line.size());
        const std::string token = literal ? std::string(1, static_cast<char>(c)) : HexByte(c);
        if (column + token.size() > 75) {
            out += "=\r\n";
            column = 0;
        }
        out += token;
        column += token.size();
    }
    return out;
}

// CR LF pairs become the encoded text's line ends; a lone CR or LF is encoded as a byte.
std::string QuotedPrintable(const std::string& text) {
    std::string out;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(kCrLf, start)) != std::string::npos; start = end + 2) {
        out += QuotedPrintableLine(text.substr(start, end - start)) + kCrLf;
    }
    return out + QuotedPrintableLine(text.substr(start));
}

std::string Base64Lines(const std::string& bytes) {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < 3; ++k) {
            group <<= 8;
            if (i + k < bytes.size()) group |= static_cast<unsigned char>(bytes[i + k]);
        }
        for (std::size_t k = 0; k < 4; ++k) {
            out += (k <= bytes.size() - i) ? kAlphabet[(group >> (18 - 6 * k)) & 63] : '=';
        }
        if ((i / 3 + 1) % 19 == 0) out += kCrLf;  // 76 characters a line
    }
    if (out.size() < 2 || out.substr(out.size() - 2) != kCrLf) out += kCrLf;
    return out;
}

std::string QuotedName(const std::string& name) {
    std::string out = "\"";
    for (char c : name) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

// The line end after the text belongs to the next boundary; at the end of the whole message a soft
// break stands in for it, so that the line end every mail must finish with adds nothing to the body.
std::string TextPart(const std::string& body, bool endsMessage) {
    return std::string("Content-Type: text/plain; charset=ISO-8859-1") + kCrLf +
           "Content-Transfer-Encoding: quoted-printable" + kCrLf + kCrLf + QuotedPrintable(body) +
           (endsMessage ? "=" : "") + kCrLf;
}

std::string AttachmentPart(const std::string& shownName, const std::string& bytes) {
    return "Content-Type: application/octet-stream; name=" + QuotedName(shownName) + kCrLf +
           "Content-Disposition: attachment; filename=" + QuotedName(shownName) + kCrLf +
           "Content-Transfer-Encoding: base64" + kCrLf + kCrLf + Base64Lines(bytes);
}

// Every byte outside the unreserved characters of a URI as %XX.
std::string PercentEncoded(std::string_view bytes) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        const bool unreserved = (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9') ||
                                b == '-' || b == '.' || b == '_' || b == '~';
        if (unreserved) {
            out += c;
        } else {
            out += {'%', kHex[b >> 4], kHex[b & 15]};
        }
    }
    return out;
}

// A checked address keeps its one at sign as the separator; every other byte outside the unreserved
// characters is percent-encoded.
std::string EncodedAddress(const std::string& address) {
    const std::size_t at = address.find('@');
    return PercentEncoded(address.substr(0, at)) + "@" + PercentEncoded(address.substr(at + 1));
}

std::string EncodedAddressList(const MailMessage& message, RecipientClass wanted) {
    std::string list;
    for (const MailRecipient& r : message.recipients) {
        if (r.recipientClass == wanted) list += (list.empty() ? "" : ",") + EncodedAddress(r.address);
    }
    return list;
}

std::filesystem::path CopiesFolder(const std::filesystem::path& dataDirectory) {
    return dataDirectory / kMailCopiesFolder;
}

// Copies the attachment under its shown name into a fresh private folder among the copies in the
// data folder; the mail program reads it after the hand-over has returned.
std::optional<std::filesystem::path> CopyUnderShownName(const MailAttachment& attachment,
                                                        const std::filesystem::path& dataDirectory) {
    const std::filesystem::path copies = CopiesFolder(dataDirectory);
    std::error_code ec;
    if (std::filesystem::create_directory(copies, ec)) {
        std::filesystem::permissions(copies, std::filesystem::perms::owner_all, ec);
    }
    std::string folder = (copies / "mail-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) return std::nullopt;
    const std::filesystem::path copy = std::filesystem::path(folder) / attachment.shownName;
    if (std::filesystem::copy_file(attachment.path, copy, ec)) return copy;
    std::filesystem::remove_all(folder, ec);
    return std::nullopt;
}

void RemoveCopy(const std::filesystem::path& copy) {
    std::error_code ec;
    if (!copy.empty()) std::filesystem::remove_all(copy.parent_path(), ec);
}

bool IsPlainFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           !HasLineBreak(name);
}

}  // namespace

std::string AddressList(const MailMessage& message, RecipientClass wanted) {
    std::string list;
    for (const MailRecipient& r : message.recipients) {
        if (r.recipientClass != wanted) continue;
        list += (list.empty() ? "" : ", ") + r.address;
    }
    return list;
}

MailResult ValidateMailMessage(const MailMessage& message) {
    const auto refused = [](int code) { return Fail(MailFailure{code}); };
    if (message.recipients.empty()) return refused(kMailInvalidRecipients);
    if (HasLineBreak(message.subject)) return refused(kMailInvalidRecipients);
    for (const MailRecipient& r : message.recipients) {
        // Checked again here, whoever built the message: only a plain address can never add a
        // header, a recipient or a mail program's parameter.
        if (!IsValidEmailAddress(r.address)) return refused(kMailInvalidRecipients);
    }
    if (message.attachment && !IsPlainFileName(message.attachment->shownName))
        return refused(kMailAttachmentOpenFailure);
    return {};
}

std::string BuildMimeMessage(const MailMessage& message, const std::string& attachmentBytes) {
    std::string out = "To: " + AddressList(message, RecipientClass::To) + kCrLf;
    const std::string bcc = AddressList(message, RecipientClass::Bcc);
    if (!bcc.empty()) out += "Bcc: " + bcc + kCrLf;
    out += "Subject: " + message.subject + kCrLf + "MIME-Version: 1.0" + kCrLf;
    if (!message.attachment) return out + TextPart(message.body, true);
    out += std::string("Content-Type: multipart/mixed; boundary=\"") + kBoundary + "\"" + kCrLf + kCrLf;
    out += std::string("--") + kBoundary + kCrLf + TextPart(message.body, false);
    out += std::string("--") + kBoundary + kCrLf + AttachmentPart(message.attachment->shownName, attachmentBytes);
    return out + "--" + kBoundary + "--" + kCrLf;
}

namespace {

int SendmailFailureCode(int exitStatus) {
    switch (exitStatus) {
        case 65:  // EX_DATAERR: msmtp's answer when the server refuses a recipient
        case 67: return kMailUnknownRecipient;  // EX_NOUSER
        case 68:  // EX_NOHOST
        case 69:  // EX_UNAVAILABLE
        case 75: return kMailNetworkFailure;  // EX_TEMPFAIL
        case 77: return kMailAccessDenied;    // EX_NOPERM
        case 73:  // EX_CANTCREAT
        case 74: return kMailDiskFull;  // EX_IOERR
        default: return kMailGeneralFailure;
    }
}

int ComposeFailureCode(int exitStatus) {
    switch (exitStatus) {
        case 2: return kMailAttachmentNotFound;     // xdg-email: the file to attach is missing
        case 5: return kMailAttachmentOpenFailure;  // xdg-email: the file to attach cannot be read
        default: return kMailGeneralFailure;        // 1 syntax, 3 no mail program, 4 it failed, signals
    }
}

}  // namespace

MailResult MailResultFromExitStatus(int exitStatus) {
    if (exitStatus == 0) return {};
    return Fail(MailFailure{SendmailFailureCode(exitStatus)});
}

MailResult MailResultFromComposeStatus(int exitStatus) {
    if (exitStatus == 0) return {};
    return Fail(MailFailure{ComposeFailureCode(exitStatus)});
}

std::string ComposeMailtoUri(const MailMessage& message) {
    std::string uri = "mailto:" + EncodedAddressList(message, RecipientClass::To) + "?";
    const std::string bcc = EncodedAddressList(message, RecipientClass::Bcc);
    if (!bcc.empty()) uri += "bcc=" + bcc + "&";
    return uri + "subject=" + PercentEncoded(Latin1ToUtf8(message.subject)) +
           "&body=" + PercentEncoded(Latin1ToUtf8(message.body));
}

std::vector<std::string> ComposeArguments(const std::vector<std::string>& composeCommand, const MailMessage& message,
                                          const std::filesystem::path& attachmentCopy) {
    std::vector<std::string> argv = composeCommand;
    argv.push_back("--utf8");
    if (!attachmentCopy.empty()) argv.insert(argv.end(), {"--attach", attachmentCopy.string()});
    argv.push_back(ComposeMailtoUri(message));
    return argv;
}

void RemoveStaleMailCopies(const std::filesystem::path& dataDirectory) {
    const auto oldest = std::filesystem::file_time_type::clock::now() - kMailCopyLifetime;
    std::error_code ec;
    std::vector<std::filesystem::path> stale;
    for (std::filesystem::directory_iterator it(CopiesFolder(dataDirectory), ec), end; !ec && it != end;
         it.increment(ec)) {
        std::error_code timeError;
        const auto written = std::filesystem::last_write_time(it->path(), timeError);
        if (!timeError && written < oldest) stale.push_back(it->path());
    }
    for (const auto& path : stale) std::filesystem::remove_all(path, ec);
}

MailResult MailSender::sendMail(const MailMessage& message) const {
    if (MailResult refused = ValidateMailMessage(message); !refused.ok()) return refused;
    return transport_.kind == MailTransportKind::Sendmail ? sendThroughSendmail(message)
                                                          : sendThroughCompose(message);
}

MailResult MailSender::sendThroughSendmail(const MailMessage& message) const {
    FileRead attachment;
    if (message.attachment) {
        attachment = ReadRegularFile(message.attachment->path);
        if (!attachment.ok()) return Fail(MailFailure{kMailAttachmentNotFound});
    }
    const ProcessResult run = RunProcess(transport_.sendmailCommand, BuildMimeMessage(message, attachment.content));
    if (!run.started) return Fail(MailFailure{kMailGeneralFailure, true});
    return MailResultFromExitStatus(run.exitStatus);
}

// xdg-email is waited for until it has handed the mail over (or has been running a while, when it
// keeps the mail program in the foreground); its status decides the result.
MailResult MailSender::sendThroughCompose(const MailMessage& message) const {
    RemoveStaleMailCopies(dataDirectory_);
    std::filesystem::path copy;
    if (message.attachment) {
        const auto made = CopyUnderShownName(*message.attachment, dataDirectory_);
        if (!made) return Fail(MailFailure{kMailAttachmentNotFound});
        copy = *made;
    }
    const WatchedStart run = StartWatched(ComposeArguments(transport_.composeCommand, message, copy), kComposeWatchMs);
    MailResult result;
    if (!run.started) {
        result = Fail(MailFailure{kMailGeneralFailure, true});
    } else if (run.ended && run.exitStatus != 0) {
        constexpr int kNoMethodAvailable = 3;  // xdg-email found no mail program
        result = Fail(MailFailure{ComposeFailureCode(run.exitStatus), run.exitStatus == kNoMethodAvailable});
    }
    // Nothing took the mail: its copy is not needed.
    if (!result.ok()) RemoveCopy(copy);
    return result;
}

std::string describeMailError(int code) {
    switch (code) {
        case 1: return ": Process Aborted by User.";
        case 3: return ": Mail Logon Failure.";
        case 4: return ": Disk Full - Please free some hard disk space.";
        case 5: return ": Insufficent Memory - Try closing some other programs.";
        case 6: return ": Access Denied.";
        case 8: return ": Too Many Mail Sessions.";
        case 9: return ": Too Many Files.";
        case 10: return ": Too Many Recipients.";
        case 11: return ": Attachment Not Found.";
        case 12: return ": Attachment Could Not Be Opened.";
        case 13: return ": Attachment Write Failure.";
        case 14: return ": Unknown Recipient.";
        case 15: return ": Invalid Recipient Type.";
        case 16: return ": No Message Error.";
        case 17: return ": Invalid Message Error.";
        case 18: return ": Text too long.";
        case 19: return ": Invalid Mail Session.";
        case 20: return ": Type Not Supported.";
        case 21: return ": Ambiguous Recipient.";
        case 22: return ": Message Currently in Use.";
        case 23: return ": Network Failure.";
        case 25: return ": Invalid Recipients.";
        default:
            return ": General Email Failure.\n\nMake sure your mail program is set as the Default Mail Program for "
                   "your desktop.";
    }
}

std::string MailErrorMessage(const std::string& prefix, const MailFailure& failure, const std::string& supportSite) {
    const char* advice = failure.noMailProgram ? kNoMailProgramAdvice : "";
    return prefix + std::to_string(failure.code) + describeMailError(failure.code) + advice + "\n\nGo to " +
           supportSite + " for instructions to resolve this problem.\n";
}

}  // namespace kobble

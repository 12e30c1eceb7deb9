// SPDX-License-Identifier: GPL-3.0-or-later
// One mail as the game hands it over: subject, CR LF body, recipients and an optional attachment.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kobble {

enum class RecipientClass { To, Bcc };

struct MailRecipient {
    std::string address;  // shown as given; the transport resolves it
    RecipientClass recipientClass = RecipientClass::To;
};

struct MailAttachment {
    std::filesystem::path path;  // the file on disk
    std::string shownName;       // the name the recipient sees ("turn.kbl", "scores.qel")
};

struct MailMessage {
    std::string subject;
    std::string body;  // lines separated by CR LF
    std::vector<MailRecipient> recipients;
    std::optional<MailAttachment> attachment;
};

}  // namespace kobble

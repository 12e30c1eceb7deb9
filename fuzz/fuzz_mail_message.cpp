// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the mail a message becomes: the headers the sendmail transport writes and the mailto: URI
// the compose transport hands over, built from fuzzed addresses, subject and body. Every message the
// checks let through is read back by a separate reading of the address grammar (one plain
// local@domain: a dot-atom local part, dot-separated labels of letters, digits and hyphens) and of the
// header and URI syntax: no input may add a recipient, a header or a mailto parameter.
// Input: a byte of To and Bcc counts and an attachment flag, then NUL-separated addresses, the
// subject and the body.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "email/MailSender.h"
#include "platform/Latin1.h"

namespace {

using kobble::MailMessage;
using kobble::RecipientClass;

// Digits count as letters here. The ranges are plain ASCII, so an accented Latin-1 byte fails in
// every locale.
bool Letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// Keeps empty parts: "a,,b" at "," gives "a", "" and "b", and an empty text gives one empty part.
// The callers rely on this to see a doubled, leading or trailing separator. The separator itself
// must not be empty, or the loop would not advance.
std::vector<std::string> Split(std::string_view text, std::string_view by) {
    std::vector<std::string> parts;
    for (std::size_t at;;) {
        at = text.find(by);
        parts.emplace_back(text.substr(0, at));
        if (at == std::string_view::npos) return parts;
        text.remove_prefix(at + by.size());
    }
}

// The address grammar read on its own: local@domain, nothing more.
bool PlainAddress(const std::string& address) {
    const std::size_t at = address.find('@');
    if (at == std::string::npos || address.find('@', at + 1) != std::string::npos) return false;
    for (const std::string& atom : Split(std::string_view(address).substr(0, at), ".")) {
        if (atom.empty()) return false;
        for (char c : atom) {
            if (!Letter(c) && std::strchr("!#$%&'*+/=?^_`{|}~-", c) == nullptr) return false;
        }
    }
    const std::vector<std::string> labels = Split(std::string_view(address).substr(at + 1), ".");
    // A bare host such as "a@localhost" has one label and is refused.
    if (labels.size() < 2) return false;
    for (const std::string& label : labels) {
        if (label.empty() || label.front() == '-' || label.back() == '-') return false;
        for (char c : label) {
            if (!Letter(c) && c != '-') return false;
        }
    }
    return true;
}

// Keeps the message's order, because the callers compare the list element by element with what
// they read back.
std::vector<std::string> Addresses(const MailMessage& m, RecipientClass wanted) {
    std::vector<std::string> list;
    for (const auto& r : m.recipients) {
        if (r.recipientClass == wanted) list.push_back(r.address);
    }
    return list;
}

// Lowercase hex digits give -1, so Decoded traps on "%2f" and accepts "%2F".
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A URI component: unreserved characters and %XX only (and the extra characters allowed); decoded,
// or a trap.
std::string Decoded(const std::string& text, std::string_view extra) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '%') {
            // Both digits must lie inside the text: "%4" traps, while "%41" gives 4 * 16 + 1 = 65,
            // an 'A'.
            if (i + 2 >= text.size()) __builtin_trap();
            const int hi = HexValue(text[i + 1]), lo = HexValue(text[i + 2]);
            if (hi < 0 || lo < 0) __builtin_trap();
            out += static_cast<char>(hi * 16 + lo);
            // Steps over the two digits; the loop's own increment passes the last of the three
            // characters.
            i += 2;
        } else if (Letter(c) || std::strchr("-._~", c) != nullptr || extra.find(c) != std::string_view::npos) {
            out += c;
        } else {
            __builtin_trap();
        }
    }
    return out;
}

// Splits before decoding, so an escaped comma stays inside its address, where PlainAddress refuses
// it. An empty text also traps, as its one empty part is no address.
std::vector<std::string> DecodedList(const std::string& text) {
    std::vector<std::string> list;
    for (const std::string& part : Split(text, ",")) {
        const std::string address = Decoded(part, "@");
        if (!PlainAddress(address)) __builtin_trap();
        list.push_back(address);
    }
    return list;
}

// Reads the header block back line by line. The values are compared with the message, and the list
// of names with the exact headers expected.
void CheckHeaders(const MailMessage& m) {
    const std::string mime = kobble::BuildMimeMessage(m, "bytes");
    const std::size_t end = mime.find("\r\n\r\n");
    if (end == std::string::npos) __builtin_trap();
    const std::string block = mime.substr(0, end);
    std::vector<std::string> names;
    for (const std::string& line : Split(block, "\r\n")) {
        if (line.find_first_of("\r\n") != std::string::npos) __builtin_trap();  // a lone CR or LF
        const std::size_t colon = line.find(": ");
        if (colon == std::string::npos || colon == 0) __builtin_trap();
        // Cut at the first ": ", so a subject that holds ": " itself stays whole.
        const std::string name = line.substr(0, colon), value = line.substr(colon + 2);
        names.push_back(name);
        if (name == "To" || name == "Bcc") {
            const std::vector<std::string> listed = Split(value, ", ");
            if (listed != Addresses(m, name == "To" ? RecipientClass::To : RecipientClass::Bcc)) __builtin_trap();
            for (const std::string& a : listed) {
                if (!PlainAddress(a)) __builtin_trap();
            }
        }
        if (name == "Subject" && value != m.subject) __builtin_trap();
    }
    std::vector<std::string> expected{"To"};
    if (!Addresses(m, RecipientClass::Bcc).empty()) expected.push_back("Bcc");
    expected.insert(expected.end(), {"Subject", "MIME-Version", "Content-Type"});
    if (!m.attachment) expected.push_back("Content-Transfer-Encoding");
    // Order and number count too, so a header added, missing, repeated or moved traps, even one
    // whose value is not compared above.
    if (names != expected) __builtin_trap();
}

void CheckMailto(const MailMessage& m) {
    const std::vector<std::string> argv = kobble::ComposeArguments({"xdg-email"}, m, m.attachment ? "/tmp/turn.kbl" : "");
    if (argv.size() != (m.attachment ? 5u : 3u)) __builtin_trap();
    const std::string& uri = argv.back();
    if (uri.rfind("mailto:", 0) != 0) __builtin_trap();
    const std::size_t query = uri.find('?');
    if (query == std::string::npos) __builtin_trap();
    if (DecodedList(uri.substr(7, query - 7)) != Addresses(m, RecipientClass::To)) __builtin_trap();
    std::vector<std::string> names;
    // Split while still escaped: an "&" that belongs to the body must arrive as %26, and a raw one
    // would start another parameter and fail the checks below.
    for (const std::string& parameter : Split(std::string_view(uri).substr(query + 1), "&")) {
        const std::size_t eq = parameter.find('=');
        if (eq == std::string::npos) __builtin_trap();
        const std::string name = parameter.substr(0, eq), value = parameter.substr(eq + 1);
        names.push_back(name);
        if (name == "bcc" && DecodedList(value) != Addresses(m, RecipientClass::Bcc)) __builtin_trap();
        // The URI carries UTF-8 where the header carries the Latin-1 bytes: an é, byte E9, must
        // come as %C3%A9. No extra characters are allowed, so a raw '=' or '?' in the value traps.
        if (name == "subject" && Decoded(value, "") != kobble::Latin1ToUtf8(m.subject)) __builtin_trap();
        if (name == "body" && Decoded(value, "") != kobble::Latin1ToUtf8(m.body)) __builtin_trap();
    }
    std::vector<std::string> expected;
    if (!Addresses(m, RecipientClass::Bcc).empty()) expected.push_back("bcc");
    expected.insert(expected.end(), {"subject", "body"});
    // Catches a parameter the loop has no comparison for, and a second copy of one it has.
    if (names != expected) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    // The low seven bits give one to three To and up to two Bcc recipients; the top bit adds the
    // attachment. For 0x85 they are 5: 5 % 3 + 1 = 3 To, 5 / 3 % 3 = 1 Bcc, attached.
    const int counts = data[0] & 0x7f;
    const int toCount = counts % 3 + 1;
    const int bccCount = counts / 3 % 3;
    const bool attached = data[0] & 0x80;
    // The separator's length is given because a view made from the literal alone would stop at the
    // NUL and be empty.
    const std::vector<std::string> fields =
        Split(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1), std::string_view("\0", 1));
    // The 2 are the subject and the body. Fields beyond those needed are ignored.
    if (fields.size() < static_cast<std::size_t>(toCount + bccCount + 2)) return 0;
    MailMessage m;
    std::size_t f = 0;
    for (int i = 0; i < toCount + bccCount; ++i) {
        m.recipients.push_back({fields[f++], i < toCount ? RecipientClass::To : RecipientClass::Bcc});
    }
    m.subject = fields[f++];
    m.body = fields[f];
    if (attached) m.attachment = kobble::MailAttachment{"/tmp/turn.kbl", "turn.kbl"};
    // A refused message is no finding; the checks below apply to what validation lets through.
    if (!kobble::ValidateMailMessage(m).ok()) return 0;
    for (const auto& r : m.recipients) {
        if (!PlainAddress(r.address)) __builtin_trap();
    }
    CheckHeaders(m);
    CheckMailto(m);
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the score collation: a mailed-in file merged into existing master lists. The input is the
// master file's text, a NUL, the submission, a NUL, a posted-score log (used for all four tables), a
// NUL and the feedback address, whose mail link must hold only unreserved bytes, '@' and escapes that
// decode back to the address.
// A submission starting with 'T' is a decoded scores text (encoded here, so the checks are reached
// without a valid checksum); any other is a whole mailed-in file. The lists written back must parse
// back unchanged, and neither the text list nor the page may hold a raw control byte or a row more
// or less than the four tables' 100.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "collation/ScoreCollation.h"
#include "collation/ScorePage.h"
#include "scores/FileCodec.h"

namespace {

std::string_view TakePart(std::string_view& input) {
    const std::size_t end = input.find('\0');
    const std::string_view part = input.substr(0, end);
    input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
    return part;
}

std::string SubmittedFile(std::string_view part) {
    if (part.empty() || part.front() != 'T') return std::string(part);
    part.remove_prefix(1);
    std::vector<std::uint8_t> block(kobble::kScoresBlockSize, 0);
    for (std::size_t i = 0; i < part.size() && i + 1 < block.size(); ++i) block[i] = static_cast<std::uint8_t>(part[i]);
    return kobble::encodeBlock(block);
}

bool HoldsRawControlBytes(std::string_view text) {
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && c != '\n') || byte == 0x7F || (byte >= 0x80 && byte <= 0x9F)) return true;
    }
    return false;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The address back from its link, or "" when the link holds a byte that should have been escaped.
std::string DecodedLink(std::string_view link) {
    constexpr std::string_view kSafe = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~@";
    std::string out;
    for (std::size_t i = 0; i < link.size(); ++i) {
        if (link[i] != '%') {
            if (kSafe.find(link[i]) == std::string_view::npos) return "";
            out += link[i];
            continue;
        }
        if (i + 2 >= link.size() || HexValue(link[i + 1]) < 0 || HexValue(link[i + 2]) < 0) return "";
        out += static_cast<char>(HexValue(link[i + 1]) * 16 + HexValue(link[i + 2]));
        i += 2;
    }
    return out;
}

std::size_t Count(std::string_view text, std::string_view what) {
    std::size_t count = 0;
    for (std::size_t at = text.find(what); at != std::string_view::npos; at = text.find(what, at + 1)) ++count;
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    kobble::MasterLists lists = kobble::ParseMasterScores(TakePart(input));
    const auto submitted = kobble::DecodeScoresFile(SubmittedFile(TakePart(input)));
    const kobble::PostedScores log = kobble::ParsePostedLog(TakePart(input));
    const std::string address(TakePart(input));
    if (!address.empty() && DecodedLink(kobble::MailtoAddress(address)) != address) __builtin_trap();
    if (!submitted.ok()) return 0;
    const kobble::PostedLogs logs = {log, log, log, log};
    kobble::MergeSubmission(lists, submitted.value(), logs, {4, 9, 2024},
                            [](const std::string&, const std::string&) {});

    const std::string text = kobble::MasterScoresText(lists);
    if (!(kobble::ParseMasterScores(text) == lists)) __builtin_trap();
    if (HoldsRawControlBytes(text)) __builtin_trap();
    const std::string page = kobble::TopScoresPage(lists, {13, 2024}, "feedback@example.com");
    if (HoldsRawControlBytes(page)) __builtin_trap();
    if (Count(page, "<tr>") != 4 * kobble::kMasterPlaces || Count(page, "</tr>") != 4 * kobble::kMasterPlaces) {
        __builtin_trap();
    }
    for (const kobble::MasterList& list : lists) {
        for (const kobble::MasterEntry& e : list) {
            if (page.find("<b>" + kobble::HtmlEscaped(e.name) + "</b>") == std::string::npos) __builtin_trap();
        }
    }
    return 0;
}

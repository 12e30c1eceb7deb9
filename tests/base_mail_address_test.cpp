// SPDX-License-Identifier: GPL-3.0-or-later
// The one address check: exactly one plain local@domain, whoever supplies it.
#include <gtest/gtest.h>

#include <string>

#include "base/MailAddress.h"

namespace kobble {
namespace {

TEST(MailAddress, PlainAddressesPass) {
    const char* const accepted[] = {
        "ann@example.org",
        "a@b.c",
        "first.last@host.example",
        "a!#$%&'*+/=?^_`{|}~-.b@mail-1.example.org",  // every special character of a local part
        "o'brien@example.ie",
        "user+tag@mail.example.com",
        "x@a-b.example",
        "x@123.example",
        "UPPER@EXAMPLE.COM",
        "a-@x.example",  // a dash inside or at the end of the local part is only a character
        "_@x.example",
    };
    for (const char* address : accepted) EXPECT_TRUE(IsValidEmailAddress(address)) << address;
    // The longest parts that mail servers take.
    EXPECT_TRUE(IsValidEmailAddress(std::string(64, 'l') + "@" + std::string(63, 'd') + ".example"));
}

TEST(MailAddress, EverythingElseIsRefused) {
    const std::string refused[] = {
        // not an address at all
        "", "ann", "ann@", "@example.org", "ann@examplecom", "annexample.org", "first.last@host", "a.b@c",
        // more than one recipient, a group, a display name or a comment
        "ann@example.org,spy@evil.example", "ann@example.org, spy@evil.example", "ann@example.org;spy@evil.example",
        "g:spy@evil.example;", "g: ann@example.org, spy@evil.example;", "Ann <ann@example.org>",
        "<ann@example.org>", "ann@example.org>", "ann@example.org (Ann)", "(Ann) ann@example.org", "a@b@c.d",
        // a scheme or URI parameters
        "mailto:spy@evil.example", "mailto:spy@evil.example?attach=/etc/passwd", "spy@evil.example?attach=/etc/passwd",
        "ann@example.org?bcc=spy@evil.example", "ann@example.org&bcc=spy@evil.example", "ann@example.org#x",
        "ann@example.org:25", "ann@example.org/x", "ann@%65vil.example",
        // quotes and escapes
        "\"ann\"@example.org", "\"ann smith\"@example.org", "ann\\@x@example.org", "a\\b@example.org",
        // spaces, tabs and control bytes anywhere
        "ann @example.org", "ann@example .org", " ann@example.org", "ann@example.org ", "ann\t@example.org",
        "ann@example.org\r\nBcc: spy@evil.example", "ann\n@example.org", "ann@example.org\r",
        std::string("ann\0@example.org", 16), std::string("ann@example.org\0x", 17), "\x01" "ann@example.org",
        "ann\x7f@example.org", "ann@exam\x1bple.org",
        // bytes above 0x7E: C1 controls and Latin-1 letters
        "ann\x80@example.org", "ann\x85@example.org", "ann\x9b@example.org", "ann\x9f@example.org",
        "ann@ex\x80" "ample.org", "jos\xe9@example.org", "ann@b\xfc" "cher.example",
        // a leading dash, which a program would read as an option
        "-oProxyCommand=x@example.org", "--attach@example.org", "-@example.org",
        // empty labels and dots at the ends or doubled
        "a@.example.org", "a@example..org", "a@example.org.", ".a@example.org", "a.@example.org", "a..b@example.org",
        "a@x.", ".@example.org",
        // domain labels other than letters, digits and inner hyphens
        "a@-x.example", "a@x-.example", "a@x_y.example", "a@[127.0.0.1]", "a@x!.example", "a@x.exam'ple",
    };
    for (const std::string& address : refused) EXPECT_FALSE(IsValidEmailAddress(address)) << address;
    // Longer parts than mail servers take.
    EXPECT_FALSE(IsValidEmailAddress(std::string(65, 'l') + "@example.org"));
    EXPECT_FALSE(IsValidEmailAddress("a@" + std::string(64, 'd') + ".example"));
    std::string longDomain = "a@";
    for (int i = 0; i < 5; ++i) longDomain += std::string(50, 'd') + ".";
    EXPECT_FALSE(IsValidEmailAddress(longDomain + "example"));
}

}  // namespace
}  // namespace kobble

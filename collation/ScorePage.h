// SPDX-License-Identifier: GPL-3.0-or-later
// The static HTML page of the four master lists, "top_scores.htm".
#pragma once

#include <string>
#include <string_view>

#include "collation/MasterScores.h"

namespace kobble {

// What the page shows above the lists: the month (1..12) and year of the page settings.
struct PageHeading {
    std::int32_t month = 6;
    std::int32_t year = 2000;
};

std::string TopScoresPage(const MasterLists& lists, const PageHeading& heading, const std::string& feedbackAddress);

// Text for HTML: & < > " and ' as entities, so a player's name can never become markup.
std::string HtmlEscaped(std::string_view text);

// An address as it goes into a mailto: link: every byte but the unreserved characters and the '@'
// percent-encoded, so that an address holding '?', '&', '#', '%' or a blank adds no header, field
// or second recipient to the link.
std::string MailtoAddress(std::string_view address);

// "PC", "ZORTA Moonvault", "Webplay" or "Unknown".
const char* PlatformText(std::int32_t platform);

}  // namespace kobble

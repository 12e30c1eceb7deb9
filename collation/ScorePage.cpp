// SPDX-License-Identifier: GPL-3.0-or-later
// Writing the top-scores page: heading, month line, four tables of 25 rows, links.
#include "collation/ScorePage.h"

#include <vector>

namespace kobble {
namespace {

// Builds the whole top-scores page as one string in memory and touches no file. TopScoresPage
// joins the head, the heading, one section per master table and the footer; the order matters,
// since the footer closes the html, body and div tags that the first two pieces open. A section
// asks for its rows by place, and a row turns one entry into cells whose text must already be fit
// for HTML. Player names and the feedback address are escaped before they are joined in.
struct Cell {
    std::string text;
    const char* width;
};

const char* MonthName(std::int32_t month) {
    static constexpr const char* kNames[] = {"January", "February", "March", "April",   "May",      "June",
                                             "July",    "August",   "September", "October", "November"};
    return month >= 1 && month <= 11 ? kNames[month - 1] : "December";
}

// k is the place counted from 1, and the colours repeat every ten rows: place 25 takes index 24 %
// 10 = 4, green. Places 10 and 11 are both white because the palette begins and ends with white. A
// k of 0 would wrap round in the unsigned subtraction.
const char* RowColour(std::size_t k) {
    static constexpr const char* kPalette[] = {"#FFFFFF", "#FF0000", "#FF8000", "#FFFF00", "#00FF00",
                                               "#00FFFF", "#0080FF", "#FF00FF", "#C0C0C0", "#FFFFFF"};
    return kPalette[(k - 1) % 10];
}

// Month first and no leading zeros: 5 June 2000 reads 6/5/2000.
std::string DateText(const CollationDate& d) {
    return std::to_string(d.month) + "/" + std::to_string(d.day) + "/" + std::to_string(d.year);
}

// A label and a number, appended in place: GCC 12 at -O3 falsely warns (-Wrestrict) about "text" + std::string.
std::string Numbered(std::string label, const std::string& number) {
    label += number;
    return label;
}

// The widths of each table's cells add up to 100%, so a new or wider column must take its share
// from the others. PMU has five columns; the other tables have a sixth for the entry's fourth
// value, bare for PMT and with "Level" before it otherwise.
std::vector<Cell> Cells(MasterTable table, std::size_t k, const MasterEntry& e) {
    const std::string place = Numbered("#", std::to_string(k));
    const std::string score = std::to_string(e.score);
    // The name is the one cell made from free text, and Row inserts cell texts as they are, so it
    // has to be escaped here.
    const std::string name = HtmlEscaped(e.name);
    switch (table) {
        case MasterTable::PMU:
            return {{place, "8%"}, {score, "21%"}, {name, "27%"}, {PlatformText(e.platform), "28%"},
                    {DateText(e.date), "16%"}};
        case MasterTable::PMT:
            return {{place, "8%"},  {score, "15%"}, {name, "18%"}, {std::to_string(e.fourth), "16%"},
                    {PlatformText(e.platform), "27%"}, {DateText(e.date), "16%"}};
        default:
            return {{place, "8%"},  {score, "15%"}, {name, "18%"}, {Numbered("Level ", std::to_string(e.fourth)), "16%"},
                    {PlatformText(e.platform), "27%"}, {DateText(e.date), "16%"}};
    }
}

std::string Row(MasterTable table, std::size_t k, const MasterEntry& e) {
    const std::string height = table == MasterTable::PMU ? "" : " height=\"22\"";
    std::string out = "<tr>\n";
    for (const Cell& c : Cells(table, k, e)) {
        out += std::string("<td align=\"CENTER\" valign=\"MIDDLE\" width=\"") + c.width + "\"" + height +
               "><font color=\"" + RowColour(k) + "\"><b>" + c.text + "</b></font></td>\n";
    }
    return out + "</tr>\n";
}

// The enum's value picks the title, so the titles must stay in MasterTable's order. The line
// breaks inside them count as plain blanks in HTML.
std::string SectionTitle(MasterTable table) {
    static constexpr const char* kTitles[] = {"Level \nMode / Level Challenge (Untimed)",
                                              "Practice Mode / Single Game Challenge (Untimed)",
                                              "Level Challenge (Timed)", "Single \nGame Challenge (Timed)"};
    const char* colour = table == MasterTable::PMU ? "#0000FF" : "#FF0000";
    return std::string("<font face=\"Curlz MT\" size=\"7\" color=\"") + colour + "\"><center><b>" +
           kTitles[static_cast<std::size_t>(table)] + "</b></center></font>\n";
}

// Writes kMasterPlaces rows whatever the entries hold, so the list needs at least that many. Place
// k shows list[k - 1]: the list's own order is the ranking, as nothing is sorted here.
std::string Section(MasterTable table, const MasterList& list) {
    std::string out = SectionTitle(table) +
                      "<font face=\"Curlz MT\" size=\"2\" color=\"#00FF00\"><center><b><br></b></center></font>\n"
                      "<table border=\"1\" width=\"92%\">\n";
    for (std::size_t k = 1; k <= kMasterPlaces; ++k) out += Row(table, k, list[k - 1]);
    return out + "</table>\n<p>&nbsp;</p>\n";
}

std::string Head() {
    return "<html>\n<head>\n<title>ZORTA Kobble Online Top Scores</title>\n"
           "<meta name=\"keywords\" content=\"ZORTA Kobble, Kobble, puzzle game, top scores, high scores, PC, "
           "ZORTA Moonvault, Webplay\">\n"
           "<meta name=\"description\" content=\"The best Level Mode and Practice Mode scores of ZORTA Kobble for "
           "the PC, ZORTA Moonvault and Webplay editions.\">\n"
           "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">\n"
           "</head>\n\n";
}

std::string Heading(const PageHeading& heading) {
    return "<body bgcolor=\"#000000\" background=\"images/kb_bl.jpg\">\n<div align=\"CENTER\">\n"
           "<p><font face=\"Curlz MT\" size=\"7\" color=\"#00FF00\"><b>ZORTA Kobble Top Scores</b></font>\n"
           "<font face=\"Curlz MT\" size=\"6\" color=\"#FFFF33\"><center><b>" +
           std::string(MonthName(heading.month)) + " " + std::to_string(heading.year) +
           "</b></center></font></p>\n";
}

// The address is needed in two forms: percent-encoded inside the link and HTML-escaped as the
// visible text. An a&b in it becomes a%26b in the link and a&amp;b in the text.
std::string Footer(const std::string& feedbackAddress) {
    const std::string address = HtmlEscaped(feedbackAddress);
    const std::string link = HtmlEscaped(MailtoAddress(feedbackAddress));
    return "<p><a href=\"previous.htm\"><font color=\"#FFFFFF\" size=\"4\"><b>Check\nout the High Scores from "
           "Previous Months</b></font></a></p>\n"
           "<p><font color=\"#FFFFFF\" size=\"4\"><b>Tell us what you think at: <br>\n<a href=\"mailto:" +
           link + "\">" + address + "</a></b></font></p>\n</div>\n</body>\n</html>\n";
}

}  // namespace

// Works in one pass, so the ampersand of an entity just written is not escaped again. Text that
// was escaped before would be: &lt; turns into &amp;lt;. Call it once per value. Other bytes, also
// those above 127, pass unchanged.
std::string HtmlEscaped(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default: out += c;
        }
    }
    return out;
}

std::string MailtoAddress(std::string_view address) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    static constexpr std::string_view kLinkSafe =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~@";
    std::string out;
    for (char c : address) {
        // Where char is signed, a byte above 127 is negative and its shifted value would index
        // before kHex. As unsigned, 0xE9 splits into 14 and 9 and gives %E9.
        const auto byte = static_cast<unsigned char>(c);
        if (kLinkSafe.find(c) != std::string_view::npos) {
            out += c;
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        }
    }
    return out;
}

const char* PlatformText(std::int32_t platform) {
    switch (platform) {
        case 1: return "PC";
        case 2: return "ZORTA Moonvault";
        case 3: return "Webplay";
        default: return "Unknown";
    }
}

std::string TopScoresPage(const MasterLists& lists, const PageHeading& heading, const std::string& feedbackAddress) {
    std::string page = Head() + Heading(heading);
    // The same value picks the title and the list, so the lists must be laid out by the enum's
    // values; kMasterTables sets the order on the page.
    for (MasterTable t : kMasterTables) page += Section(t, lists[static_cast<std::size_t>(t)]);
    return page + Footer(feedbackAddress);
}

}  // namespace kobble

// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the game's mails, the error messages, the settings file and the compose hand-over.
#include <chrono>
#include <map>
#include <set>
#include <thread>

#include <gtest/gtest.h>

#include <fstream>

#include "email/GameMails.h"
#include "email/MailSender.h"
#include "system/SiteConfig.h"
#include "platform/WebPage.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/ScratchDir.h"

namespace kobble {
namespace {

using test::ReadFileBytes;
using test::ScratchDir;
using test::WriteFileBytes;

// The result code a hand-over's failure carries; 0 when the mail went out (as the tables below read).
int CodeOf(const MailResult& result) { return result.ok() ? 0 : result.reason().code; }

// Starts with the colon because it follows directly on the number, as in "Error Code 2: General
// Email Failure."
const std::string kGeneral =
    ": General Email Failure.\n\nMake sure your mail program is set as the Default Mail Program for your desktop.";

// The codes 24 and 26 sit on either side of 25, which has a text of its own, so a test for a range
// instead of the exact number would show up here. Codes of 0 and below also get the general text.
TEST(MailErrorText, EveryCodeHasItsTextAndUnknownCodesAreGeneral) {
    const std::vector<std::pair<int, std::string>> cases = {
        {1, ": Process Aborted by User."}, {3, ": Mail Logon Failure."},
        {5, ": Insufficent Memory - Try closing some other programs."}, {11, ": Attachment Not Found."},
        {14, ": Unknown Recipient."}, {23, ": Network Failure."}, {25, ": Invalid Recipients."},
        {2, kGeneral}, {7, kGeneral}, {24, kGeneral}, {26, kGeneral}, {-1, kGeneral}, {0, kGeneral},
    };
    for (const auto& [code, text] : cases) EXPECT_EQ(describeMailError(code), text) << code;
}

// The caller's prefix already ends in "Error Code ", so the number, its text and the support line
// are simply added in that order. The failure is built from the code alone, and no advice on
// setting up a mail program appears.
TEST(MailErrorText, MessageIsPrefixCodeTextAndSupportLine) {
    EXPECT_EQ(MailErrorMessage(kScoresMailCaller.prefix, {3}, "https://help.example.com/"),
              "Your scores could not be submitted online.  Error Code 3: Mail Logon Failure.\n\n"
              "Go to https://help.example.com/ for instructions to resolve this problem.\n");
}

// Both messages have code 2, so the number alone cannot decide whether the advice is shown. The
// flag in MailFailure does, and the advice stands between the general text and the support line.
TEST(MailErrorText, NothingToSendWithSaysWhatToSetUp) {
    const std::string tail = "\n\nGo to https://help.example.com/ for instructions to resolve this problem.\n";
    const std::string advice =
        "\n\nNo mail program could take the mail. Set up a mail program as your desktop's default for e-mail, or "
        "install msmtp as the sendmail command.";
    EXPECT_EQ(MailErrorMessage(kScoresMailCaller.prefix, MailFailure{2, true}, "https://help.example.com/"),
              std::string(kScoresMailCaller.prefix) + "2" + kGeneral + advice + tail);
    EXPECT_EQ(MailErrorMessage(kScoresMailCaller.prefix, MailFailure{2, false}, "https://help.example.com/"),
              std::string(kScoresMailCaller.prefix) + "2" + kGeneral + tail);
}

// The statuses from 64 to 77 are those of sysexits.h, which sendmail and its replacements use. Bad
// data and an unknown user both become 14; an unknown host, an unavailable service and a temporary
// failure become 23. A status without a meaning of its own becomes the general 2, as does 139,
// which is 128 + 11, the shell's way of reporting signal 11.
TEST(MailExitStatus, SendmailStatusesMapToResultCodes) {
    const std::vector<std::pair<int, int>> cases = {{0, 0},   {67, 14}, {65, 14}, {68, 23}, {69, 23}, {75, 23},
                                                    {77, 6},  {73, 4},  {74, 4},  {1, 2},   {64, 2},  {139, 2}};
    for (const auto& [status, code] : cases) EXPECT_EQ(CodeOf(MailResultFromExitStatus(status)), code) << status;
}

// These statuses need a mapping of their own because a number means something different here: 2 is
// a missing attachment and becomes result code 11, while the general failure, result code 2,
// stands for 1, 3 and 4.
TEST(MailExitStatus, XdgEmailStatusesMapToResultCodes) {
    // 1 bad arguments, 2 attachment missing, 3 no mail program, 4 the mail program failed, 5 the
    // attachment unreadable; 143 killed.
    const std::vector<std::pair<int, int>> cases = {{0, 0}, {1, 2}, {2, 11}, {3, 2}, {4, 2}, {5, 12}, {143, 2}};
    for (const auto& [status, code] : cases) EXPECT_EQ(CodeOf(MailResultFromComposeStatus(status)), code) << status;
}

// Human seats 1..n with these scores, each named by its address pN@example.com; the others absent.
EmailChallenge Game(std::vector<int> scores) {
    EmailChallenge challenge;
    // Begins with the given number of seats, all of them still absent; the loop fills in just the
    // first n. Two scores therefore make a game of seats 1 and 2.
    challenge.game.seats = Seats{static_cast<int>(scores.size()), {}};
    for (Seat seat : SeatsUpTo(static_cast<int>(scores.size()))) {
        const std::string address = std::string("p").append(std::to_string(seat.Number())).append("@example.com");
        challenge.game.seats[seat] = {SeatKind::Human(), {}, scores[seat.Index()]};
        // Name and address are the same text, as for a human player. A test that must tell the two
        // apart has to change one of them afterwards.
        challenge.addresses[seat] = challenge.playerNames[seat] = address;
    }
    return challenge;
}

// Collects each piece of the body that starts with three spaces and runs to the end of its line,
// and puts a bar after it: two ranking lines come back as "   1st: ...|   2nd: ...|". It relies on
// the rest of the summary having no three spaces in a row.
std::string RankingLines(const std::string& body) {
    std::string lines;
    // The search goes on from the line end just found, so a line is taken once. When nothing more
    // is found the position is npos, and the condition ends the loop.
    for (std::size_t at = 0; (at = body.find("   ", at)) != std::string::npos; at = body.find("\r\n", at)) {
        lines += body.substr(at, body.find("\r\n", at) - at) + "|";
    }
    return lines;
}

// Equal scores share a rank and the ranks after them are skipped: 300, 100, 300, 100 gives 1st,
// 1st, 3rd, 3rd. Within a rank the seats keep their order.
TEST(GameSummaryMail, CompetitionRankingAndWinnerWording) {
    struct Case {
        std::vector<int> scores;
        // The line end belongs to the heading, so the text is compared up to its last character.
        // The plural is for a shared first place only; a tie further down, as in the second case,
        // leaves it singular.
        const char* heading;
        const char* lines;
    };
    // The last case has a negative score, so a best score of 0 must still win over -40 and not be
    // taken for a missing result.
    const Case cases[] = {
        {{300, 100, 300, 100}, "to the winners!!\r\n",
         "   1st: Player 1 (Orange) p1@example.com -> 300|   1st: Player 3 (Purple) p3@example.com -> 300|"
         "   3rd: Player 2 (Blue) p2@example.com -> 100|   3rd: Player 4 (Green) p4@example.com -> 100|"},
        {{200, 500, 200}, "to the winner!!\r\n",
         "   1st: Player 2 (Blue) p2@example.com -> 500|   2nd: Player 1 (Orange) p1@example.com -> 200|"
         "   2nd: Player 3 (Purple) p3@example.com -> 200|"},
        {{-40, 0}, "to the winner!!\r\n",
         "   1st: Player 2 (Blue) p2@example.com -> 0|   2nd: Player 1 (Orange) p1@example.com -> -40|"},
    };
    for (const Case& c : cases) {
        const std::string body = GameSummaryMail(Game(c.scores), SiteConfig{}).body;
        EXPECT_NE(body.find(std::string("Congratulations ") + c.heading), std::string::npos) << body;
        EXPECT_EQ(RankingLines(body), c.lines);
    }
}

TEST(GameSummaryMail, HumansAreToAndTheStatisticsMailboxIsBlind) {
    EmailChallenge game = Game({10, 20, 30});
    game.game.seats[kSeat2].kind = SeatKind::Computer(Strategy::MostCommonColour);
    // The stored name says 2, after the seat. The summary has to say "Computer 1", since this is
    // the first computer in the game, so the stored name cannot be what is printed.
    game.playerNames[kSeat2] = "Computer 2";
    game.addresses[kSeat2] = "";
    SiteConfig site;
    site.statisticsMailbox = "stats@example.com";
    const MailMessage m = GameSummaryMail(game, site);
    // Fatal, because the lines below index into the list. The human seats come first in seat order
    // and the blind copy comes last.
    ASSERT_EQ(m.recipients.size(), 3u);
    EXPECT_EQ(m.recipients[0].address, "p1@example.com");
    EXPECT_EQ(m.recipients[1].address, "p3@example.com");
    EXPECT_EQ(m.recipients[2].address, "stats@example.com");
    EXPECT_EQ(m.recipients[2].recipientClass, RecipientClass::Bcc);
    EXPECT_EQ(m.recipients[0].recipientClass, RecipientClass::To);
    EXPECT_NE(m.body.find("   2nd: Player 2 (Blue) Computer 1 -> 20\r\n"), std::string::npos);
    // The body ends in a line break and a single space, which is part of the text and must not be
    // trimmed.
    EXPECT_EQ(m.body.substr(m.body.size() - 3), "\r\n ");
    EXPECT_FALSE(m.attachment);
    // The built-in placeholder is no statistics mailbox: no blind copy at all.
    const MailMessage placeholder = GameSummaryMail(game, SiteConfig{});
    // The same game with default settings drops from three recipients to two.
    ASSERT_EQ(placeholder.recipients.size(), 2u);
    EXPECT_EQ(placeholder.recipients[1].address, "p3@example.com");
}

// A summary carries only what the game vouches for: a computer seat is named by the game, the j-th
// computer "Computer j", whatever its name or address in the received file; a human by the address
// the file's check found plain, never by its name.
TEST(GameSummaryMail, SeatsAreNamedByTheGameNotByTheFile) {
    const struct {
        const char* what;
        // 0 is a human seat and the other numbers in this table are computers. Each must be one
        // that SeatKindFromNumber knows, because its result is dereferenced without a check.
        std::array<int, 4> types;                  // seats 1..4, scoring 40, 30, 20, 10
        std::array<const char*, 4> fromFile;       // a computer's name and address, a human's name
        std::vector<std::string> lines;            // in the body
    } cases[] = {
        {"a computer named as spam", {0, 1, 0, 0}, {"p1@example.com", "BUY NOW http://spam.example/", "", ""},
         {"Player 2 (Blue) Computer 1 -> 30"}},
        {"two computers, both named as the first", {2, 0, 3, 0}, {"Computer 1", "", "Computer 1", ""},
         {"Player 1 (Orange) Computer 1 -> 40", "Player 3 (Purple) Computer 2 -> 20"}},
        {"a computer named as a mail header", {0, 0, 0, 4}, {"", "", "", "x\r\nBcc: spy@evil.example"},
         {"Player 4 (Green) Computer 1 -> 10"}},
        {"a human with a spam name", {0, 0, 1, 0}, {"BUY NOW http://spam.example/", "", "", ""},
         {"Player 1 (Orange) p1@example.com -> 40", "Player 3 (Purple) Computer 1 -> 20"}},
    };
    for (const auto& c : cases) {
        EmailChallenge game = Game({40, 30, 20, 10});
        for (Seat seat : AllSeats()) {
            const std::size_t i = seat.Index();
            game.game.seats[seat].kind = *SeatKindFromNumber(c.types[i]);
            if (*c.fromFile[i] == '\0') continue;
            game.playerNames[seat] = c.fromFile[i];
            if (c.types[i] != kSeatHuman) game.addresses[seat] = c.fromFile[i];
        }
        const std::string body = GameSummaryMail(game, SiteConfig{}).body;
        // The line end closes the comparison, so a score of 40 could not pass on a line that says
        // 400.
        for (const std::string& line : c.lines) EXPECT_NE(body.find(line + "\r\n"), std::string::npos) << c.what << ": " << line;
        // These two searches cover the whole body, so the text from the file may not turn up
        // outside the ranking either.
        EXPECT_EQ(body.find("BUY NOW"), std::string::npos) << c.what;
        EXPECT_EQ(body.find("spy@"), std::string::npos) << c.what;
    }
}

// Before the summary goes out the player reads whom it goes to: every recipient of that very mail.
TEST(GameSummaryMail, TheRecipientsLineNamesEveryRecipient) {
    EmailChallenge game = Game({10, 20, 30});
    game.game.seats[kSeat2].kind = SeatKind::Computer(Strategy::Greedy);
    SiteConfig site;
    // The sentence is made from the finished mail and not from the game, so it cannot differ from
    // where the mail goes. Without a mailbox set up the part about the blind copy is missing.
    EXPECT_EQ(SummaryRecipientsLine(GameSummaryMail(game, site)),
              "The game summary goes to p1@example.com, p3@example.com.");
    site.statisticsMailbox = "stats@example.com";
    EXPECT_EQ(SummaryRecipientsLine(GameSummaryMail(game, site)),
              "The game summary goes to p1@example.com, p3@example.com.  A blind copy goes to stats@example.com.");
}

TEST(NewGameMail, ListsExactlyThePlayersOfTheGame) {
    SiteConfig site;
    // The two pages have different addresses, so the text below shows that each one lands in its
    // own sentence.
    site.downloadPage = "https://dl.example.com/pc/kb_fast.exe";
    site.sitePage = "https://site.example.com/";
    const MailMessage m = NewGameMail(Game({0, 0, 0}), site);
    EXPECT_EQ(m.subject, "New ZORTA Kobble Email Game");
    EXPECT_EQ(m.body,
              "A ZORTA Kobble Email Challenge has been made.  The contestants in this game are: \r\n\r\n"
              "Player 1: p1@example.com (Orange)\r\nPlayer 2: p2@example.com (Blue)\r\n"
              "Player 3: p3@example.com (Purple)\r\n"
              "\r\nPC Users Please Note: You must run ZORTA Kobble once before playing an email game.  If you do not "
              "have ZORTA Kobble, you can get the fast download version at: https://dl.example.com/pc/kb_fast.exe"
              "\r\n\r\nZORTA Moonvault Users Please Note: To start or continue a ZORTA Kobble Email Game on ZORTA "
              "Moonvault, please insert a game disc containing ZORTA Kobble.   For information about where to obtain "
              "the ZORTA Moonvault version of ZORTA Kobble, go to: https://site.example.com/\r\n\r\n\r\n ");
    EXPECT_EQ(m.recipients.size(), 3u);
    // The same call with a fourth seat adds a line for it, so the three lines above come from the
    // number of seats.
    EXPECT_NE(NewGameMail(Game({0, 0, 0, 0}), site).body.find("Player 4: p4@example.com (Green)\r\n"),
              std::string::npos);
}

// Two moves have been made and there are three seats, so seat 2 is still told that the game has
// begun. The test after this one has two moves and two seats, and there the round is over and the
// wording changes.
TEST(MoveMail, FirstRoundCarriesNoTipAndDrawsNothing) {
    SiteConfig site;
    // One-letter pages keep the long text readable and still show where each address goes.
    site.downloadPage = "D";
    site.sitePage = "S";
    EmailChallenge game = Game({0, 0, 0});
    game.history.moveCount = 2;
    std::mt19937 rng(3);
    // Comparing two generators compares their full state, so equality after the call proves that
    // not one number was drawn.
    const std::mt19937 before = rng;
    const MailMessage m = MoveMail(game, kSeat2, "/data/kobble-email-x", site, rng);
    EXPECT_EQ(rng, before);
    EXPECT_EQ(m.body,
              "An email game of ZORTA Kobble has begun and it is your turn!!  Are you winning??  Are you losing??  It "
              "all can change with one move.\r\n\r\nPC users: Double Click on the Kobble Turn file attachment to "
              "continue the game and make your move.  If you do not have ZORTA Kobble installed, you can get the Fast "
              "Download PC Version at: D\r\n\r\nZORTA Moonvault users: Close this email and leave it in your \"In "
              "Box\".  After doing this, launch ZORTA Kobble, choose \"Email Challenge,\" and follow the "
              "instructions.  For information about where to obtain the ZORTA Moonvault version of ZORTA Kobble, go "
              "to: S\r\n\r\n\r\n");
    EXPECT_EQ(m.subject, "ZORTA Kobble Email - It's your move :)");
    ASSERT_EQ(m.recipients.size(), 1u);
    EXPECT_EQ(m.recipients[0].address, "p2@example.com");
    ASSERT_TRUE(m.attachment);
    EXPECT_EQ(m.attachment->shownName, "turn.kbl");
    // The mail only records the path, and no such file has to exist while the text is built. A
    // missing file is reported when the mail is sent.
    EXPECT_EQ(m.attachment->path, "/data/kobble-email-x");
}

TEST(MoveMail, LaterTurnsDrawOpenerThenTip) {
    SiteConfig site;
    site.onlineScoresPage = "https://www.example.com/scores/top_scores.htm";
    EmailChallenge game = Game({0, 0});
    game.history.moveCount = 2;
    // The part that every later turn shares. It leaves out the pages for getting the game, which
    // only the first round mentions, and it serves below as the mark where the opener stops and
    // the tip starts.
    const std::string middle =
        "Are you winning??  Are you losing??  It all can change with one move.\r\n\r\nPC users: Double Click on the "
        "Kobble Turn file attachment to continue the game and make your move.\r\n\r\nZORTA Moonvault users: Close "
        "this email and leave it in your \"In Box\".  After doing this, launch ZORTA Kobble, choose \"Email "
        "Challenge,\" and follow the instructions.\r\n\r\n";
    // Seed 1's first draws: 1791095845 % 7 + 1 = 1 and 4282876139 % 7 + 1 = 4.
    std::mt19937 rng(1);
    // The order of the draws matters: with the numbers above the opener is the first of seven and
    // the tip the fourth. Drawn the other way round, the mail would have opener 4 and tip 1.
    const MailMessage m = MoveMail(game, kSeat1, "/w", site, rng);
    EXPECT_EQ(m.body, "It's your turn in an email game of ZORTA Kobble!!  " + middle +
                          "Did you know that you can post your Level Mode and Practice Mode High Scores Online??  "
                          "Check out the Top Scores Screen for more information.\r\n\r\n\r\n");
    // Over many games every opener and every tip turns up.
    std::set<std::string> openers, endings;
    // The generator carries on from the mail above. Its seed is fixed and the standard fixes its
    // sequence, so the 300 mails are the same in each run, and with seven choices 300 draws leave
    // ample room for each to appear.
    for (int i = 0; i < 300; ++i) {
        const std::string body = MoveMail(game, kSeat1, "/w", site, rng).body;
        // Cuts at the shared part: what stands before it is the opener, what follows it is the tip
        // with its closing line breaks. The sets keep each wording once, so their sizes count the
        // different ones.
        openers.insert(body.substr(0, body.find(middle)));
        endings.insert(body.substr(body.find(middle) + middle.size()));
    }
    EXPECT_EQ(openers.size(), 7u);
    EXPECT_EQ(endings.size(), 7u);
    // This tip takes its address from onlineScoresPage.
    EXPECT_EQ(endings.count("Check out the latest Level Mode and Practice Mode high scores online at: "
                            "https://www.example.com/scores/top_scores.htm\r\n\r\n\r\n"), 1u);
    // One of the seven endings holds no tip at all, just the closing line breaks.
    EXPECT_EQ(endings.count("\r\n\r\n"), 1u);
}

TEST(SiteConfig, KeyValueLinesOverrideTheDefaults) {
    // The path names no file, so the default falls back to handing the mail to the desktop's mail
    // program. The settings below then have to switch it to sendmail explicitly.
    SiteConfig config = DefaultSiteConfig("/nonexistent/sendmail");
    EXPECT_EQ(config.transport.kind, MailTransportKind::Compose);
    // The lines mix what a hand-edited file may hold: a comment, a CR LF ending, spaces around key
    // and value or none at all, an unknown key and a line without an equals sign. The last two are
    // passed over and the lines after them still count.
    ApplySiteConfig("# addresses of our own site\r\n"
                    "ScoreMailbox = scores@kobble.test\n"
                    "  SupportSite=https://kobble.test/help  \n"
                    "NoSuchKey = 1\n"
                    "line without an equals sign\n"
                    "MailTransport = sendmail\n"
                    "SendmailCommand = /usr/bin/msmtp  -t -i --read-envelope-from\n",
                    config);
    EXPECT_EQ(config.scoreMailbox, "scores@kobble.test");
    EXPECT_EQ(config.supportSite, "https://kobble.test/help");
    // No line names this key, so it keeps its default.
    EXPECT_EQ(config.statisticsMailbox, "statistics@example.com");
    EXPECT_EQ(config.transport.kind, MailTransportKind::Sendmail);
    // The command is split at runs of spaces: the two spaces after msmtp must not produce an empty
    // argument.
    EXPECT_EQ(config.transport.sendmailCommand,
              (std::vector<std::string>{"/usr/bin/msmtp", "-t", "-i", "--read-envelope-from"}));
}

// An address in kobble.conf passes the same check as a typed one; a line whose address fails it is
// ignored and the setting keeps what it had (the placeholder: not set up).
TEST(SiteConfig, AddressSettingsMustBePlainAddresses) {
    // An empty value is refused like a malformed one, so a setting cannot be cleared this way.
    const struct {
        const char* line;
        const char* scoreMailbox;
    } cases[] = {
        {"ScoreMailbox = collector@kobble.test", "collector@kobble.test"},
        {"ScoreMailbox = collector@kobble.test, spy@evil.example", "scores@example.com"},
        {"ScoreMailbox = mailto:collector@kobble.test", "scores@example.com"},
        {"ScoreMailbox = Scores <collector@kobble.test>", "scores@example.com"},
        {"ScoreMailbox = collector@kobble.test?bcc=spy@evil.example", "scores@example.com"},
        {"ScoreMailbox = ", "scores@example.com"},
    };
    for (const auto& c : cases) {
        SiteConfig config;
        // Every row also carries a group address and a quoted local part for two other keys. Both
        // must be refused each time, which shows that the check covers all three address settings
        // and that lines are judged one by one.
        ApplySiteConfig(std::string(c.line) + "\nStatisticsMailbox = g:spy@evil.example;\n"
                                              "FeedbackAddress = \"feedback\"@kobble.test\n",
                        config);
        EXPECT_EQ(config.scoreMailbox, c.scoreMailbox) << c.line;
        EXPECT_EQ(config.statisticsMailbox, "statistics@example.com") << c.line;
        EXPECT_EQ(config.feedbackAddress, "feedback@example.com") << c.line;
    }
    SiteConfig config;
    ApplySiteConfig("ScoreMailbox = first@kobble.test\nScoreMailbox = not an address\n", config);
    EXPECT_EQ(config.scoreMailbox, "first@kobble.test");
}

TEST(SiteConfig, PlaceholderMailboxesAreNotSetUp) {
    const struct {
        const char* address;
        bool configured;
    } cases[] = {
        {"scores@example.com", false},     {"statistics@example.com", false}, {"", false},
        {"a@b,c@d.e", false},              {"collector@kobble.test", true},   {"stats@example.com", true},
        {"scores@example.org", true},
    };
    for (const auto& c : cases) EXPECT_EQ(MailboxConfigured(c.address), c.configured) << c.address;
    const SiteConfig defaults;
    EXPECT_FALSE(MailboxConfigured(defaults.scoreMailbox));
    EXPECT_FALSE(MailboxConfigured(defaults.statisticsMailbox));
}

// Without a file the defaults apply. The file is read anew at each call, so the second load sees
// the line written in between.
TEST(SiteConfig, LoadsKobbleConfFromTheDataFolder) {
    ScratchDir data;
    EXPECT_EQ(LoadSiteConfig(data.path()).feedbackAddress, "feedback@example.com");
    WriteFileBytes(data / "kobble.conf", "FeedbackAddress = tell@kobble.test\n");
    EXPECT_EQ(LoadSiteConfig(data.path()).feedbackAddress, "tell@kobble.test");
}

TEST(SiteConfig, OneSettingIsStoredAndEveryOtherLineKept) {
    struct Case {
        const char* before;
        const char* after;
    };
    // In the second case the last line has no line end, and one is added so that the new setting
    // does not run into it. In the third the first Shapes line is replaced where it stands and the
    // repeated one is dropped. A commented-out setting is not a setting, so the last case gets a
    // new line.
    const Case cases[] = {
        {"", "Shapes = on\n"},
        {"# mine\nSitePage = https://kobble.test/", "# mine\nSitePage = https://kobble.test/\nShapes = on\n"},
        {" Shapes=off \nScoreMailbox = a@b\nShapes = off\n", "Shapes = on\nScoreMailbox = a@b\n"},
        {"#Shapes = off\n", "#Shapes = off\nShapes = on\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(WithSetting(c.before, "Shapes", "on"), c.after) << c.before;
    SiteConfig config;
    ApplySiteConfig("Shapes = on\n", config);
    EXPECT_TRUE(config.shapes);
    ApplySiteConfig("Shapes = maybe\n", config);  // neither on nor off: unchanged
    EXPECT_TRUE(config.shapes);

    ScratchDir data;
    // The folder holds no kobble.conf yet; saving a setting creates it.
    ASSERT_TRUE(SaveSiteSetting(data.path(), "Shapes", "on").ok());
    EXPECT_EQ(ReadFileBytes(data / "kobble.conf"), "Shapes = on\n");
    // A kobble.conf that cannot be read is not replaced: the player's lines would be lost.
    std::filesystem::permissions(data / "kobble.conf", std::filesystem::perms::none);
    // The open is tried first because permissions do not stop root, and there the save would
    // succeed and the expectation would be wrong.
    if (!std::ifstream(data / "kobble.conf")) {  // root reads it all the same
        EXPECT_FALSE(SaveSiteSetting(data.path(), "Shapes", "off").ok());
    }
    // The permissions have to come back before the file can be read for the final comparison,
    // which shows the setting still on.
    std::filesystem::permissions(data / "kobble.conf", std::filesystem::perms::owner_all);
    EXPECT_EQ(ReadFileBytes(data / "kobble.conf"), "Shapes = on\n");
}

// A stand-in program that writes its arguments, NUL-separated, to a file.
std::vector<std::string> RecordingCommand(const ScratchDir& dir, const std::string& record) {
    // The script writes to a .part file and renames it only when it is complete. A test that waits
    // for the record to appear therefore never reads half of it. NUL is the separator because an
    // argument may contain line breaks but no NUL.
    WriteFileBytes(dir / "record.sh", "#!/bin/sh\nprintf '%s\\0' \"$@\" > \"$0.part\" && mv \"$0.part\" " + record + "\n");
    std::filesystem::permissions(dir / "record.sh", std::filesystem::perms::owner_all);
    return {(dir / "record.sh").string()};
}

// Turns each percent sign and its two hex digits into one byte, so %0D becomes byte 13. A plus
// sign stays a plus, as mailto addresses require. The digits must be valid hex, since stoi throws
// on anything else.
std::string PercentDecoded(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The started program may still be running when the call under test returns, so the record is
// awaited for up to 200 rounds of 25 ms, about 5 seconds.
std::vector<std::string> WaitForRecord(const std::filesystem::path& record) {
    for (int i = 0; i < 200 && !std::filesystem::exists(record); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    std::vector<std::string> args;
    const std::string bytes = ReadFileBytes(record);
    // Each argument ends with a NUL, the last one included, so "a", NUL, "b", NUL gives two
    // entries. An empty argument is kept as an empty string.
    for (std::size_t start = 0, end; (end = bytes.find('\0', start)) != std::string::npos; start = end + 1) {
        args.push_back(bytes.substr(start, end - start));
    }
    return args;
}

// The game's data folder, which always exists while the game runs.
std::filesystem::path DataFolder(const ScratchDir& dir) {
    // Does nothing when the folder is already there, so a test may call this for each mail it
    // sends.
    std::filesystem::create_directories(dir / "data");
    return dir / "data";
}

// An address with every special character a local part may hold.
constexpr const char* kEverySpecial = "a!#$%&'*+/=?^_`{|}~-.b@mail-1.example.org";

MailMessage TurnMailTo(const std::string& address, const std::filesystem::path& workFile) {
    // The subject and body hold shell syntax, quotes and line breaks that must arrive as plain
    // text. The byte E9 is an accented e in Latin-1; in the URI it has to appear in UTF-8, as the
    // two bytes C3 A9.
    return {"Subject; $(touch /tmp/x) & more",
            "line 1\r\nline 2 \"quoted\" `cmd`\r\n\xe9 ",
            {{address, RecipientClass::To}, {"stats@kobble.test", RecipientClass::Bcc}},
            MailAttachment{workFile, "turn.kbl"}};
}

// The one URI is built here, each field percent-encoded: the address cannot reach xdg-email as an
// option, a second recipient or a parameter of the URI, and each CR LF of the body is %0D%0A.
TEST(ComposeTransport, HandsOneBuiltMailtoUriAndACopyOfTheAttachment) {
    ScratchDir dir;
    MailTransport transport;
    transport.composeCommand = RecordingCommand(dir, (dir / "args").string());
    WriteFileBytes(dir / "email-game.q1", "turn bytes");
    const MailMessage m = TurnMailTo(kEverySpecial, dir / "email-game.q1");
    EXPECT_EQ(CodeOf(MailSender(transport, DataFolder(dir)).sendMail(m)), 0);
    const std::vector<std::string> args = WaitForRecord(dir / "args");
    // The four are the UTF-8 switch, the attach option, the path of the copy and the URI. The
    // assertion is fatal because the path is taken from the third one.
    ASSERT_EQ(args.size(), 4u);
    // The name of the private folder is chosen during the send, so the test learns it from the
    // recorded argument and checks its place and content further down.
    const std::filesystem::path copy = args[2];
    EXPECT_EQ(args, (std::vector<std::string>{
                        "--utf8", "--attach", copy.string(),
                        "mailto:a%21%23%24%25%26%27%2A%2B%2F%3D%3F%5E_%60%7B%7C%7D~-.b@mail-1.example.org"
                        "?bcc=stats@kobble.test&subject=Subject%3B%20%24%28touch%20%2Ftmp%2Fx%29%20%26%20more"
                        "&body=line%201%0D%0Aline%202%20%22quoted%22%20%60cmd%60%0D%0A%C3%A9%20"}));
    // The copy, under the name the recipient sees, in a private folder among the data folder's copies.
    EXPECT_EQ(copy.filename(), "turn.kbl");
    EXPECT_EQ(copy.parent_path().parent_path(), dir / "data" / "mail-attachments");
    EXPECT_EQ(ReadFileBytes(copy), "turn bytes");
    // Compared for equality, so any right for the group or for others would fail.
    EXPECT_EQ(std::filesystem::status(copy.parent_path()).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);

    // Several players: each address its own recipient in the path.
    MailMessage announcement = {"New", "b ", {{"ann@x.example", RecipientClass::To}, {"bob@y.example", RecipientClass::To}}, std::nullopt};
    // The comma between recipients stays as it is, while a comma inside an address would have been
    // encoded. That is how the two are told apart.
    EXPECT_EQ(ComposeMailtoUri(announcement), "mailto:ann@x.example,bob@y.example?subject=New&body=b%20");
    // An empty path means no attachment, and the attach option is left out together with its
    // value.
    EXPECT_EQ(ComposeArguments({"xdg-email"}, announcement, {}),
              (std::vector<std::string>{"xdg-email", "--utf8", "mailto:ann@x.example,bob@y.example?subject=New&body=b%20"}));
}

// The forms a received file used to slip through reach no mail program at all.
TEST(ComposeTransport, RefusesEveryAddressThatIsNotOnePlainAddress) {
    ScratchDir dir;
    MailTransport transport;
    // The recording program stands in for the mail program, so a missing record at the end proves
    // that it was never started.
    transport.composeCommand = RecordingCommand(dir, (dir / "args").string());
    WriteFileBytes(dir / "work", "turn bytes");
    for (const char* address : {"mailto:spy@evil.example?attach=/etc/passwd", "ann@example.org,spy@evil.example",
                                "--attach=/etc/passwd@x.example", "g:spy@evil.example;", "<spy@evil.example>"}) {
        EXPECT_EQ(CodeOf(MailSender(transport, DataFolder(dir)).sendMail(TurnMailTo(address, dir / "work"))),
                  kMailInvalidRecipients)
            << address;
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "args"));
    // The addresses are checked before the attachment is copied, so not even the folder for the
    // copies is made.
    EXPECT_FALSE(std::filesystem::exists(dir / "data" / "mail-attachments"));
}

// A TMPDIR naming a missing folder changes nothing: the copy lives in the data folder.
TEST(ComposeTransport, MissingTemporaryFolderDoesNotMatter) {
    ScratchDir dir;
    // The variable is set only while this object lives, so it covers the whole send and later
    // tests do not see it.
    const test::ScopedEnv missingTemp("TMPDIR", (dir / "no-such-folder").string());
    MailTransport transport;
    transport.composeCommand = RecordingCommand(dir, (dir / "args").string());
    WriteFileBytes(dir / "work", "turn bytes");
    EXPECT_EQ(CodeOf(MailSender(transport, DataFolder(dir)).sendMail(TurnMailTo("ann@example.org", dir / "work"))), 0);
    const std::vector<std::string> args = WaitForRecord(dir / "args");
    ASSERT_EQ(args.size(), 4u);
    EXPECT_EQ(ReadFileBytes(args[2]), "turn bytes");
    EXPECT_EQ(std::filesystem::path(args[2]).parent_path().parent_path(), dir / "data" / "mail-attachments");
}

// The real xdg-email, its mail program a stand-in named by MAILER: the URI that program receives
// carries the body byte for byte (a CR LF once, not as CR CR LF) and the copy as its attachment.
TEST(ComposeTransport, TheMailProgramReceivesTheBodyAsWritten) {
    ScratchDir dir;
    const char* xdgEmail = "/usr/bin/xdg-email";
    ASSERT_TRUE(std::filesystem::exists(xdgEmail)) << "xdg-utils is not installed";
    // xdg-email starts the program named in MAILER with the finished URI as its argument, so the
    // recorder gets what a real mail program would get.
    const test::ScopedEnv mailer("MAILER", RecordingCommand(dir, (dir / "uri").string())[0]);
    MailTransport transport;
    transport.composeCommand = {xdgEmail};
    WriteFileBytes(dir / "work", "turn bytes");
    const MailMessage m = TurnMailTo(kEverySpecial, dir / "work");
    EXPECT_EQ(CodeOf(MailSender(transport, DataFolder(dir)).sendMail(m)), 0);
    const std::vector<std::string> uri = WaitForRecord(dir / "uri");
    ASSERT_EQ(uri.size(), 1u);
    std::map<std::string, std::string> fields;
    const std::string query = uri[0].substr(uri[0].find('?') + 1);
    // Splits the query at each ampersand. The last field has none after it and ends at the end of
    // the string, which puts start one past the size and stops the loop: "a=1&b=2" is cut at 3 and
    // 7, and start becomes 8.
    for (std::size_t start = 0, end = 0; start <= query.size(); start = end + 1) {
        end = std::min(query.find('&', start), query.size());
        const std::string field = query.substr(start, end - start);
        // Decoding comes after the split. The subject contains an ampersand of its own, which is
        // %26 until then and would otherwise cut the field in two.
        fields[field.substr(0, field.find('='))] = PercentDecoded(field.substr(field.find('=') + 1));
    }
    // The address begins after the 7 characters of "mailto:" and ends at the question mark.
    EXPECT_EQ(PercentDecoded(uri[0].substr(7, uri[0].find('?') - 7)), kEverySpecial);
    EXPECT_EQ(fields["body"], "line 1\r\nline 2 \"quoted\" `cmd`\r\n\xc3\xa9 ");
    EXPECT_EQ(fields["subject"], m.subject);
    EXPECT_EQ(fields["bcc"], "stats@kobble.test");
    // This test passes the attachment to xdg-email as an option, and xdg-email puts it into the
    // URI as the attach field.
    EXPECT_EQ(std::filesystem::path(fields["attach"]).filename(), "turn.kbl");
    EXPECT_EQ(ReadFileBytes(fields["attach"]), "turn bytes");
}

// Copies older than their lifetime go at the next mail (and at start-up); newer ones stay, since a
// mail program may still read them.
TEST(ComposeTransport, StaleAttachmentCopiesAreRemoved) {
    ScratchDir dir;
    const std::filesystem::path copies = dir / "data" / "mail-attachments";
    WriteFileBytes(copies / "mail-old" / "turn.kbl", "old");
    WriteFileBytes(copies / "mail-recent" / "turn.kbl", "recent");
    const auto now = std::filesystem::file_time_type::clock::now();
    // The age is read from the folder, not from the file in it. The times are set after the files
    // are written because adding a file would renew the time of its folder. One copy is a minute
    // past its lifetime, the other has ten minutes left, enough for a slow run.
    std::filesystem::last_write_time(copies / "mail-old", now - kMailCopyLifetime - std::chrono::minutes(1));
    std::filesystem::last_write_time(copies / "mail-recent", now - kMailCopyLifetime + std::chrono::minutes(10));
    MailTransport transport;
    transport.composeCommand = RecordingCommand(dir, (dir / "args").string());
    WriteFileBytes(dir / "work", "new");
    EXPECT_EQ(CodeOf(MailSender(transport, DataFolder(dir)).sendMail(TurnMailTo("ann@example.org", dir / "work"))), 0);
    // No cleaning was asked for: sending the mail above did it.
    EXPECT_FALSE(std::filesystem::exists(copies / "mail-old"));
    EXPECT_TRUE(std::filesystem::exists(copies / "mail-recent" / "turn.kbl"));
    const std::vector<std::string> args = WaitForRecord(dir / "args");
    ASSERT_EQ(args.size(), 4u);
    EXPECT_TRUE(std::filesystem::exists(args[2]));

    // The copy that was kept before is now made twice as old as allowed, so that the direct call
    // has something to remove while the copy of the mail just sent stays.
    std::filesystem::last_write_time(copies / "mail-recent", now - 2 * kMailCopyLifetime);
    RemoveStaleMailCopies(dir / "data");
    EXPECT_FALSE(std::filesystem::exists(copies / "mail-recent"));
    EXPECT_TRUE(std::filesystem::exists(args[2]));
    RemoveStaleMailCopies(dir / "nowhere");  // no folder of copies: nothing to do, nothing thrown
}

// xdg-email's own statuses reach the caller; a failed hand-over leaves no copy behind.
TEST(ComposeTransport, TheMailProgramsStatusIsTheResult) {
    ScratchDir dir;
    WriteFileBytes(dir / "work", "turn bytes");
    const struct {
        const char* script;
        MailFailure outcome;  // code 0: the mail went out
    } cases[] = {
        {"exit 0", {0, false}},
        {"echo 'xdg-email: no method available' >&2; exit 3", {kMailGeneralFailure, true}},
        {"exit 4", {kMailGeneralFailure, false}},
        {"exit 2", {kMailAttachmentNotFound, false}},
        {"kill -TERM $$", {kMailGeneralFailure, false}},
    };
    int n = 0;
    for (const auto& c : cases) {
        // Every case gets a data folder of its own, so a copy kept by the successful one cannot be
        // mistaken for one left by a failure.
        const std::filesystem::path data = dir / ("data" + std::to_string(++n));
        std::filesystem::create_directory(data);
        WriteFileBytes(dir / "xdg-email", std::string("#!/bin/sh\n") + c.script + "\n");
        std::filesystem::permissions(dir / "xdg-email", std::filesystem::perms::owner_all);
        MailTransport transport;
        transport.composeCommand = {(dir / "xdg-email").string()};
        const MailResult sent = MailSender(transport, data).sendMail(TurnMailTo("ann@example.org", dir / "work"));
        EXPECT_EQ(CodeOf(sent), c.outcome.code) << c.script;
        // The reason exists only for a failure, so ok() is asked first.
        EXPECT_EQ(!sent.ok() && sent.reason().noMailProgram, c.outcome.noMailProgram) << c.script;
        std::error_code ec;
        // is_empty returns false and sets ec when the folder is missing, and the second half then
        // makes the result false: no folder counts as no copy. The order matters, since ec is only
        // filled by the call on the left.
        const bool copyKept = !std::filesystem::is_empty(data / "mail-attachments", ec) && !ec;
        EXPECT_EQ(copyKept, c.outcome.code == 0) << c.script;
    }
    MailTransport missing;
    // A command that cannot be started at all gives the same code and flag as status 3, so the
    // player gets the same advice.
    missing.composeCommand = {(dir / "no-such-mailer").string()};
    const MailResult none = MailSender(missing, DataFolder(dir)).sendMail(TurnMailTo("ann@example.org", dir / "work"));
    ASSERT_FALSE(none.ok());
    EXPECT_EQ(none.reason().code, kMailGeneralFailure);
    EXPECT_TRUE(none.reason().noMailProgram);
}

TEST(OpenWebPage, StartsTheOpenerWithTheAddressAsOneArgument) {
    ScratchDir dir;
    // The address holds an ampersand and a command substitution. It must reach the opener as one
    // unchanged argument, which it would not if a shell read it on the way.
    const std::string address = "https://www.example.com/scores/top_scores.htm?a=1&b=$(id)";
    EXPECT_TRUE(openWebPage(address, RecordingCommand(dir, (dir / "args").string())).ok());
    EXPECT_EQ(WaitForRecord(dir / "args"), std::vector<std::string>{address});
    // Text that is no web address is refused before the opener starts; a leading dash could
    // otherwise be taken for an option. This call and the next share the record args2, which must
    // not exist at the end.
    EXPECT_FALSE(openWebPage("--help", RecordingCommand(dir, (dir / "args2").string())).ok());
    EXPECT_FALSE(openWebPage("", RecordingCommand(dir, (dir / "args2").string())).ok());
    EXPECT_FALSE(openWebPage(address, {(dir / "no-such-browser").string()}).ok());
    EXPECT_FALSE(openWebPage(address, {"sh", "-c", "exit 3"}).ok());  // xdg-open's "no browser found"
    EXPECT_FALSE(std::filesystem::exists(dir / "args2"));
}

}  // namespace
}  // namespace kobble

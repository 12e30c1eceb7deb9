// The texts of the game's mails, the error messages, the settings file and the compose hand-over.
#include <chrono>
#include <set>
#include <thread>

#include <gtest/gtest.h>

#include <fstream>

#include "email/GameMails.h"
#include "email/MailSender.h"
#include "system/SiteConfig.h"
#include "platform/WebPage.h"
#include "tests/support/ScratchDir.h"

namespace kobble {
namespace {

using test::ReadFileBytes;
using test::ScratchDir;
using test::WriteFileBytes;

const std::string kGeneral =
    ": General Email Failure.\n\nMake sure your mail program is set as the Default Mail Program for Windows.";

TEST(MailErrorText, EveryCodeHasItsTextAndUnknownCodesAreGeneral) {
    const std::vector<std::pair<int, std::string>> cases = {
        {1, ": Process Aborted by User."}, {3, ": Mail Logon Failure."},
        {5, ": Insufficent Memory - Try closing some other programs."}, {11, ": Attachment Not Found."},
        {14, ": Unknown Recipient."}, {23, ": Network Failure."}, {25, ": Invalid Recipients."},
        {2, kGeneral}, {7, kGeneral}, {24, kGeneral}, {26, kGeneral}, {-1, kGeneral}, {0, kGeneral},
    };
    for (const auto& [code, text] : cases) EXPECT_EQ(describeMailError(code), text) << code;
}

TEST(MailErrorText, MessageIsPrefixCodeTextAndSupportLine) {
    EXPECT_EQ(MailErrorMessage(kScoresMailCaller.prefix, 3, "https://help.example.com/"),
              "Your scores could not be submitted online.  Error Code 3: Mail Logon Failure.\n\n"
              "Go to https://help.example.com/ for instructions to resolve this problem.\n");
}

TEST(MailExitStatus, SendmailStatusesMapToResultCodes) {
    const std::vector<std::pair<int, int>> cases = {{0, 0},   {67, 14}, {65, 14}, {68, 23}, {69, 23}, {75, 23},
                                                    {77, 6},  {73, 4},  {74, 4},  {1, 2},   {64, 2},  {139, 2}};
    for (const auto& [status, code] : cases) EXPECT_EQ(MailResultFromExitStatus(status), code) << status;
}

// Human seats 1..n with these scores, each named by its address pN@example.com; the others absent.
EmailChallenge Game(std::vector<int> scores) {
    EmailChallenge challenge;
    challenge.game.seats = Seats{static_cast<int>(scores.size()), {}};
    for (std::size_t i = 0; i < scores.size(); ++i) {
        const std::string address = std::string("p").append(std::to_string(i + 1)).append("@example.com");
        challenge.game.seats.slots[i] = {kSeatHuman, {}, scores[i]};
        challenge.addresses[i] = challenge.playerNames[i] = address;
    }
    return challenge;
}

std::string RankingLines(const std::string& body) {
    std::string lines;
    for (std::size_t at = 0; (at = body.find("   ", at)) != std::string::npos; at = body.find("\r\n", at)) {
        lines += body.substr(at, body.find("\r\n", at) - at) + "|";
    }
    return lines;
}

TEST(GameSummaryMail, CompetitionRankingAndWinnerWording) {
    struct Case {
        std::vector<int> scores;
        const char* heading;
        const char* lines;
    };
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
    game.game.seats[2].type = 2;
    game.playerNames[1] = "Computer 2";
    game.addresses[1] = "";
    SiteConfig site;
    site.statisticsMailbox = "stats@example.com";
    const MailMessage m = GameSummaryMail(game, site);
    ASSERT_EQ(m.recipients.size(), 3u);
    EXPECT_EQ(m.recipients[0].address, "p1@example.com");
    EXPECT_EQ(m.recipients[1].address, "p3@example.com");
    EXPECT_EQ(m.recipients[2].address, "stats@example.com");
    EXPECT_EQ(m.recipients[2].recipientClass, RecipientClass::Bcc);
    EXPECT_EQ(m.recipients[0].recipientClass, RecipientClass::To);
    EXPECT_NE(m.body.find("   2nd: Player 2 (Blue) Computer 2 -> 20\r\n"), std::string::npos);
    EXPECT_EQ(m.body.substr(m.body.size() - 3), "\r\n ");
    EXPECT_FALSE(m.attachment);
}

TEST(NewGameMail, ListsExactlyThePlayersOfTheGame) {
    SiteConfig site;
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
    EXPECT_NE(NewGameMail(Game({0, 0, 0, 0}), site).body.find("Player 4: p4@example.com (Green)\r\n"),
              std::string::npos);
}

TEST(MoveMail, FirstRoundCarriesNoTipAndDrawsNothing) {
    SiteConfig site;
    site.downloadPage = "D";
    site.sitePage = "S";
    EmailChallenge game = Game({0, 0, 0});
    game.history.moveCount = 2;
    std::mt19937 rng(3);
    const std::mt19937 before = rng;
    const MailMessage m = MoveMail(game, 2, "/data/kobble-email-x", site, rng);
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
    EXPECT_EQ(m.attachment->path, "/data/kobble-email-x");
}

TEST(MoveMail, LaterTurnsDrawOpenerThenTip) {
    SiteConfig site;
    site.onlineScoresPage = "https://www.example.com/scores/top_scores.htm";
    EmailChallenge game = Game({0, 0});
    game.history.moveCount = 2;
    const std::string middle =
        "Are you winning??  Are you losing??  It all can change with one move.\r\n\r\nPC users: Double Click on the "
        "Kobble Turn file attachment to continue the game and make your move.\r\n\r\nZORTA Moonvault users: Close "
        "this email and leave it in your \"In Box\".  After doing this, launch ZORTA Kobble, choose \"Email "
        "Challenge,\" and follow the instructions.\r\n\r\n";
    // Seed 1's first draws: 1791095845 % 7 + 1 = 1 and 4282876139 % 7 + 1 = 4.
    std::mt19937 rng(1);
    const MailMessage m = MoveMail(game, 1, "/w", site, rng);
    EXPECT_EQ(m.body, "It's your turn in an email game of ZORTA Kobble!!  " + middle +
                          "Did you know that you can post your Level Mode and Practice Mode High Scores Online??  "
                          "Check out the Top Scores Screen for more information.\r\n\r\n\r\n");
    // Over many games every opener and every tip turns up.
    std::set<std::string> openers, endings;
    for (int i = 0; i < 300; ++i) {
        const std::string body = MoveMail(game, 1, "/w", site, rng).body;
        openers.insert(body.substr(0, body.find(middle)));
        endings.insert(body.substr(body.find(middle) + middle.size()));
    }
    EXPECT_EQ(openers.size(), 7u);
    EXPECT_EQ(endings.size(), 7u);
    EXPECT_EQ(endings.count("Check out the latest Level Mode and Practice Mode high scores online at: "
                            "https://www.example.com/scores/top_scores.htm\r\n\r\n\r\n"), 1u);
    EXPECT_EQ(endings.count("\r\n\r\n"), 1u);
}

TEST(SiteConfig, KeyValueLinesOverrideTheDefaults) {
    SiteConfig config = DefaultSiteConfig("/nonexistent/sendmail");
    EXPECT_EQ(config.transport.kind, MailTransportKind::Compose);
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
    EXPECT_EQ(config.statisticsMailbox, "statistics@example.com");
    EXPECT_EQ(config.transport.kind, MailTransportKind::Sendmail);
    EXPECT_EQ(config.transport.sendmailCommand,
              (std::vector<std::string>{"/usr/bin/msmtp", "-t", "-i", "--read-envelope-from"}));
}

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
    ASSERT_TRUE(SaveSiteSetting(data.path(), "Shapes", "on"));
    EXPECT_EQ(ReadFileBytes(data / "kobble.conf"), "Shapes = on\n");
    // A kobble.conf that cannot be read is not replaced: the player's lines would be lost.
    std::filesystem::permissions(data / "kobble.conf", std::filesystem::perms::none);
    if (!std::ifstream(data / "kobble.conf")) {  // root reads it all the same
        EXPECT_FALSE(SaveSiteSetting(data.path(), "Shapes", "off"));
    }
    std::filesystem::permissions(data / "kobble.conf", std::filesystem::perms::owner_all);
    EXPECT_EQ(ReadFileBytes(data / "kobble.conf"), "Shapes = on\n");
}

// A stand-in program that writes its arguments, NUL-separated, to a file.
std::vector<std::string> RecordingCommand(const ScratchDir& dir, const std::string& record) {
    WriteFileBytes(dir / "record.sh", "#!/bin/sh\nprintf '%s\\0' \"$@\" > \"$0.part\" && mv \"$0.part\" " + record + "\n");
    std::filesystem::permissions(dir / "record.sh", std::filesystem::perms::owner_all);
    return {(dir / "record.sh").string()};
}

std::vector<std::string> WaitForRecord(const std::filesystem::path& record) {
    for (int i = 0; i < 200 && !std::filesystem::exists(record); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    std::vector<std::string> args;
    const std::string bytes = ReadFileBytes(record);
    for (std::size_t start = 0, end; (end = bytes.find('\0', start)) != std::string::npos; start = end + 1) {
        args.push_back(bytes.substr(start, end - start));
    }
    return args;
}

TEST(ComposeTransport, HandsTheMessageToTheMailProgramAsArguments) {
    ScratchDir dir;
    MailTransport transport;
    transport.composeCommand = RecordingCommand(dir, (dir / "args").string());
    WriteFileBytes(dir / "kobble-email-q1", "turn bytes");
    const MailMessage m = {"Subject; $(touch /tmp/x)",
                           "line 1\r\nline 2 \"quoted\" `cmd`\r\n ",
                           {{"ann@example.org", RecipientClass::To}, {"stats@example.com", RecipientClass::Bcc}},
                           MailAttachment{dir / "kobble-email-q1", "turn.kbl"}};
    EXPECT_EQ(MailSender(transport).sendMail(m), 0);
    const std::vector<std::string> args = WaitForRecord(dir / "args");
    ASSERT_EQ(args.size(), 9u);
    EXPECT_EQ(args[0], "--bcc");
    EXPECT_EQ(args[1], "stats@example.com");
    EXPECT_EQ(args[3], m.subject);
    EXPECT_EQ(args[5], m.body);
    EXPECT_EQ(args[6], "--attach");
    EXPECT_EQ(std::filesystem::path(args[7]).filename(), "turn.kbl");
    EXPECT_EQ(ReadFileBytes(args[7]), "turn bytes");
    EXPECT_EQ(args[8], "ann@example.org");
    std::filesystem::remove_all(std::filesystem::path(args[7]).parent_path());

    transport.composeCommand = {(dir / "no-such-mailer").string()};
    EXPECT_EQ(MailSender(transport).sendMail(m), kMailGeneralFailure);
}

TEST(OpenWebPage, StartsTheOpenerWithTheAddressAsOneArgument) {
    ScratchDir dir;
    const std::string address = "https://www.example.com/scores/top_scores.htm?a=1&b=$(id)";
    EXPECT_EQ(openWebPage(address, RecordingCommand(dir, (dir / "args").string())), 1);
    EXPECT_EQ(WaitForRecord(dir / "args"), std::vector<std::string>{address});
    EXPECT_EQ(openWebPage("--help", RecordingCommand(dir, (dir / "args2").string())), 0);
    EXPECT_EQ(openWebPage("", RecordingCommand(dir, (dir / "args2").string())), 0);
    EXPECT_EQ(openWebPage(address, {(dir / "no-such-browser").string()}), 0);
    EXPECT_EQ(openWebPage(address, {"sh", "-c", "exit 3"}), 0);  // xdg-open's "no browser found"
    EXPECT_FALSE(std::filesystem::exists(dir / "args2"));
}

}  // namespace
}  // namespace kobble

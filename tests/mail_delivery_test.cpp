// SPDX-License-Identifier: GPL-3.0-or-later
// End to end: the game's mails through msmtp to a real SMTP server on 127.0.0.1, and every failure path.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "email/MailDelivery.h"
#include "platform/Process.h"
#include "tests/support/ScratchDir.h"

// posix_spawn takes the child's environment as an argument, so the test's own is handed on through
// this variable.
extern char** environ;

namespace kobble {
namespace {

using test::ReadFileBytes;
using test::ScratchDir;
using test::WriteFileBytes;

// parent_path drops the last component, so a fixtures path of /x/tests/fixtures gives
// /x/tests/support. The macro must have no slash at its end, or only that slash would be dropped.
const std::filesystem::path kSupport = std::filesystem::path(KOBBLE_TEST_FIXTURES).parent_path() / "support";

// The loopback SMTP server of tests/support/smtp_server.py, stopped when the object goes.
class LoopbackSmtpServer {
public:
    // The folder must exist before the server starts. The constructor returns once the server has
    // written its port there, has died, or the wait has run out; a port of 0 then tells the caller
    // that there is no server.
    explicit LoopbackSmtpServer(const std::filesystem::path& folder) : folder_(folder) {
        const std::string script = (kSupport / "smtp_server.py").string();
        std::vector<std::string> argv = {"/usr/bin/python3", script, folder.string()};
        // The pointers lead into the strings of argv, so argv must stay alive and unchanged until
        // the spawn has returned. The null pointer added last ends the list.
        std::vector<char*> args;
        for (auto& a : argv) args.push_back(a.data());
        args.push_back(nullptr);
        // posix_spawn returns an error number and does no PATH search, hence the absolute path of
        // the interpreter. A pid_ of 0 means there is no child: the wait below is skipped and Stop
        // does nothing.
        if (posix_spawn(&pid_, args[0], nullptr, nullptr, args.data(), environ) != 0) pid_ = 0;
        int status = 0;
        // The wait lasts at most 200 rounds of 50 ms, about 10 seconds.
        for (int i = 0; i < 200 && pid_ != 0 && !std::filesystem::exists(folder / "port"); ++i) {
            // With WNOHANG the call returns at once, and gives the pid only when the child has
            // ended, which also reaps it. Clearing pid_ ends the loop and keeps Stop from
            // signalling a number that the system may have given to another process.
            if (waitpid(pid_, &status, WNOHANG) == pid_) pid_ = 0;  // it died: no port will come
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        // atoi gives 0 for text without digits, the value that SetUp takes as a failed start.
        port_ = std::atoi(ReadFileBytes(folder / "port").c_str());
    }
    ~LoopbackSmtpServer() { Stop(); }

    // Can be called more than once: a test may stop the server early and the destructor then finds
    // pid_ at 0. The blocking waitpid makes sure the process is gone on return, so a later
    // connection finds nobody listening. port_ keeps its number for exactly that use.
    void Stop() {
        if (pid_ == 0) return;
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = 0;
    }
    int port() const { return port_; }
    // Counts the stored mails msg-1.eml, msg-2.eml and so on up to the first number that is
    // absent. The files stay for the whole test, so the count adds up over several sends and still
    // works after Stop.
    int MessageCount() const {
        int n = 0;
        while (std::filesystem::exists(folder_ / ("msg-" + std::to_string(n + 1) + ".eml"))) ++n;
        return n;
    }

private:
    std::filesystem::path folder_;
    pid_t pid_ = 0;
    int port_ = 0;
};

struct ReceivedMail {
    std::string subject, to, body, attachmentName, attachmentData, headers, envelope;
    bool hasBcc = false;
};

// The server numbers its mails from 1. The script takes the stored mail apart into one file per
// field in the out folder, and each field is read back as raw bytes, so that bodies and
// attachments can be compared exactly.
ReceivedMail ParseReceived(const std::filesystem::path& serverFolder, int number, const std::filesystem::path& out) {
    const std::string base = (serverFolder / ("msg-" + std::to_string(number))).string();
    RunProcess({"/usr/bin/python3", (kSupport / "mail_parse.py").string(), base + ".eml", out.string()});
    ReceivedMail m;
    m.subject = ReadFileBytes(out / "subject");
    m.to = ReadFileBytes(out / "to");
    m.body = ReadFileBytes(out / "body");
    m.attachmentName = ReadFileBytes(out / "attachment-name");
    m.attachmentData = ReadFileBytes(out / "attachment-data");
    m.headers = ReadFileBytes(out / "headers");
    // The envelope comes from the server's own record beside the mail, not from the parsed
    // headers. It shows whom the mail was really addressed to, blind copies included, one address
    // on each line.
    m.envelope = ReadFileBytes(base + ".rcpt");
    m.hasBcc = std::filesystem::exists(out / "bcc");
    return m;
}

class MailDeliveryTest : public ::testing::Test {
protected:
    // Members are built in the order of their declaration: scratch first, then the server that
    // writes into it, then site. They go in the reverse order, so the server is stopped before its
    // folder disappears.
    MailDeliveryTest() : server(MadeFolder(scratch / "server")) {
        site.transport.kind = MailTransportKind::Sendmail;
        site.transport.sendmailCommand = MsmtpCommand(server.port());
    }

    // Hands the path back so that the folder can be made inside the initializer list, before the
    // server's constructor needs it.
    static std::filesystem::path MadeFolder(const std::filesystem::path& folder) {
        std::filesystem::create_directories(folder);
        return folder;
    }
    // A fatal assertion works here but not in a constructor, and it keeps the test body from
    // running without a server.
    void SetUp() override { ASSERT_NE(server.port(), 0) << "the loopback SMTP server did not start"; }

    // With -t msmtp reads the recipients from the headers of the mail, so no address is ever
    // passed as an argument. The settings for host, port, login and TLS all stand on the command
    // line.
    static std::vector<std::string> MsmtpCommand(int port) {
        return {"msmtp", "--host=127.0.0.1", "--port=" + std::to_string(port), "--auth=off", "--tls=off",
                "--from=kobble@example.com", "-t", "-i"};
    }
    // Builds a new sender from the current site on each call, so a change to site.transport counts
    // from the next Context() on. The emplace destroys the sender of the call before, so a context
    // must not be kept across calls.
    MailContext Context() {
        sender.emplace(site.transport, scratch / "data");
        return MailContext{*sender, site, [this](const std::string& text, const std::string& title) {
                               shown.push_back({text, title});
                           }};
    }
    // Each mail is parsed into a folder of its own; files left from an earlier mail, such as an
    // attachment name, could otherwise pass for parts of this one.
    ReceivedMail Received(int number) { return ParseReceived(scratch / "server", number, scratch / "parsed" / std::to_string(number)); }

    // Seats 1 and 3 are human and seat 2 is a computer without an address, so a mail to all
    // players has two recipients, not three. The computer leads with 500 points, and the fourth
    // seat is empty.
    static EmailChallenge TwoHumansAndComputer() {
        EmailChallenge game;
        game.game.seats = Seats{3, {{{{SeatKind::Human(), {}, 300}, {SeatKind::Computer(Strategy::Greedy), {}, 500}, {SeatKind::Human(), {}, 120}, {}}}}};
        game.history.moveCount = 1;
        game.addresses = {{"ann@example.org", "", "bob@example.net", ""}};
        game.playerNames = {"ann@example.org", "Computer 1", "bob@example.net", ""};
        return game;
    }

    ScratchDir scratch;
    LoopbackSmtpServer server;
    SiteConfig site;
    // Optional because the sender can only be built once the test has finished changing site.
    std::optional<MailSender> sender;
    // Each box the game would have shown, in order: the text first, the title second.
    std::vector<std::pair<std::string, std::string>> shown;
};

// Bytes that a text transfer would damage: NUL, CR, lone LF, high bytes, a line of one dot.
std::string AwkwardBytes() {
    // The length is given because the NUL in third place would otherwise end the string after
    // "KB". It must be counted again whenever the literal changes.
    std::string bytes("KB\0\r\n.\r\n\n\xff\xfe=\x80 end ", 18);
    // 7 and 256 have no common factor, so the first 256 steps already give every byte value once.
    // With the 18 bytes above the result is 318 bytes long.
    for (int i = 0; i < 300; ++i) bytes += static_cast<char>(i * 7);
    return bytes;
}

TEST_F(MailDeliveryTest, ScoresMailArrivesWithTheFileAsScoresQel) {
    const auto scores = scratch / "data" / "zk_ts.qel";
    WriteFileBytes(scores, AwkwardBytes());
    // The default mailbox is a placeholder that counts as not set up, and the scores would not be
    // mailed at all.
    site.scoreMailbox = "collector@example.com";

    EXPECT_TRUE(sendScores(Context(), scores).ok());

    ASSERT_EQ(server.MessageCount(), 1);
    const ReceivedMail m = Received(1);
    EXPECT_EQ(m.subject, "ZORTA Kobble High Scores");
    EXPECT_EQ(m.to, "collector@example.com");
    EXPECT_EQ(m.envelope, "collector@example.com\n");
    EXPECT_EQ(m.body,
              "Here are my top scores in Practice Mode and Level Mode. I hope they make the best of all-time.\r\n\r\n"
              "Please post these scores online.\r\n\r\n ");
    EXPECT_EQ(m.attachmentName, "scores.qel");
    EXPECT_EQ(m.attachmentData, AwkwardBytes());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].first, "Your scores have been successfully submitted for posting online!");
    EXPECT_EQ(shown[0].second, "ZORTA Kobble High Scores");
}

// One mail serves both players: the server stores a single message whose envelope names the two.
TEST_F(MailDeliveryTest, NewGameMailReachesEveryHumanAndOnlyThem) {
    const EmailChallenge game = TwoHumansAndComputer();
    EXPECT_TRUE(sendNewGameMail(Context(), game).ok());
    ASSERT_EQ(server.MessageCount(), 1);
    const ReceivedMail m = Received(1);
    EXPECT_EQ(m.subject, "New ZORTA Kobble Email Game");
    EXPECT_EQ(m.to, "ann@example.org, bob@example.net");
    EXPECT_EQ(m.envelope, "ann@example.org\nbob@example.net\n");
    // The expected body is built by the same function that the sender uses, so this line checks
    // the transfer alone. The wording itself is pinned in mail_texts_test.cpp.
    EXPECT_EQ(m.body, NewGameMail(game, site).body);
    EXPECT_TRUE(m.attachmentName.empty());
    EXPECT_TRUE(shown.empty());
}

TEST_F(MailDeliveryTest, MoveMailCarriesTheWorkFileAsTurnKbl) {
    const EmailChallenge game = TwoHumansAndComputer();
    const auto work = scratch / "data" / "kobble-email-1a2b3c";
    WriteFileBytes(work, AwkwardBytes());
    std::mt19937 rng(7);
    // MoveMail can draw from the generator it is given. The expected text therefore needs a second
    // generator with the same seed; rng itself may have moved on during the send.
    std::mt19937 sameDraws(7);

    EXPECT_TRUE(sendMoveMail(Context(), game, kSeat3, work, rng).ok());

    ASSERT_EQ(server.MessageCount(), 1);
    const ReceivedMail m = Received(1);
    EXPECT_EQ(m.subject, "ZORTA Kobble Email - It's your move :)");
    EXPECT_EQ(m.envelope, "bob@example.net\n");
    EXPECT_EQ(m.body, MoveMail(game, kSeat3, work, site, sameDraws).body);
    EXPECT_EQ(m.attachmentName, "turn.kbl");
    EXPECT_EQ(m.attachmentData, AwkwardBytes());
}

TEST_F(MailDeliveryTest, SummaryGoesToTheStatisticsMailboxUnseenByThePlayers) {
    site.statisticsMailbox = "stats@example.com";
    const EmailChallenge game = TwoHumansAndComputer();
    EXPECT_TRUE(sendGameSummary(Context(), game).ok());

    ASSERT_EQ(server.MessageCount(), 1);
    const ReceivedMail m = Received(1);
    EXPECT_EQ(m.subject, "ZORTA Kobble Game Summary");
    EXPECT_EQ(m.envelope, "ann@example.org\nbob@example.net\nstats@example.com\n");
    EXPECT_EQ(m.to, "ann@example.org, bob@example.net");
    // The one copy the server stores is what every recipient reads: no trace of the blind copy.
    EXPECT_FALSE(m.hasBcc);
    // Searches the whole stored mail, not just the Bcc header, since the address could also show
    // up in another header.
    const std::string raw = ReadFileBytes(scratch / "server" / "msg-1.eml");
    EXPECT_EQ(raw.find("stats@example.com"), std::string::npos);
    EXPECT_EQ(m.body, GameSummaryMail(game, site).body);
}

// A mailbox left at its built-in placeholder, or set in kobble.conf to something that is no plain
// address, is not set up: the summary goes to the players alone, and the scores are not mailed.
TEST_F(MailDeliveryTest, PlaceholderMailboxesAreNotSetUpAndReceiveNothing) {
    const EmailChallenge game = TwoHumansAndComputer();
    const struct {
        const char* conf;
        const char* envelope;
    } summaries[] = {
        {"", "ann@example.org\nbob@example.net\n"},
        {"StatisticsMailbox = statistics@example.com\n", "ann@example.org\nbob@example.net\n"},
        {"StatisticsMailbox = scores@example.com\n", "ann@example.org\nbob@example.net\n"},
        {"StatisticsMailbox = stats@kobble.test,spy@evil.example\n", "ann@example.org\nbob@example.net\n"},
        {"StatisticsMailbox = Stats <stats@kobble.test>\n", "ann@example.org\nbob@example.net\n"},
        {"StatisticsMailbox = stats@kobble.test\n", "ann@example.org\nbob@example.net\nstats@kobble.test\n"},
    };
    // The server is not restarted between rows, so the expected count grows by one with each mail
    // and doubles as the number of the mail to parse.
    int mails = 0;
    for (const auto& c : summaries) {
        // Starting from the defaults keeps a mailbox accepted in one row out of the next. It also
        // wipes the transport, which is why that is set again before the row's settings are
        // applied.
        site = SiteConfig{};
        site.transport.kind = MailTransportKind::Sendmail;
        site.transport.sendmailCommand = MsmtpCommand(server.port());
        ApplySiteConfig(c.conf, site);
        EXPECT_TRUE(sendGameSummary(Context(), game).ok()) << c.conf;
        ASSERT_EQ(server.MessageCount(), ++mails) << c.conf;
        EXPECT_EQ(Received(mails).envelope, c.envelope) << c.conf;
    }

    const auto scores = scratch / "zk_ts.qel";
    WriteFileBytes(scores, "scores");
    const struct {
        const char* conf;
        bool sent;
    } submissions[] = {
        {"", false},
        {"ScoreMailbox = scores@example.com\n", false},
        {"ScoreMailbox = statistics@example.com\n", false},
        {"ScoreMailbox = mailto:collector@kobble.test?attach=/etc/passwd\n", false},
        {"ScoreMailbox = collector@kobble.test\n", true},
    };
    for (const auto& c : submissions) {
        shown.clear();
        ApplySiteConfig(std::string("ScoreMailbox = scores@example.com\n") + c.conf, site);
        EXPECT_EQ(sendScores(Context(), scores).ok(), c.sent) << c.conf;
        // Six summaries have gone out by now, so the count stays at 6 for each refused mailbox and
        // becomes 7 in the last row.
        EXPECT_EQ(server.MessageCount(), mails + (c.sent ? 1 : 0)) << c.conf;
        ASSERT_EQ(shown.size(), 1u) << c.conf;
        EXPECT_EQ(shown[0].second, "ZORTA Kobble High Scores");
        EXPECT_EQ(shown[0].first, c.sent ? "Your scores have been successfully submitted for posting online!"
                                         : "Score posting is not set up for this installation, so your scores were "
                                           "not sent.\n\nIt is set up by naming the mailbox that collects the "
                                           "scores as ScoreMailbox in kobble.conf, in the game's data folder.")
            << c.conf;
    }
}

TEST_F(MailDeliveryTest, FailuresGiveTheirCodeAndTheCallersMessage) {
    site.supportSite = "https://support.example.com/";
    const EmailChallenge game = TwoHumansAndComputer();
    // The same game with the address of seat 3 exchanged for one that the server turns down. Seat
    // 1 keeps a good address.
    EmailChallenge refused = game;
    refused.addresses[kSeat3] = "refused.player@example.net";

    // A work file that is gone: refused before anything is sent.
    std::mt19937 rng(1);
    EXPECT_FALSE(sendMoveMail(Context(), game, kSeat3, scratch / "gone.kbl", rng).ok());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.back().second, "ZORTA Kobble Email");
    EXPECT_EQ(shown.back().first, "The Kobble email move could not be sent.  Error Code 11: Attachment Not Found."
                                  "\n\nGo to https://support.example.com/ for instructions to resolve this problem.\n");

    // A recipient the server refuses.
    EXPECT_FALSE(sendGameSummary(Context(), refused).ok());
    // One refused recipient fails the whole mail: the count of 0 at the end shows that seat 1 got
    // no copy either. The summary uses the same opening words as the mail for a new game.
    EXPECT_EQ(shown.back().first, "The ZORTA Kobble Email Game could not be started.  Error Code 14: Unknown "
                                  "Recipient.\n\nGo to https://support.example.com/ for instructions to resolve this "
                                  "problem.\n");

    // No such command: nothing here can send mail, and the box says what to set up.
    site.transport.sendmailCommand = {"/nonexistent/sendmail", "-t", "-i"};
    EXPECT_FALSE(sendNewGameMail(Context(), game).ok());
    EXPECT_EQ(shown.back().first,
              "The ZORTA Kobble Email Game could not be started.  Error Code 2: General Email Failure.\n\nMake sure "
              "your mail program is set as the Default Mail Program for your desktop.\n\nNo mail program could "
              "take the mail. Set up a mail program as your desktop's default for e-mail, or install msmtp as the "
              "sendmail command.\n\nGo to https://support.example.com/ for instructions to resolve this problem.\n");

    // The server is gone.
    site.transport.sendmailCommand = MsmtpCommand(server.port());
    // Without a mailbox the send would end at the box about posting not being set up and never
    // reach the network.
    site.scoreMailbox = "collector@example.com";
    server.Stop();
    const auto scores = scratch / "zk_ts.qel";
    WriteFileBytes(scores, "x");
    EXPECT_FALSE(sendScores(Context(), scores).ok());
    EXPECT_EQ(shown.back().second, "ZORTA Kobble High Scores");
    EXPECT_EQ(shown.back().first, "Your scores could not be submitted online.  Error Code 23: Network Failure.\n\nGo "
                                  "to https://support.example.com/ for instructions to resolve this problem.\n");
    // Four failures, four boxes: each one is told to the player exactly once.
    EXPECT_EQ(shown.size(), 4u);
    EXPECT_EQ(server.MessageCount(), 0);
}

TEST_F(MailDeliveryTest, HeaderInjectionIsRefusedBeforeAnythingIsSent) {
    // Line breaks could start a header of their own, a leading dash could be read as an option,
    // and commas, groups or angle brackets could name someone else. One bad recipient is enough to
    // refuse the mail, even beside a good one.
    const std::vector<MailMessage> refused = {
        {"Subject", "body ", {{"ann@example.org\r\nBcc: victim@example.com", RecipientClass::To}}, std::nullopt},
        {"Subject", "body ", {{"ann@example.org\nX-Evil: 1", RecipientClass::To}}, std::nullopt},
        {"Subject\r\nBcc: victim@example.com", "body ", {{"ann@example.org", RecipientClass::To}}, std::nullopt},
        {"Subject", "body ", {{"ann@example.org", RecipientClass::To}, {"x\ry", RecipientClass::Bcc}}, std::nullopt},
        {"Subject", "body ", {{"--attach", RecipientClass::To}}, std::nullopt},
        {"Subject", "body ", {{"", RecipientClass::To}}, std::nullopt},
        {"Subject", "body ", {}, std::nullopt},
        // Forms a received file or kobble.conf could carry: each would widen or redirect the mail.
        {"Subject", "body ", {{"ann@example.org,spy@evil.example", RecipientClass::To}}, std::nullopt},
        {"Subject", "body ", {{"g:spy@evil.example;", RecipientClass::To}}, std::nullopt},
        {"Subject", "body ", {{"Ann <spy@evil.example>", RecipientClass::To}}, std::nullopt},
        {"Subject", "body ", {{"ann@example.org", RecipientClass::To}, {"a@b.c, spy@evil.example", RecipientClass::Bcc}},
         std::nullopt},
    };
    const MailSender mail(site.transport, scratch.path());
    for (const MailMessage& m : refused) {
        const MailResult sent = mail.sendMail(m);
        ASSERT_FALSE(sent.ok()) << m.subject;
        // A subject with a line break gives the same code as a bad address.
        EXPECT_EQ(sent.reason().code, kMailInvalidRecipients) << m.subject;
    }
    EXPECT_EQ(server.MessageCount(), 0);
}

}  // namespace
}  // namespace kobble

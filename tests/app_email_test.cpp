// SPDX-License-Identifier: GPL-3.0-or-later
// The Email Challenge on the test platform: the set-up screen, the start of a game, a received file
// opened on another "machine", the confirmed move with its chat message, the turns to the end and the
// summary; mails go through a sendmail command that keeps each message in an outbox folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "PieceNames.h"
#include "EmailRecords.h"
#include "GameScreenFixture.h"
#include "app/screens/email/EmailChat.h"
#include "app/screens/email/EmailSetupScreen.h"
#include "app/core/TextEntry.h"
#include "email/ReceivedGame.h"
#include "rules/Deal.h"
#include "scores/FileCodec.h"
#include "platform/AtomicFile.h"
#include "platform/Latin1.h"
#include "platform/Process.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/ScratchDir.h"
#include "ui/Layout.h"

namespace kobble {
namespace {

using namespace kobble::testing;
using test::ReadFileBytes;

const std::filesystem::path kSupport = std::filesystem::path(KOBBLE_TEST_FIXTURES).parent_path() / "support";
constexpr Point kKobbleEmailButton{68, 257};

Point Centre(Rect r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

struct Mail {
    std::string subject, to, body, attachmentName, attachment;
    bool bcc = false;
};

// What a player does while the program starts (events pushed for virtual times of the splash).
using BeforeFirstShow = std::function<void(TestPlatform&)>;

// One player's machine: its own data folder, platform and game, opened with a launch argument.
struct Machine {
    Machine(const std::filesystem::path& dataDir, const std::string& launch, std::uint32_t seed,
            const std::filesystem::path& outbox, const BeforeFirstShow& beforeFirstShow = {})
        : platform(KOBBLE_TEST_RESOURCES),
          app(platform, AppConfig{seed, launch, dataDir, KOBBLE_TEST_RESOURCES}, TheShell()) {
        std::filesystem::create_directories(dataDir);
        // Each machine's kobble.conf names a statistics mailbox (the built-in placeholder gets nothing).
        std::ofstream(dataDir / "kobble.conf") << "StatisticsMailbox = stats@kobble.test\n";
        StartUp(app);
        app.site.transport.kind = MailTransportKind::Sendmail;
        // Each message lands whole in the outbox as mail-N.eml, N counting up from 1.
        app.site.transport.sendmailCommand = {
            "sh", "-c", "n=$(ls \"$0\" | wc -l); cat > \"$0/.m\" && mv \"$0/.m\" \"$0/mail-$((n + 1)).eml\"",
            outbox.string()};
        if (beforeFirstShow) beforeFirstShow(platform);
        Run(ExposeEvent());
    }
    void Run(const Event& e) {
        platform.Push(e);
        while ((!platform.QueueEmpty() || Busy(app)) && HandleNextEvent(app)) {
        }
    }
    void Click(Point p) { Run(ClickEvent(p)); }
    void Type(const std::string& text) {
        for (char c : text) platform.Push(CharEvent(static_cast<unsigned char>(c)));
        Run(KeyEvent(Key::Other));
    }
    void Press(Key key) { Run(KeyEvent(key)); }

    TestPlatform platform;
    App app;
};

class EmailFlowTest : public TempDataDir {
protected:
    void SetUp() override {
        TempDataDir::SetUp();
        std::filesystem::create_directories(outbox());
    }
    std::filesystem::path outbox() const { return dir / "outbox"; }
    int MailCount() const {
        int n = 0;
        while (std::filesystem::exists(outbox() / ("mail-" + std::to_string(n + 1) + ".eml"))) ++n;
        return n;
    }
    Mail Received(int n) const {
        const std::filesystem::path out = dir / "parsed" / std::to_string(n);
        RunProcess({"/usr/bin/python3", (kSupport / "mail_parse.py").string(),
                    (outbox() / ("mail-" + std::to_string(n) + ".eml")).string(), out.string()});
        return {ReadFileBytes(out / "subject"), ReadFileBytes(out / "to"), ReadFileBytes(out / "body"),
                ReadFileBytes(out / "attachment-name"), ReadFileBytes(out / "attachment-data"),
                std::filesystem::exists(out / "bcc")};
    }
    // The attachment of mail n saved where the receiving machine opens it.
    std::string SavedAttachment(int n, const std::string& name) const {
        const std::filesystem::path file = dir / (name + ".kbl");
        std::ofstream(file, std::ios::binary) << Received(n).attachment;
        return file.string();
    }
    std::unique_ptr<Machine> NewMachine(const std::string& name, const std::string& launch = {},
                                        std::uint32_t seed = 7, const BeforeFirstShow& beforeFirstShow = {}) {
        return std::make_unique<Machine>(dir / name, launch, seed, outbox(), beforeFirstShow);
    }
    // The record saved as a game file, opened on a new machine.
    std::unique_ptr<Machine> OpenOnNewMachine(const std::string& name, const EmailGame& record,
                                              const BeforeFirstShow& beforeFirstShow = {}) {
        const std::filesystem::path file = dir / (name + ".kbl");
        WriteGameFile(file, record);
        return NewMachine(name, file.string(), 7, beforeFirstShow);
    }
    // Player A's set-up: the counts clicked, the addresses typed in place, Start Game.
    void SetUpGame(Machine& a, int humans, int computers, const std::vector<std::string>& addresses) {
        a.Click(kKobbleEmailButton);
        a.Click(Centre(HumanChoiceArea(humans - 2)));
        a.Click(Centre(ComputerChoiceArea(computers)));
        for (std::size_t row = 1; row <= addresses.size(); ++row) {
            a.Click(Centre(AddressLabelArea(static_cast<int>(row))));
            a.Type(addresses[row - 1]);
        }
        a.Click(Centre(EmailStartButton));
    }
    static bool AnyWorkFileLeft(const std::filesystem::path& data) {
        for (const auto& entry : std::filesystem::directory_iterator(data))
            if (entry.path().filename().string().rfind("email-game", 0) == 0) return true;
        return false;
    }
};

TEST_F(EmailFlowTest, SetUpChoicesKeepTheirConstraints) {
    auto a = NewMachine("a");
    a->Click(kKobbleEmailButton);
    ASSERT_EQ(a->app.screen, ScreenState::EmailSetup);
    const EmailSetupView& setup = a->app.email.setup;
    struct Step {
        const char* what;
        Rect area;
        int humans, computers;
    };
    const Step steps[] = {
        {"2 computers with 2 humans", ComputerChoiceArea(2), 2, 2},
        {"3 humans leave one computer", HumanChoiceArea(1), 3, 1},
        {"2 computers are grey with 3 humans", ComputerChoiceArea(2), 3, 1},
        {"0 computers", ComputerChoiceArea(0), 3, 0},
        {"4 humans", HumanChoiceArea(2), 4, 0},
        {"1 computer is grey with 4 humans", ComputerChoiceArea(1), 4, 0},
        {"back to 2 humans keeps no computer", HumanChoiceArea(0), 2, 0},
        {"then 2 computers are allowed", ComputerChoiceArea(2), 2, 2},
        {"4 humans set the computers to 0", HumanChoiceArea(2), 4, 0},
    };
    for (const Step& s : steps) {
        a->Click(Centre(s.area));
        EXPECT_EQ(setup.humanCount, s.humans) << s.what;
        EXPECT_EQ(setup.computerCount, s.computers) << s.what;
    }
}

TEST_F(EmailFlowTest, AddressRowsTypeInPlaceAfterTheirPrompt) {
    auto a = NewMachine("a");
    a->Click(kKobbleEmailButton);
    const std::uint64_t before = a->platform.now;
    a->Click(Centre(AddressLabelArea(1)));
    EXPECT_EQ(a->platform.now - before, 1850u);  // 22 steps of 50 ms, then five blinks of 150 ms
    EXPECT_TRUE(a->app.email.promptShown);
    a->Type(std::string(55, 'a'));
    EXPECT_FALSE(a->app.email.promptShown);
    a->Click(Centre(AddressLabelArea(2)));  // row 1 is stored as typed, row 2 starts
    EXPECT_EQ(a->app.email.setup.rows[0], std::string(51, 'a'));
    EXPECT_EQ(a->app.text.addressField, 2);
    a->Press(Key::Escape);
    EXPECT_EQ(a->app.screen, ScreenState::MainMenu);
    EXPECT_FALSE(a->app.text.active);
    // Rows 3 and 4 answer the pointer and clicks only while in use.
    a->Click(kKobbleEmailButton);
    a->Run(MoveEvent(Centre(AddressLabelArea(3))));
    EXPECT_EQ(a->app.email.setup.hover, EmailSetupHover::None);
    a->Click(Centre(HumanChoiceArea(1)));
    a->Run(MoveEvent(Centre(AddressLabelArea(3))));
    EXPECT_EQ(a->app.email.setup.hover, EmailSetupHover::Row3);
    a->Run(MoveEvent(Centre(AddressLabelArea(4))));
    EXPECT_EQ(a->app.email.setup.hover, EmailSetupHover::None);
}

// The box names every refused row and its text as typed; nothing is sent or dealt.
TEST_F(EmailFlowTest, InvalidAddressShowsItsBoxAndChangesNothing) {
    const std::string heading = "At least one email address was invalid - please fix and try again\n";
    const struct {
        std::vector<std::string> rows;
        std::string named;
    } cases[] = {
        {{"ann@example.org", "bob.example.net"}, "\nEmail Address 2: \"bob.example.net\""},
        {{"ann@example.org,spy@evil.example", "bob@example.net"}, "\nEmail Address 1: \"ann@example.org,spy@evil.example\""},
        {{"mailto:ann@example.org", "<bob@example.net>"},
         "\nEmail Address 1: \"mailto:ann@example.org\"\nEmail Address 2: \"<bob@example.net>\""},
        {{"ann@example.org", "bob@example.net "}, "\nEmail Address 2: \"bob@example.net \""},
        {{"ann@example.org"}, "\nEmail Address 2 is empty."},
    };
    int n = 0;
    for (const auto& c : cases) {
        auto a = NewMachine("a" + std::to_string(++n));
        SetUpGame(*a, 2, 0, c.rows);
        EXPECT_EQ(a->app.screen, ScreenState::EmailSetup);
        ASSERT_EQ(a->platform.messages.size(), 1u) << c.named;
        EXPECT_EQ(a->platform.messages.back().text, heading + c.named);
        EXPECT_EQ(a->platform.messages.back().title, "ZORTA Kobble Email");
        EXPECT_TRUE(IsBoardEmpty(a->app.email.challenge.game.board));
    }
    EXPECT_EQ(MailCount(), 0);
}

TEST_F(EmailFlowTest, SeatingForFixedDrawsPlacesEveryEntryOnce) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        std::mt19937 rng(seed);
        EmailSetupView setup;
        setup.humanCount = 2;
        setup.computerCount = 2;
        setup.rows = {"a@x.y", "b@x.y", "", ""};
        const EmailSeating s = DrawEmailSeating(setup, rng);
        std::vector<std::string> names(s.addresses.begin(), s.addresses.end());
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{"Computer 1", "Computer 2", "a@x.y", "b@x.y"})) << seed;
        for (Seat seat : AllSeats()) {
            const bool computer = s.addresses[seat].rfind("Computer", 0) == 0;
            EXPECT_EQ(s.seats[seat].kind.IsComputer(), computer) << seed;
        }
    }
    std::mt19937 rng(3);
    EmailSetupView three;
    three.humanCount = 2;
    three.computerCount = 1;
    three.rows = {"a@x.y", "b@x.y", "", ""};
    const EmailSeating s = DrawEmailSeating(three, rng);
    EXPECT_EQ(s.seats.playerCount, 3);
    EXPECT_EQ(s.seats[kSeat4].kind, SeatKind::Absent());
    EXPECT_EQ(s.addresses[kSeat4], "NONE");
}

TEST_F(EmailFlowTest, FailedAnnouncementLeavesNothingDealtAndRetryKeepsTheSeating) {
    auto a = NewMachine("a");
    const Seats versusSeats = a->app.settings.versusSeats;
    a->app.site.transport.sendmailCommand = {"/bin/false"};
    SetUpGame(*a, 2, 2, {"ann@example.org", "bob@example.net"});
    EXPECT_EQ(a->app.screen, ScreenState::EmailSetup);
    EXPECT_TRUE(IsBoardEmpty(a->app.email.challenge.game.board));
    ASSERT_EQ(a->platform.messages.size(), 1u);
    EXPECT_EQ(a->platform.messages[0].title, "ZORTA Kobble Email");
    EXPECT_EQ(a->platform.messages[0].text.rfind("The ZORTA Kobble Email Game could not be started.  Error Code 2", 0), 0u);
    const auto firstSeating = a->app.email.seating;
    a->Click(Centre(EmailStartButton));
    EXPECT_EQ(a->app.email.seating, firstSeating);
    EXPECT_FALSE(AnyWorkFileLeft(dir / "a"));
    // Leaving gives the Versus seats of the settings back.
    a->Press(Key::Escape);
    EXPECT_EQ(a->app.screen, ScreenState::MainMenu);
    EXPECT_EQ(a->app.settings.versusSeats, versusSeats);
}

TEST_F(EmailFlowTest, FailedMoveMailKeepsTheSetUpAndDeletesTheWorkFile) {
    auto a = NewMachine("a");
    // The announcement (no attachment) goes out; the turn mail's command fails.
    a->app.site.transport.sendmailCommand = {"sh", "-c", "grep -q turn.kbl && exit 69; exit 0"};
    SetUpGame(*a, 2, 0, {"ann@example.org", "bob@example.net"});
    EXPECT_EQ(a->app.screen, ScreenState::EmailSetup);
    ASSERT_EQ(a->platform.messages.size(), 1u);
    EXPECT_EQ(a->platform.messages[0].text.rfind("The Kobble email move could not be sent.  Error Code 23", 0), 0u);
    EXPECT_FALSE(AnyWorkFileLeft(dir / "a"));
}

// What kobble-tool email says about a file: its exit status and its standard error.
ProcessResult ToolVerdict(const std::filesystem::path& file) {
    return RunProcess({"/bin/sh", "-c", "exec \"$0\" email \"$1\" 2>&1 >/dev/null", KOBBLE_TOOL_BINARY, file.string()});
}

// Records as a forger would make them, and files damaged or mistaken for game files: the game and
// kobble-tool email judge each alike. A refused file opens the main menu after a box with the
// player's line for the reason (and the same line KOBBLE_VERBOSE prints as the tool does); it is
// neither changed nor sent on, and no work file is left.
TEST_F(EmailFlowTest, ForgedAndDamagedFilesAreRefusedAlikeByTheGameAndTheTool) {
    std::mt19937 rng(5);
    EmailGame base;
    base.emailAddress = {"ann@example.org", "bob@example.net", "NONE", "NONE"};
    base.emailPlayerName = base.emailAddress;
    base.chatMessage = {"NONE", "NONE", "NONE", "NONE"};
    base.seatTypes = {0, 0, -1, -1};
    DealRandomBoard(base.initialBoard, rng);
    // Columns 1..5 orange, 6..10 blue: the first move takes all the orange and the blue closes up.
    EmailGame halves = base;
    for (int c = 1; c <= 10; ++c)
        for (int r = 1; r <= 10; ++r) halves.initialBoard[c][r] = c <= 5 ? Orange : Blue;
    const auto edited = [](EmailGame g, auto edit) {
        edit(g);
        return g;
    };
    const auto file = [](const EmailGame& g) { return encodeBlock(EmailGameRecord(g)) + std::string(1, '\0'); };
    const std::string good = file(base);
    std::string flipped = good;
    flipped[700] = flipped[700] == 'a' ? 'b' : 'a';
    std::vector<std::uint8_t> seatType5 = EmailGameRecord(base);
    seatType5[852 + 2] = 5;
    using R = RefusalReason;
    const struct {
        const char* what;
        std::optional<std::string> content;  // none: no such file
        std::optional<RefusalReason> refused;
    } cases[] = {
        {"the untouched game", good, std::nullopt},
        {"a Latin-1 name", file(edited(base, [](EmailGame& g) { g.emailPlayerName[1] = "Zo\xeb"; })), std::nullopt},
        {"the fuzzer's seed game", ReadWholeFile(std::filesystem::path(KOBBLE_FUZZ_CORPUS) / "fuzz_email_game_file" /
                                                 "turn.kbl").value(),
         std::nullopt},
        {"a seat gap", file(edited(base, [](EmailGame& g) { g.seatTypes = {0, -1, 0, -1}; })), R::Changed},
        {"a seat type 5", encodeBlock(seatType5), R::Changed},
        {"a move on an emptied cell", file(edited(halves, [](EmailGame& g) {
             RecordMove(g.history, {{1, 10}, Seat(1)});
             RecordMove(g.history, {{8, 10}, Seat(2)});
         })), R::Changed},
        {"a move by the wrong seat", file(edited(base, [](EmailGame& g) {
             RecordMove(g.history, {{1, 10}, Seat(2)});
             g.history.seatToMove = 1;
         })), R::Changed},
        {"the seat to move out of turn", file(edited(base, [](EmailGame& g) { g.history.seatToMove = 2; })),
         R::Changed},
        {"the seat to move a computer", file(edited(base, [](EmailGame& g) {
             g.seatTypes = {0, 2, 0, -1};
             g.emailAddress[1] = g.emailPlayerName[1] = "Computer 1";
             g.emailAddress[2] = g.emailPlayerName[2] = "cy@example.com";
             RecordMove(g.history, {{1, 10}, Seat(1)});
             g.history.seatToMove = 2;
         })), R::Changed},
        {"a last move index not the latest", file(edited(base, [](EmailGame& g) {
             RecordMove(g.history, {{1, 10}, Seat(1)});
             g.history.lastMoveIndex[kSeat1] = -1;
             g.history.seatToMove = 2;
         })), R::Changed},
        {"a chat message with a line break", file(edited(base, [](EmailGame& g) { g.chatMessage[1] = "hi\nBcc: x"; })),
         R::Changed},
        {"a chat message with a carriage return", file(edited(base, [](EmailGame& g) { g.chatMessage[0] = "a\rb"; })),
         R::Changed},
        {"a chat message with a tab", file(edited(base, [](EmailGame& g) { g.chatMessage[1] = "a\tb"; })),
         R::Changed},
        {"a name with a C1 byte", file(edited(base, [](EmailGame& g) { g.emailPlayerName[0] = "Ann\x9b" "2J"; })),
         R::Changed},
        {"a name with DEL", file(edited(base, [](EmailGame& g) { g.emailPlayerName[1] = "Bob\x7f"; })), R::Changed},
        {"a human's address that is no address", file(edited(base, [](EmailGame& g) { g.emailAddress[1] = "bob"; })),
         R::Changed},
        {"a finished game", file(edited(halves, [](EmailGame& g) {
             for (int c = 1; c <= 10; ++c)
                 for (int r = 1; r <= 10; ++r) g.initialBoard[c][r] = Orange;
             RecordMove(g.history, {{1, 10}, Seat(1)});
             g.history.seatToMove = 2;
         })), R::GameOver},
        {"a game file with a letter changed", flipped, R::Changed},
        {"a game file cut short", good.substr(0, 1200), R::Changed},
        {"the desktop shortcut file", "[Desktop Entry]\nName=Kobble\n", R::NotAGameFile},
        {"an empty file", "", R::NotAGameFile},
        {"a scores file", ReadWholeFile(std::filesystem::path(KOBBLE_FUZZ_CORPUS) / "fuzz_scores_file" / "fresh.qel")
                              .value(),
         R::NotAGameFile},
        {"a file that is not there", std::nullopt, R::Unreadable},
    };
    int n = 0;
    for (const auto& c : cases) {
        const std::string name = "case" + std::to_string(++n);
        const std::filesystem::path path = dir / (name + ".kbl");
        if (c.content) std::ofstream(path, std::ios::binary) << *c.content;
        auto m = NewMachine(name, path.string());
        const ProcessResult tool = ToolVerdict(path);
        if (!c.refused) {
            EXPECT_EQ(m->app.screen, ScreenState::EmailNameEntry) << c.what;
            EXPECT_TRUE(m->platform.messages.empty()) << c.what;
            EXPECT_TRUE(m->platform.verboseLines.empty()) << c.what;
            EXPECT_EQ(tool.exitStatus, 0) << c.what << ": " << tool.output;
            continue;
        }
        const std::string shown(RefusalText(*c.refused));
        EXPECT_EQ(m->app.screen, ScreenState::MainMenu) << c.what;
        EXPECT_EQ(m->platform.messages, (std::vector<TestPlatform::Message>{{shown, "ZORTA Kobble Email"}})) << c.what;
        ASSERT_EQ(m->platform.verboseLines.size(), 1u) << c.what;
        const std::string& line = m->platform.verboseLines[0];
        EXPECT_EQ(line.rfind(path.string() + " is refused: " + shown + " (", 0), 0u) << c.what << ": " << line;
        EXPECT_TRUE(line.ends_with(")")) << c.what << ": " << line;
        EXPECT_EQ(line.find('\n'), std::string::npos) << c.what;
        EXPECT_EQ(tool.exitStatus, 2) << c.what;
        EXPECT_EQ(tool.output, "kobble-tool email: " + line + "\n") << c.what;
        if (c.content) {
            EXPECT_EQ(ReadFileBytes(path), *c.content) << c.what;
        }
        EXPECT_FALSE(AnyWorkFileLeft(dir / name)) << c.what;
    }
    EXPECT_EQ(MailCount(), 0);
}

// With the desktop's mail program and a TMPDIR that names no folder, a new game still goes out: the
// work file and the attachment's copy live in the data folder, and the work file is gone afterwards.
TEST_F(EmailFlowTest, ComposeNeedsNoTemporaryFolder) {
    const test::ScopedEnv missingTemp("TMPDIR", (dir / "no-such-folder").string());
    auto a = NewMachine("a");
    const std::filesystem::path handedOver = dir / "handed-over";
    std::filesystem::create_directories(handedOver);
    std::ofstream(dir / "xdg-email") << "#!/bin/sh\nn=$(ls " << handedOver.string() << " | wc -l)\n"
                                     << "printf '%s\\n' \"$@\" > " << handedOver.string() << "/$n\n";
    std::filesystem::permissions(dir / "xdg-email", std::filesystem::perms::owner_all);
    a->app.site.transport.kind = MailTransportKind::Compose;
    a->app.site.transport.composeCommand = {(dir / "xdg-email").string()};
    SetUpGame(*a, 2, 0, {"ann@example.org", "bob@example.net"});
    EXPECT_EQ(a->platform.messages.back().text,
              "You have successfully started a ZORTA Kobble Email Game.  Please watch your email for your next move.");
    EXPECT_EQ(a->app.screen, ScreenState::MainMenu);
    EXPECT_FALSE(AnyWorkFileLeft(dir / "a"));
    // The turn mail's attachment: a copy in the data folder, the file the receiver opens.
    const std::string turnArgs = ReadFileBytes(handedOver / "1");
    ASSERT_EQ(turnArgs.rfind("--utf8\n--attach\n", 0), 0u) << turnArgs;
    const std::filesystem::path copy = turnArgs.substr(16, turnArgs.find('\n', 16) - 16);
    EXPECT_EQ(copy.filename(), "turn.kbl");
    EXPECT_EQ(copy.parent_path().parent_path(), dir / "a" / "mail-attachments");
    EXPECT_TRUE(readEmailGameFile(copy).ok());
}

// A well-formed file whose next player's address would widen or redirect the receiver's mail is
// refused like any forged file: the main menu, the file untouched, no work file, nothing sent.
TEST_F(EmailFlowTest, ReceivedAddressesThatAreNotPlainAreRefused) {
    const EmailGame base = PlayedRecord({0, 0, -1, -1}, 1, 5);
    const std::string forms[] = {
        "ann@example.org,spy@evil.example", "mailto:spy@evil.example?attach=/etc/passwd",
        "g:spy@evil.example;",              "ann@example.org?bcc=spy@evil.example",
        "Ann <spy@evil.example>",           "ann\x85@example.org",
        "-oX@example.org",                  "\"ann\"@example.org",
    };
    int n = 0;
    for (Seat seat : {kSeat1, kSeat2}) {
        for (const std::string& form : forms) {
            EmailGame record = base;
            record.emailAddress[seat.Index()] = form;
            const std::string name = "addr" + std::to_string(++n);
            const std::filesystem::path file = dir / (name + ".kbl");
            const std::string bytes = encodeBlock(EmailGameRecord(record)) + std::string(1, '\0');
            std::ofstream(file, std::ios::binary) << bytes;
            auto m = NewMachine(name, file.string());
            EXPECT_EQ(m->app.screen, ScreenState::MainMenu) << seat.Number() << ": " << form;
            EXPECT_EQ(ReadFileBytes(file), bytes) << form;
            EXPECT_FALSE(AnyWorkFileLeft(dir / name)) << form;
        }
    }
    EXPECT_EQ(MailCount(), 0);
    // The same file with plain addresses opens.
    const std::filesystem::path plain = dir / "plain.kbl";
    std::ofstream(plain, std::ios::binary) << encodeBlock(EmailGameRecord(base)) << '\0';
    EXPECT_EQ(NewMachine("plain", plain.string())->app.screen, ScreenState::EmailNameEntry);
}

TEST_F(EmailFlowTest, CatchUpReplaysOnlyTheOthersMovesSinceThePlayersOwn) {
    const struct {
        const char* what;
        int moves;
        bool nameEntry;
        int animated;                      // moves replayed with animation and sound
        std::vector<std::string> chats;    // messages shown, in order
    } cases[] = {
        {"the third seat's first turn", 2, true, 2, {"from seat 1"}},
        {"the first seat's second turn", 3, false, 2, {"from seat 3"}},
        {"the third seat's second turn", 5, false, 2, {"from seat 1"}},
    };
    int n = 0;
    for (const auto& c : cases) {
        const EmailGame record = PlayedRecord({0, 0, 0, -1}, c.moves, 9);
        const std::string name = "catchup" + std::to_string(++n);
        const std::filesystem::path file = dir / (name + ".kbl");
        WriteGameFile(file, record);
        auto m = NewMachine(name, file.string());
        ASSERT_EQ(m->app.screen == ScreenState::EmailNameEntry, c.nameEntry) << c.what;
        if (c.nameEntry) m->Press(Key::Escape);  // the old name stays
        ASSERT_EQ(m->app.screen, ScreenState::EmailGame) << c.what;
        const int combos = static_cast<int>(std::count_if(m->platform.sounds.begin(), m->platform.sounds.end(),
                                                          [](const auto& s) { return s.file.rfind("combo", 0) == 0; }));
        EXPECT_EQ(combos, c.animated) << c.what;
        std::vector<std::string> shown;
        for (const auto& box : m->platform.messages) shown.push_back(box.text);
        EXPECT_EQ(shown, c.chats) << c.what;
        // The position is the whole history's, scores included.
        Game expected;
        expected.board = record.initialBoard;
        expected.seats.playerCount = 3;
        for (Seat s : SeatsUpTo(3)) expected.seats[s].kind = SeatKind::Human();
        NullMoveView silent;
        for (int i = 0; i < record.history.moveCount; ++i) {
            const MoveRecord& mv = record.history.moves[i];
            SelectAt(expected, mv.cell);
            ExecuteMove(expected, {GameMode::Email, mv.seat, 0, true}, silent);
        }
        EXPECT_EQ(m->app.email.challenge.game.board, expected.board) << c.what;
        for (Seat s : SeatsUpTo(3))
            EXPECT_EQ(m->app.email.challenge.game.seats[s].score, expected.seats[s].score) << c.what;
        EXPECT_EQ(m->app.email.challenge.game.state.currentSeat, SeatToMove(record.history)) << c.what;
    }
}

TEST_F(EmailFlowTest, LastHumanFinishesTheGameHereWithTheNoticeOnce) {
    // Seat 2's colour has one piece: seat 1 takes it and is the last human, with a computer in seat 3.
    EmailGame record = PlayedRecord({0, 0, 1, -1}, 0, 4);
    record.emailPlayerName[2] = record.emailAddress[2] = "Computer 1";
    for (int c = 1; c <= 10; ++c)
        for (int r = 1; r <= 10; ++r)
            if (record.initialBoard[c][r] == Blue) record.initialBoard[c][r] = Orange;
    record.initialBoard[5][10] = Blue;
    const std::filesystem::path file = dir / "last.kbl";
    WriteGameFile(file, record);
    auto m = NewMachine("last", file.string());
    m->Press(Key::Enter);
    App& app = m->app;
    ASSERT_EQ(app.screen, ScreenState::EmailGame);
    m->Click(CellCentre({5, 10}));
    m->platform.Push(ClickEvent(Centre(ConfirmMoveButton)));
    m->Run(KeyEvent(Key::Enter));  // the chat box: both humans still had pieces
    for (int moves = 0; moves < 100 && app.screen == ScreenState::EmailGame; ++moves) {
        m->Click(CellCentre({1, 10}));
        m->Click(Centre(ConfirmMoveButton));
    }
    EXPECT_EQ(app.screen, ScreenState::MainMenu);
    const auto count = [&](const std::string& start) {
        return std::count_if(m->platform.messages.begin(), m->platform.messages.end(),
                             [&](const auto& box) { return box.text.rfind(start, 0) == 0; });
    };
    EXPECT_EQ(count("Since you are the last human player remaining"), 1);
    EXPECT_EQ(count("This email game has been completed."), 1);
    ASSERT_EQ(MailCount(), 1);  // no turn mail: only the summary
    // The completion box, shown before the summary is sent, says whom it goes to.
    EXPECT_EQ(count("This email game has been completed.  The final game summary and Kobble Awards will come via "
                    "email\n\nThe game summary goes to p1@example.com, p2@example.com."),
              1);
    const Mail summary = Received(1);
    EXPECT_EQ(summary.subject, "ZORTA Kobble Game Summary");
    EXPECT_NE(summary.to.find("p1@example.com"), std::string::npos);
    EXPECT_NE(summary.to.find("p2@example.com"), std::string::npos);
    EXPECT_TRUE(summary.bcc);
}

TEST_F(EmailFlowTest, ChatBoxKeysAndButtons) {
    const std::string typed79(79, 'x');
    const struct {
        const char* what;
        std::vector<Event> events;  // in the chat box
        std::string sent;           // the mover's message in the mailed file; "" for the suggestion
    } cases[] = {
        {"Enter sends the suggestion", {KeyEvent(Key::Enter)}, ""},
        {"OK sends the suggestion", {ClickEvent(Centre(ChatOkButton))}, ""},
        {"Escape sends none", {KeyEvent(Key::Escape)}, "NONE"},
        {"the other button sends none", {ClickEvent(Centre(ChatNoMessageButton))}, "NONE"},
        {"a click beside the buttons does nothing", {ClickEvent({300, 180}), KeyEvent(Key::Escape)}, "NONE"},
        {"the text is edited and cut at 79", {}, typed79},
    };
    int n = 0;
    for (const auto& c : cases) {
        const EmailGame record = PlayedRecord({0, 0, -1, -1}, 0, 3);
        const std::string name = "chat" + std::to_string(++n);
        const std::filesystem::path file = dir / (name + ".kbl");
        WriteGameFile(file, record);
        auto m = NewMachine(name, file.string());
        m->Press(Key::Enter);
        m->Click(CellCentre({1, 10}));
        m->platform.Push(ClickEvent(Centre(ConfirmMoveButton)));
        std::vector<Event> events = c.events;
        if (events.empty()) {
            for (int i = 0; i < 90; ++i) events.push_back(CharEvent(8));
            for (int i = 0; i < 85; ++i) events.push_back(CharEvent(i % 2 ? '\n' : 'x'));
            for (int i = 0; i < 85; ++i) events.push_back(CharEvent('x'));
            events.push_back(KeyEvent(Key::Enter));
        }
        for (const Event& e : events) m->platform.Push(e);
        m->Run(KeyEvent(Key::Other));
        ASSERT_EQ(m->app.screen, ScreenState::EmailTurnOver) << c.what;
        const std::string sent = m->app.email.challenge.chatMessages[kSeat1];
        if (c.sent.empty()) {
            bool suggestion = false;
            for (int i = 1; i <= kChatSuggestionCount; ++i) suggestion = suggestion || sent == ChatSuggestion(i);
            EXPECT_TRUE(suggestion) << c.what << ": " << sent;
        } else {
            EXPECT_EQ(sent, c.sent) << c.what;
        }
        // The file that went out carries the same message.
        const Result<EmailGame, Refusal> mailed = readEmailGameFile(SavedAttachment(MailCount(), name + "-out"));
        ASSERT_TRUE(mailed.ok()) << c.what;
        EXPECT_EQ(mailed.value().chatMessage[0], sent) << c.what;
    }
}

TEST(TextRule, TypedAndReceivedTextsFollowOnePrintableRule) {
    const struct {
        unsigned char byte;
        bool printable;
    } bounds[] = {
        {0x01, false}, {0x09, false}, {0x0A, false}, {0x0D, false}, {0x1B, false}, {0x1F, false},
        {0x20, true},  {'A', true},   {0x7E, true},  {0x7F, false}, {0x80, false}, {0x85, false},
        {0x9B, false}, {0x9F, false}, {0xA0, true},  {0xE9, true},  {0xFF, true},
    };
    for (const auto& b : bounds) EXPECT_EQ(IsPrintableLatin1(b.byte), b.printable) << static_cast<int>(b.byte);
    // Every byte alike, typed into an e-mail entry or arriving in a received file's name or message.
    const EmailGame base = PlayedRecord({0, 0, -1, -1}, 0, 3);
    ASSERT_TRUE(CheckReceivedGame(base).ok());
    for (int b = 1; b < 256; ++b) {
        const auto c = static_cast<unsigned char>(b);
        if (c == '\b') continue;  // Backspace edits the text
        std::string typed = "a";
        EXPECT_EQ(EditTypedText(typed, c, 16), IsPrintableLatin1(c)) << b;
        for (auto text : {&EmailGame::emailPlayerName, &EmailGame::chatMessage}) {
            EmailGame g = base;
            (g.*text)[1] = "a" + std::string(1, static_cast<char>(c));
            const Result<CheckedGame, Refusal> checked = CheckReceivedGame(g);
            EXPECT_EQ(checked.ok(), IsPrintableLatin1(c)) << b;
            if (!checked.ok()) {
                EXPECT_EQ(checked.reason().reason, RefusalReason::Changed) << b;
            }
        }
    }
}

// The name entry, an address row and the chat box keep the same bytes of what is typed.
TEST_F(EmailFlowTest, EveryEmailEntryKeepsPrintableLatin1Only) {
    const std::string typed = "A\t\n\r\x7f\x85\x9f\x01\xa0\xe9\xff" "b";
    const std::string kept = "A\xa0\xe9\xff" "b";
    auto named = OpenOnNewMachine("named", PlayedRecord({0, 0, -1, -1}, 0, 3));
    ASSERT_EQ(named->app.screen, ScreenState::EmailNameEntry);
    named->Type(typed);
    EXPECT_EQ(named->app.text.typed, kept);
    named->Press(Key::Enter);
    EXPECT_EQ(named->app.email.challenge.playerNames[kSeat1], kept);

    // The chat box, emptied of its suggestion first.
    named->Click(CellCentre({1, 10}));
    named->platform.Push(ClickEvent(Centre(ConfirmMoveButton)));
    for (int i = 0; i < 90; ++i) named->platform.Push(CharEvent('\b'));
    for (char c : typed) named->platform.Push(CharEvent(static_cast<unsigned char>(c)));
    named->Run(KeyEvent(Key::Enter));
    ASSERT_EQ(named->app.screen, ScreenState::EmailTurnOver);
    EXPECT_EQ(named->app.email.challenge.chatMessages[kSeat1], kept);

    auto setup = NewMachine("setup");
    setup->Click(kKobbleEmailButton);
    setup->Click(Centre(AddressLabelArea(1)));
    setup->Type(typed);
    EXPECT_EQ(setup->app.text.typed, kept);
}

// Enter on nothing (or spaces) keeps the seat's name, and a seat without one is known by its address:
// the panel and the chat box's caption always name the seat.
TEST_F(EmailFlowTest, ABlankNameKeepsTheSeatsNameOrItsAddress) {
    const struct {
        const char* what;
        std::string nameInFile;  // of seat 3, the one to move
        std::string typed;
        std::string kept;
    } cases[] = {
        {"a typed name", "p3@example.com", "Zoe", "Zoe"},
        {"nothing typed", "Old Name", "", "Old Name"},
        {"spaces typed", "Old Name", "   ", "Old Name"},
        {"nothing typed, no name in the file", "", "", "p3@example.com"},
        {"spaces typed, a blank name in the file", "  ", "  ", "p3@example.com"},
    };
    int n = 0;
    for (const auto& c : cases) {
        EmailGame record = PlayedRecord({0, 0, 0, -1}, 2, 9);
        record.emailPlayerName[2] = c.nameInFile;
        record.emailPlayerName[0] = "";  // seat 1's message is shown in the catch-up
        auto m = OpenOnNewMachine("blank" + std::to_string(++n), record);
        ASSERT_EQ(m->app.screen, ScreenState::EmailNameEntry) << c.what;
        m->Type(c.typed);
        m->Press(Key::Enter);
        ASSERT_EQ(m->app.screen, ScreenState::EmailGame) << c.what;
        EXPECT_EQ(m->app.email.challenge.playerNames[kSeat3], c.kept) << c.what;
        EXPECT_EQ(m->app.email.challenge.playerNames[kSeat1], "p1@example.com") << c.what;
        ASSERT_FALSE(m->platform.messages.empty()) << c.what;
        EXPECT_EQ(m->platform.messages[0].title, "Message from p1@example.com") << c.what;
        // The name the seat to move is sent on with.
        m->Click(CellCentre({1, 10}));
        m->platform.Push(ClickEvent(Centre(ConfirmMoveButton)));
        m->Run(KeyEvent(Key::Enter));
        const Result<EmailGame, Refusal> mailed = readEmailGameFile(SavedAttachment(MailCount(), "blank-out"));
        ASSERT_TRUE(mailed.ok()) << c.what;
        EXPECT_EQ(mailed.value().emailPlayerName[2], c.kept) << c.what;
    }
}

// Before an opened game file the splash gives way to a key or a click, which goes no further: it
// neither leaves the game, nor types a name, nor selects a piece. Pointer moves do not cut it short,
// and before the main menu the splash still runs its five seconds.
TEST_F(EmailFlowTest, AKeyOrClickCutsTheOpenedGamesSplashShortAndIsUsedUpThere) {
    const Point cell = CellCentre({1, 10});
    const struct {
        const char* what;
        int moves;  // in the file: 0 opens the name entry, 3 the game after a catch-up; -1 no file
        std::vector<std::pair<std::uint64_t, Event>> events;
        std::uint64_t splashEnds;
        ScreenState screen;
    } cases[] = {
        {"Escape before the name entry", 0, {{1000, KeyEvent(Key::Escape)}}, 1000, ScreenState::EmailNameEntry},
        {"a letter before the name entry", 0, {{1000, KeyEvent(Key::Other)}, {1000, CharEvent('x')}}, 1000,
         ScreenState::EmailNameEntry},
        {"Enter before the name entry", 0, {{1500, KeyEvent(Key::Enter)}}, 1500, ScreenState::EmailNameEntry},
        {"a click before the name entry", 0,
         {{1000, Event{Event::Kind::LeftDown, cell, {}, 0}}, {1100, ClickEvent(cell)}}, 1100,
         ScreenState::EmailNameEntry},
        {"Escape before the catch-up", 3, {{2000, KeyEvent(Key::Escape)}}, 2000, ScreenState::EmailGame},
        {"a click on a piece before the catch-up", 3,
         {{2000, Event{Event::Kind::LeftDown, cell, {}, 0}}, {2050, ClickEvent(cell)}}, 2050,
         ScreenState::EmailGame},
        {"pointer moves only", 0, {{1000, MoveEvent(cell)}, {2000, MoveEvent({10, 10})}}, 5000,
         ScreenState::EmailNameEntry},
        {"a key before the main menu", -1, {{1000, KeyEvent(Key::Other)}}, 5000, ScreenState::MainMenu},
    };
    int n = 0;
    for (const auto& c : cases) {
        const auto& events = c.events;
        const BeforeFirstShow during = [&events](TestPlatform& platform) {
            for (const auto& timed : events) platform.PushAt(timed.first, timed.second);
        };
        const std::string name = "splash" + std::to_string(++n);
        auto m = c.moves < 0 ? NewMachine(name, {}, 7, during)
                             : OpenOnNewMachine(name, PlayedRecord({0, 0, 0, -1}, c.moves, 9), during);
        App& app = m->app;
        EXPECT_EQ(app.screen, c.screen) << c.what;
        if (c.screen == ScreenState::EmailNameEntry) {
            EXPECT_EQ(m->platform.now, c.splashEnds) << c.what;
            EXPECT_EQ(app.text.typed, "") << c.what;
        }
        if (c.screen == ScreenState::EmailGame) {
            // The catch-up's first replayed move sounds soon after the splash, not after five seconds.
            ASSERT_GE(m->platform.sounds.size(), 2u) << c.what;
            EXPECT_GE(m->platform.sounds[1].at, c.splashEnds) << c.what;
            EXPECT_LT(m->platform.sounds[1].at, 5000u) << c.what;
            Board unselected = app.email.challenge.game.board;
            ClearSelection(unselected);
            EXPECT_EQ(app.email.challenge.game.board, unselected) << c.what;
            EXPECT_EQ(app.email.confirmBox, ConfirmBoxState::Hidden) << c.what;
        }
        if (c.screen == ScreenState::MainMenu) {
            EXPECT_GE(m->platform.now, 5000u) << c.what;
        }
    }
}

// Two humans and a computer play a whole game, each turn opened from the last mail's attachment
// on the machine of the player it went to.
TEST_F(EmailFlowTest, GamePlaysBetweenMachinesToItsSummary) {
    auto a = NewMachine("a");
    SetUpGame(*a, 2, 1, {"ann@example.org", "bob@example.net"});
    ASSERT_EQ(a->app.screen, ScreenState::MainMenu);
    ASSERT_EQ(MailCount(), 2);
    const Mail announcement = Received(1);
    EXPECT_EQ(announcement.subject, "New ZORTA Kobble Email Game");
    EXPECT_NE(announcement.to.find("ann@example.org"), std::string::npos);
    EXPECT_NE(announcement.to.find("bob@example.net"), std::string::npos);
    EXPECT_EQ(a->platform.messages.back().text,
              "You have successfully started a ZORTA Kobble Email Game.  Please watch your email for your next move.");
    EXPECT_FALSE(AnyWorkFileLeft(dir / "a"));

    std::map<std::string, std::string> names{{"ann@example.org", "Ann"}, {"bob@example.net", "Bob"}};
    std::map<std::string, std::string> lastChat;  // what each player sent last
    int turn = 0;
    int handled = 1;
    SeatArray<std::string> finalAddresses;
    bool summary = false;
    while (!summary && turn < 120) {
        ASSERT_GT(MailCount(), handled) << "turn " << turn;
        const Mail mail = Received(++handled);
        if (mail.subject == "ZORTA Kobble Game Summary") {
            summary = true;
            break;
        }
        ASSERT_EQ(mail.subject, "ZORTA Kobble Email - It's your move :)");
        ASSERT_EQ(mail.attachmentName, "turn.kbl");
        const std::string machine = "turn" + std::to_string(++turn);
        auto m = NewMachine(machine, SavedAttachment(handled, machine));
        App& app = m->app;
        if (app.screen == ScreenState::EmailNameEntry) {
            m->Type(names[mail.to]);
            m->Press(Key::Enter);
        }
        ASSERT_EQ(app.screen, ScreenState::EmailGame) << "turn " << turn;
        ASSERT_TRUE(app.email.challenge.game.state.currentSeat.has_value()) << "turn " << turn;
        const Seat me = *app.email.challenge.game.state.currentSeat;
        EXPECT_EQ(app.email.challenge.addresses[me], mail.to);
        EXPECT_EQ(app.email.challenge.playerNames[me], names[mail.to]);
        // The other human's message was shown, never the player's own.
        for (const auto& shown : m->platform.messages) EXPECT_NE(shown.title, "Message from " + names[mail.to]);
        for (const auto& [who, chat] : lastChat) {
            if (who == mail.to) continue;
            const std::string& text = chat;  // clang 14 cannot capture a structured binding
            const bool seen = std::any_of(m->platform.messages.begin(), m->platform.messages.end(),
                                          [&](const auto& box) { return box.text == text; });
            EXPECT_TRUE(seen) << "turn " << turn << ": " << chat;
        }
        // Select the bottom-left piece, then confirm; a chat box takes Enter (its suggestion).
        while (app.screen == ScreenState::EmailGame) {
            m->Click(CellCentre({1, 10}));
            ASSERT_EQ(app.email.confirmBox, ConfirmBoxState::Shown);
            const int before = app.email.challenge.history.moveCount;
            m->platform.Push(ClickEvent(Centre(ConfirmMoveButton)));
            m->Run(KeyEvent(Key::Enter));
            ASSERT_EQ(app.email.challenge.history.lastMoveIndex[me], before);
        }
        finalAddresses = app.email.challenge.addresses;
        const std::string sent = app.email.challenge.chatMessages[me];
        if (sent != "NONE") lastChat[mail.to] = sent;
        EXPECT_FALSE(AnyWorkFileLeft(dir / machine));
        if (app.screen == ScreenState::EmailTurnOver) {
            EXPECT_EQ(m->platform.messages.back().text,
                      "You have successfully completed your move.  Press Escape to go to the Main Menu");
            m->Press(Key::Escape);
            EXPECT_EQ(app.screen, ScreenState::MainMenu);
        }
    }
    ASSERT_TRUE(summary);
    const Mail last = Received(handled);
    EXPECT_TRUE(last.bcc);  // for sendmail -t to take out of the message
    // One line per seat, best first, each labelled by its competition rank.
    static const char* kLabels[] = {"   1st: ", "   2nd: ", "   3rd: ", "   4th: "};
    std::vector<int> scores;
    std::vector<std::string> labels;
    for (Seat seat : SeatsUpTo(3)) {
        const std::string head = "Player " + std::to_string(seat.Number()) + " (" +
                                 std::array{"Orange", "Blue", "Purple"}[seat.Index()] + ") " + finalAddresses[seat] +
                                 " -> ";
        const std::size_t at = last.body.find(head);
        ASSERT_NE(at, std::string::npos) << head;
        scores.push_back(std::stoi(last.body.substr(at + head.size())));
        labels.push_back(last.body.substr(at - 8, 8));
    }
    for (std::size_t i = 0; i < scores.size(); ++i) {
        const auto higher = std::count_if(scores.begin(), scores.end(), [&](int other) { return other > scores[i]; });
        EXPECT_EQ(labels[i], kLabels[higher]) << "seat " << i + 1;
    }
    EXPECT_NE(last.to.find("ann@example.org"), std::string::npos);
    EXPECT_NE(last.to.find("bob@example.net"), std::string::npos);
}

// On the player's turn the keys play as the mouse does: Space selects the cursor's piece (the
// bottom-left one at first), Enter presses Confirm Move and then takes the chat box's suggestion. The
// turn sent is the same as the one clicked.
TEST_F(EmailFlowTest, KeysPlayTheTurnAsClicksDo) {
    auto a = NewMachine("a");
    SetUpGame(*a, 2, 0, {"ann@example.org", "bob@example.net"});
    ASSERT_EQ(MailCount(), 2);
    const std::string turn = SavedAttachment(2, "turn");

    auto clicked = NewMachine("clicked", turn);
    ASSERT_EQ(clicked->app.screen, ScreenState::EmailNameEntry);
    clicked->Press(Key::Enter);
    ASSERT_EQ(clicked->app.screen, ScreenState::EmailGame);
    clicked->Click(CellCentre({1, kPlaySize}));
    clicked->platform.Push(ClickEvent(Centre(ConfirmMoveButton)));
    clicked->Run(KeyEvent(Key::Enter));
    ASSERT_EQ(MailCount(), 3);
    const Mail byClicks = Received(3);

    auto keyed = NewMachine("keyed", turn);
    keyed->Press(Key::Enter);
    ASSERT_EQ(keyed->app.screen, ScreenState::EmailGame);
    keyed->Press(Key::Up);  // the cursor shows on the bottom-left piece
    keyed->Press(Key::Down);
    keyed->Press(Key::Space);
    ASSERT_EQ(keyed->app.email.confirmBox, ConfirmBoxState::Shown);
    keyed->platform.Push(KeyEvent(Key::Enter));
    keyed->Run(KeyEvent(Key::Enter));
    ASSERT_EQ(MailCount(), 4);
    const Mail byKeys = Received(4);

    EXPECT_EQ(keyed->app.screen, clicked->app.screen);
    EXPECT_EQ(keyed->app.email.challenge.game.board, clicked->app.email.challenge.game.board);
    EXPECT_EQ(byKeys.subject, byClicks.subject);
    EXPECT_EQ(byKeys.to, byClicks.to);
    EXPECT_EQ(byKeys.attachment, byClicks.attachment);
}

// With the shapes on, every drawing of the e-mail board shows them: the same turn opened with the
// shapes off and on differs on the board, and only there.
TEST_F(EmailFlowTest, TheEmailBoardShowsTheShapesWhenTheyAreOn) {
    auto a = NewMachine("a");
    SetUpGame(*a, 2, 0, {"ann@example.org", "bob@example.net"});
    ASSERT_EQ(MailCount(), 2);
    const std::string turn = SavedAttachment(2, "turn");
    std::array<std::vector<Rgb>, 2> seen;
    for (const bool shapes : {false, true}) {
        auto m = NewMachine(shapes ? "shapes" : "spirals", turn);
        m->Press(Key::Enter);
        ASSERT_EQ(m->app.screen, ScreenState::EmailGame);
        m->app.site.shapes = shapes;
        m->Run(ExposeEvent());  // a repaint, as after a turn is sent or a window uncovered
        ASSERT_EQ(m->app.screen, ScreenState::EmailGame);
        seen[shapes ? 1 : 0] = testing::CanvasPixels(m->platform.WindowCanvas());
    }
    ASSERT_EQ(seen[0].size(), seen[1].size());
    const int width = static_cast<int>(seen[0].size()) / ClientHeight;
    int onBoard = 0;
    int elsewhere = 0;
    for (std::size_t i = 0; i < seen[0].size(); ++i) {
        if (seen[0][i] == seen[1][i]) continue;
        const Point p{static_cast<int>(i) % width, static_cast<int>(i) / width};
        (p.x < CellPitch * kPlaySize + 2 && p.y < CellPitch * kPlaySize + 2 ? onBoard : elsewhere) += 1;
    }
    EXPECT_GT(onBoard, 0) << "no shapes on the e-mail board";
    EXPECT_EQ(elsewhere, 0);
}

}  // namespace
}  // namespace kobble

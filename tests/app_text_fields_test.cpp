// SPDX-License-Identifier: GPL-3.0-or-later
// The text fields take Ctrl+C, Ctrl+V and Ctrl+X as copy, paste and cut through the desktop's
// clipboard: the high-score name, the e-mail set-up's address rows, the e-mail player name and the
// chat box. Everywhere else the keys stay the accelerators they were.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "GameScreenFixture.h"
#include "app/screens/email/EmailChat.h"
#include "email/EmailGameFile.h"
#include "platform/AtomicFile.h"
#include "rules/Deal.h"
#include "ui/Layout.h"

namespace kobble {
namespace {

using testing::KeyEvent;

constexpr Point kKobbleEmailButton{68, 257};

Point Centre(Rect r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// A game of two humans that nobody has moved in yet: opening it asks the first seat's name.
std::filesystem::path NewEmailGameFile(const std::filesystem::path& dir) {
    EmailGame g;
    g.seatTypes = {0, 0, -1, -1};
    g.emailAddress = {"p1@example.com", "p2@example.com", "NONE", "NONE"};
    g.emailPlayerName = g.emailAddress;
    g.chatMessage = {"NONE", "NONE", "NONE", "NONE"};
    std::mt19937 rng(5);
    DealRandomBoard(g.initialBoard, rng);
    std::filesystem::create_directories(dir);
    return *writeEmailGameFile(g, dir);
}

class TextFieldsTest : public testing::FlowTest {
protected:
    // The chat box run by the event loop, as the e-mail game asks for it.
    std::optional<std::string> AskedChatMessage() {
        std::optional<std::string> sent;
        RunToEnd(AskChatMessage(*app, sent));
        return sent;
    }
public:
    using AppTest::app;
    using AppTest::Click;
    using AppTest::platform;
    using FlowTest::Press;

    void Ctrl(char letter) { Press(Key::Letter, letter, true); }
    void Type(const std::string& text) { TypeText(text); }
    std::filesystem::path ScoresFile() const { return app->config.dataDirectory / kScoresFileName; }

    void ReachHighScoreEntry() {
        StartToMenu();
        FinishPracticeIntoTheTable();
    }
    void ReachAddressRow() {
        StartToMenu();
        Click(kKobbleEmailButton);
        Click(Centre(AddressLabelArea(1)));
        ASSERT_EQ(app->text.addressField, 1);
    }
    void ReachEmailNameEntry() {
        app->config.launchArgument = NewEmailGameFile(dir / "mail").string();
        StartToMenu();
        ASSERT_EQ(app->screen, ScreenState::EmailNameEntry);
    }
};

struct Field {
    const char* name;
    void (TextFieldsTest::*reach)();
    std::size_t limit;
    ScreenState state;
};

const Field kFields[] = {
    {"high-score name", &TextFieldsTest::ReachHighScoreEntry, 10, ScreenState::HighScoreNameEntry},
    {"e-mail address row", &TextFieldsTest::ReachAddressRow, 51, ScreenState::EmailSetup},
    {"e-mail player name", &TextFieldsTest::ReachEmailNameEntry, 16, ScreenState::EmailNameEntry},
};

// Each field: the text typed so far is copied, a paste types the clipboard's printable characters up
// to the limit, a cut copies and empties it; nothing is cleared, no box opens, the game goes on.
TEST_F(TextFieldsTest, CopyPasteAndCutInEachField) {
    for (const Field& f : kFields) {
        SCOPED_TRACE(f.name);
        (this->*f.reach)();
        ASSERT_TRUE(saveScores(app->scores, ScoresFile()).ok());
        const auto scoresFile = ReadWholeFile(ScoresFile());
        Type("Ann");

        platform->clipboard = "old";
        Ctrl('C');
        EXPECT_EQ(platform->clipboard, "Ann");
        EXPECT_EQ(app->text.typed, "Ann");

        // Tab, line ends, Backspace and DEL are no text; Latin-1 letters are.
        platform->clipboard = "B\to\r\nb\b\x7f\xe9";
        Ctrl('V');
        EXPECT_EQ(app->text.typed, "AnnBob\xe9");
        platform->clipboard = std::string(60, 'z');
        Ctrl('V');
        EXPECT_EQ(app->text.typed, "AnnBob\xe9" + std::string(f.limit - 7, 'z')) << "cut at the limit";
        const auto pasted = testing::CanvasPixels(platform->WindowCanvas());

        Ctrl('X');
        EXPECT_EQ(platform->clipboard, "AnnBob\xe9" + std::string(f.limit - 7, 'z'));
        EXPECT_EQ(app->text.typed, "");
        EXPECT_NE(testing::CanvasPixels(platform->WindowCanvas()), pasted) << "the field is shown empty";
        Ctrl('V');
        EXPECT_EQ(app->text.typed, platform->clipboard) << "what was cut comes back";
        EXPECT_EQ(testing::CanvasPixels(platform->WindowCanvas()), pasted) << "drawn as typed text is";

        EXPECT_TRUE(app->running);
        EXPECT_EQ(app->screen, f.state);
        EXPECT_TRUE(app->text.active);
        EXPECT_TRUE(platform->questions.empty()) << "no clearing of the scores asked";
        EXPECT_TRUE(platform->messages.empty()) << "no version box";
        EXPECT_EQ(ReadWholeFile(ScoresFile()), scoresFile);
        TearDown();
        SetUp();
    }
}

// A paste is drawn as typing draws: the field shows what typing the same text shows.
TEST_F(TextFieldsTest, APastedTextLooksAsTheSameTextTyped) {
    for (const Field& f : kFields) {
        SCOPED_TRACE(f.name);
        (this->*f.reach)();
        Type("Jo");
        const auto typed = testing::CanvasPixels(platform->WindowCanvas());
        TearDown();
        SetUp();
        (this->*f.reach)();
        platform->clipboard = "Jo";
        Ctrl('V');
        EXPECT_EQ(testing::CanvasPixels(platform->WindowCanvas()), typed);
        TearDown();
        SetUp();
    }
}

// Ctrl+X pressed while the address row's prompt is still being written is held and cuts afterwards:
// the game does not end.
TEST_F(TextFieldsTest, CtrlXDuringTheAddressPromptDoesNotEndTheGame) {
    StartToMenu();
    Click(kKobbleEmailButton);
    platform->PushAt(platform->now + 100, KeyEvent(Key::Letter, 'X', true));
    Click(Centre(AddressLabelArea(1)));
    EXPECT_TRUE(app->running);
    EXPECT_EQ(app->text.addressField, 1);
    Type("a@b.c");
    EXPECT_EQ(app->text.typed, "a@b.c");
}

// Away from the fields the keys are the accelerators they were, an armed high-score entry on the
// main menu (after Escape) included.
TEST_F(TextFieldsTest, ElsewhereTheKeysStayTheAccelerators) {
    ReachHighScoreEntry();
    Type("Ann");
    Press(Key::Escape);
    ASSERT_EQ(app->screen, ScreenState::MainMenu);
    ASSERT_TRUE(app->text.active);
    platform->clipboard = "Bob";
    Ctrl('V');
    ASSERT_EQ(platform->messages.size(), 1u);
    EXPECT_EQ(platform->messages[0].title, "ZORTA Kobble Version Information");
    EXPECT_EQ(app->text.typed, "Ann");
    platform->replies.push_back(TestPlatform::Reply::No);
    Ctrl('C');
    EXPECT_EQ(platform->questions.size(), 1u);
    EXPECT_EQ(platform->clipboard, "Bob");
    Ctrl('X');
    EXPECT_FALSE(app->running);
}

// The chat box edits its own field: the keys act on the message being written.
TEST_F(TextFieldsTest, CopyPasteAndCutInTheChatBox) {
    StartToMenu();
    using testing::CharEvent;
    const Event ctrlC = KeyEvent(Key::Letter, 'C', true);
    const Event ctrlV = KeyEvent(Key::Letter, 'V', true);
    const Event ctrlX = KeyEvent(Key::Letter, 'X', true);
    const Event enter = KeyEvent(Key::Enter);
    struct Case {
        const char* name;
        std::string clipboard;
        std::vector<Event> events;  // after the suggestion has been erased
        std::string sent;
        std::string clipboardAfter;
    };
    const Case cases[] = {
        {"paste", "Good\tgame\n!", {ctrlV, enter}, "Goodgame!", "Good\tgame\n!"},
        {"paste to the limit", std::string(100, 'k'), {ctrlV, enter}, std::string(kChatTyped, 'k'),
         std::string(100, 'k')},
        {"copy", "x", {CharEvent('h'), CharEvent('i'), ctrlC, ctrlV, enter}, "hihi", "hi"},
        {"cut", "x", {CharEvent('h'), CharEvent('i'), ctrlX, CharEvent('o'), enter}, "o", "hi"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform->clipboard = c.clipboard;
        for (int i = 0; i < 90; ++i) platform->Push(CharEvent(8));
        for (const Event& e : c.events) platform->Push(e);
        const auto sent = AskedChatMessage();
        ASSERT_TRUE(sent);
        EXPECT_EQ(*sent, c.sent);
        EXPECT_EQ(platform->clipboard, c.clipboardAfter);
        EXPECT_TRUE(app->running);
    }
    // The suggestion the box starts with is copied or cut whole.
    for (const bool cut : {false, true}) {
        SCOPED_TRACE(cut ? "the suggestion cut" : "the suggestion copied");
        platform->clipboard.clear();
        platform->Push(cut ? ctrlX : ctrlC);
        platform->Push(enter);
        const auto sent = AskedChatMessage();
        ASSERT_TRUE(sent);
        bool suggestion = false;
        for (int i = 1; i <= kChatSuggestionCount; ++i) suggestion = suggestion || platform->clipboard == ChatSuggestion(i);
        EXPECT_TRUE(suggestion) << platform->clipboard;
        EXPECT_EQ(*sent, cut ? "" : platform->clipboard);
    }
}

}  // namespace
}  // namespace kobble

// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard's focus: on every screen with buttons, the keys from the screen's first show to a
// button press it exactly as a click on it does (the same screen, pixels, files, boxes and state), and
// until the first arrow or Tab the screen is left exactly as a mouse player sees it.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <vector>

#include "GameScreenFixture.h"
#include "app/shell/HelpBox.h"
#include "platform/PadKeys.h"
#include "ui/Layout.h"

namespace kobble {
namespace {

using testing::FlowTest;

Point CentreOf(Rect r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// All that a press can change, as a player or a later run would find it.
struct Outcome {
    ScreenState screen = ScreenState::MainMenu;
    bool running = true;
    std::vector<Rgb> pixels;
    std::map<std::string, std::string> files;
    std::vector<TestPlatform::Message> messages;
    std::size_t questions = 0;
    bool soundOn = true;
    bool demoModeEnabled = true;
    SeatArray<int> seatTypes{};
    bool typing = false;
    int addressField = 0;
    int humanCount = 0;

    bool operator==(const Outcome&) const = default;
};

std::map<std::string, std::string> FilesUnder(const std::filesystem::path& root) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        // The install record names the run's own temporary folders.
        if (!entry.is_regular_file() || entry.path().filename() == "kb_install.txt") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream body;
        body << in.rdbuf();
        files[std::filesystem::relative(entry.path(), root).string()] = body.str();
    }
    return files;
}

using Reach = void (*)(FlowTest&);

// From a screen's first show, some presses against the click on the button they press.
class PressVersusClickTest : public FlowTest {
public:
    void ClickAt(Point p) { Click(p); }
    App& Game() { return *app; }
    void FillTableOf(ScoreTable& table, int score) { FillTable(table, score); }
    void PlayToTheEnd() { PlayToTheEndByColumnOne(); }

protected:
    Outcome Observe() {
        Outcome o;
        o.screen = app->screen;
        o.running = app->running;
        o.pixels = testing::CanvasPixels(platform->WindowCanvas());
        o.files = FilesUnder(dir / "data");
        o.messages = platform->messages;
        o.questions = platform->questions.size();
        o.soundOn = app->settings.options.soundOn;
        o.demoModeEnabled = app->settings.options.demoModeEnabled;
        for (Seat seat : AllSeats()) o.seatTypes[seat] = SeatKindNumber(app->settings.versusSeats[seat].kind);
        o.typing = app->text.active;
        o.addressField = app->text.addressField;
        o.humanCount = app->email.setup.humanCount;
        return o;
    }
    // One fresh game, brought to the screen; then either the presses or the click, and the pointer
    // left resting on the button in both (what a click leaves, and what takes a drawn focus off).
    template <typename Presses>
    Outcome Run(Reach reach, Point button, bool byPresses, Presses presses) {
        StartToMenu();
        reach(*this);
        if (byPresses) {
            presses();
        } else {
            MoveTo(button);
            Click(button);
        }
        if (app->running) MoveTo(button);
        return Observe();
    }
    template <typename Presses>
    void ExpectTheSameAsTheClick(Reach reach, Point button, Presses presses) {
        const Outcome clicked = Run(reach, button, false, presses);
        TearDown();
        SetUp();
        const Outcome pressed = Run(reach, button, true, presses);
        EXPECT_EQ(pressed.screen, clicked.screen);
        EXPECT_EQ(pressed.running, clicked.running);
        EXPECT_EQ(pressed.files, clicked.files);
        EXPECT_EQ(pressed.messages, clicked.messages);
        EXPECT_TRUE(pressed == clicked) << "the state or the pixels differ";
    }
};

struct FocusCase {
    const char* name;
    Reach reach;             // from the main menu to the screen's first show
    std::vector<Key> keys;   // from there to the button, and the press
    Point button;            // where a click presses the same button
};

class KeyFocusTest : public PressVersusClickTest, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(KeyFocusTest, KeysPressTheButtonAsAClickDoes) {
    const FocusCase& c = GetParam();
    ExpectTheSameAsTheClick(c.reach, c.button, [&] {
        for (Key key : c.keys) Press(key);
    });
}

void AtMenu(FlowTest&) {}
void AtOptions(FlowTest& t) { static_cast<PressVersusClickTest&>(t).ClickAt(testing::kOptionsButton); }
void AtShortcutKeys(FlowTest& t) {
    AtOptions(t);
    static_cast<PressVersusClickTest&>(t).ClickAt(testing::kViewShortcutKeys);
}
void AtNotice(FlowTest& t) { static_cast<PressVersusClickTest&>(t).ClickAt(testing::kSplitScreenButton); }
void AtPlayerTypes(FlowTest& t) { static_cast<PressVersusClickTest&>(t).ClickAt(testing::kVersusModeButton); }
void AtTopScores(FlowTest& t) { static_cast<PressVersusClickTest&>(t).ClickAt(CentreOf(MainMenuButtonArt[6])); }
void AtEmailSetup(FlowTest& t) { static_cast<PressVersusClickTest&>(t).ClickAt(CentreOf(MainMenuButtonArt[5])); }
void AtLevel(FlowTest& t) { static_cast<PressVersusClickTest&>(t).ClickAt(testing::kLevelModeButton); }
void AtLevelSummary(FlowTest& t) {
    auto& test = static_cast<PressVersusClickTest&>(t);
    test.ClickAt(testing::kLevelModeButton);
    test.ClickAt(CentreOf(CheckButton));
}
// A Practice game played out below the table's scores: the prompt in the board's place.
void AtPlayAgain(FlowTest& t) {
    auto& test = static_cast<PressVersusClickTest&>(t);
    test.FillTableOf(test.Game().scores.practiceScores, INT_MAX / 2);
    test.ClickAt(testing::kPracticeModeButton);
    test.PlayToTheEnd();
}

Point OptionChoice(std::size_t row, bool first) {
    return CentreOf(first ? OptionRows[row].firstArea : OptionRows[row].secondArea);
}

const std::vector<FocusCase> kCases = {
    {"menu_practice_by_tab", AtMenu, {Key::Tab, Key::Tab, Key::Tab, Key::Tab, Key::Enter}, testing::kPracticeModeButton},
    {"menu_options_by_arrows", AtMenu, {Key::Down, Key::Down, Key::Right, Key::Down, Key::Down, Key::Space},
     testing::kOptionsButton},
    {"menu_quit_backwards", AtMenu, {Key::Left, Key::Up, Key::Enter}, CentreOf(MainMenuButtonArt[8])},
    {"menu_versus_back_and_forth", AtMenu, {Key::Tab, Key::Right, Key::Right, Key::Left, Key::Enter},
     testing::kVersusModeButton},
    {"options_sound_off", AtOptions, {Key::Tab, Key::Tab, Key::Space}, OptionChoice(0, false)},
    {"options_demo_off", AtOptions, {Key::Down, Key::Down, Key::Down, Key::Down, Key::Down, Key::Down, Key::Enter},
     OptionChoice(2, false)},
    {"options_shortcut_keys", AtOptions, {Key::Up, Key::Up, Key::Up, Key::Enter}, CentreOf(ViewShortcutKeysButton)},
    {"options_return", AtOptions, {Key::Tab, Key::Left, Key::Enter}, CentreOf(OptionsReturnButton)},
    {"shortcut_keys_return", AtShortcutKeys, {Key::Tab, Key::Enter}, CentreOf(ShortcutReturnButton)},
    {"notice_return", AtNotice, {Key::Down, Key::Space}, CentreOf(NoticeReturnButton)},
    {"player_types_seat_two_computer", AtPlayerTypes, {Key::Tab, Key::Tab, Key::Tab, Key::Tab, Key::Enter},
     CentreOf(SeatPictureArea(PlayerTypesSeats[kSeat2].computer))},
    {"player_types_seat_four_out", AtPlayerTypes, {Key::Left, Key::Left, Key::Left, Key::Left, Key::Enter},
     CentreOf(SeatPictureArea(PlayerTypesSeats[kSeat4].notPlaying))},
    {"player_types_start", AtPlayerTypes, {Key::Up, Key::Up, Key::Up, Key::Space}, CentreOf(StartGameButton)},
    {"top_scores_reset", AtTopScores, {Key::Tab, Key::Tab, Key::Tab, Key::Enter}, CentreOf(TopScoresButtonAreas[2])},
    {"top_scores_menu", AtTopScores, {Key::Up, Key::Up, Key::Enter}, CentreOf(TopScoresButtonAreas[3])},
    {"email_three_humans", AtEmailSetup, {Key::Tab, Key::Tab, Key::Enter}, CentreOf(HumanChoiceArea(1))},
    {"email_address_row", AtEmailSetup, {Key::Tab, Key::Right, Key::Right, Key::Right, Key::Right, Key::Right,
                                         Key::Right, Key::Enter},
     CentreOf(AddressLabelArea(1))},
    {"email_start_refused", AtEmailSetup, {Key::Up, Key::Up, Key::Up, Key::Enter}, CentreOf(EmailStartButton)},
    {"level_summary_return", AtLevelSummary, {Key::Tab, Key::Enter}, CentreOf(ReturnToGameButton)},
    {"level_check_by_tab", AtLevel, {Key::Tab, Key::Enter}, CentreOf(CheckButton)},
    {"level_check_by_tab_and_space", AtLevel, {Key::Tab, Key::Tab, Key::Space}, CentreOf(CheckButton)},
    {"play_again_yes", AtPlayAgain, {Key::Tab, Key::Enter}, testing::kYes},
    {"play_again_no", AtPlayAgain, {Key::Right, Key::Right, Key::Space}, testing::kNo},
};

INSTANTIATE_TEST_SUITE_P(Screens, KeyFocusTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<FocusCase>& info) { return std::string(info.param.name); });

// One move of a game controller: a button, or the left stick to a position.
struct PadMove {
    std::optional<PadButton> button;
    PadAxis axis = PadAxis::LeftX;
    int value = 0;
};
PadMove Pad(PadButton button) { return {button}; }
PadMove StickTo(PadAxis axis, int value) { return {std::nullopt, axis, value}; }

struct PadCase {
    const char* name;
    Reach reach;
    std::vector<PadMove> moves;  // from the screen's first show to the button, and the press
    Point button;
};

// The pad's moves reach the game as the platform turns them into key presses.
class PadFocusTest : public PressVersusClickTest, public ::testing::WithParamInterface<PadCase> {
protected:
    void Play(const std::vector<PadMove>& moves) {
        PadSticks sticks;
        for (const PadMove& m : moves) {
            const auto event = m.button ? PadButtonEvent(*m.button) : sticks.Moved(0, m.axis, m.value);
            if (!event) continue;
            platform->Push(*event);
            Drain();
        }
    }
};

TEST_P(PadFocusTest, PadPressesTheButtonAsAClickDoes) {
    const PadCase& c = GetParam();
    ExpectTheSameAsTheClick(c.reach, c.button, [&] { Play(c.moves); });
}

constexpr PadAxis kStickX = PadAxis::LeftX;
constexpr PadAxis kStickY = PadAxis::LeftY;

const std::vector<PadCase> kPadCases = {
    {"menu_options_by_start", AtMenu, {Pad(PadButton::Start)}, testing::kOptionsButton},
    {"menu_practice_by_dpad",
     AtMenu,
     {Pad(PadButton::Down), Pad(PadButton::Down), Pad(PadButton::Down), Pad(PadButton::Down), Pad(PadButton::A)},
     testing::kPracticeModeButton},
    // Held past the dead zone is one push; back to rest and out again is the next.
    {"menu_versus_by_stick",
     AtMenu,
     {StickTo(kStickX, 30000), StickTo(kStickX, 32767), StickTo(kStickX, 0), StickTo(kStickX, 30000), Pad(PadButton::A)},
     testing::kVersusModeButton},
    {"options_sound_off_by_stick",
     AtOptions,
     {StickTo(kStickY, 20000), StickTo(kStickY, 0), StickTo(kStickY, 20000), Pad(PadButton::A)},
     OptionChoice(0, false)},
    {"player_types_start", AtPlayerTypes, {Pad(PadButton::Up), Pad(PadButton::Up), Pad(PadButton::Up), Pad(PadButton::A)},
     CentreOf(StartGameButton)},
    {"top_scores_menu_by_stick",
     AtTopScores,
     {StickTo(kStickY, -30000), StickTo(kStickY, 0), StickTo(kStickY, -30000), Pad(PadButton::A)},
     CentreOf(TopScoresButtonAreas[3])},
    {"email_three_humans", AtEmailSetup, {Pad(PadButton::Right), Pad(PadButton::Right), Pad(PadButton::A)},
     CentreOf(HumanChoiceArea(1))},
    {"level_summary_return", AtLevelSummary, {Pad(PadButton::Down), Pad(PadButton::A)}, CentreOf(ReturnToGameButton)},
    {"level_check_by_x", AtLevel, {Pad(PadButton::X), Pad(PadButton::A)}, CentreOf(CheckButton)},
    {"play_again_yes", AtPlayAgain, {Pad(PadButton::Left), Pad(PadButton::A)}, testing::kYes},
    {"play_again_no", AtPlayAgain, {Pad(PadButton::Right), Pad(PadButton::Right), Pad(PadButton::A)}, testing::kNo},
};

INSTANTIATE_TEST_SUITE_P(Screens, PadFocusTest, ::testing::ValuesIn(kPadCases),
                         [](const ::testing::TestParamInfo<PadCase>& info) { return std::string(info.param.name); });

class PadPlayTest : public FlowTest {};

// On a board in play, A plays the cursor's piece: twice removes the group as two clicks on it do.
TEST_F(PadPlayTest, APlaysTheCursorsPieceAsClicksDo) {
    StartToMenu();
    Click(testing::kPracticeModeButton);
    Click(testing::kColumnOneBottom);
    Click(testing::kColumnOneBottom);
    const Board clicked = app->practice.game.board;
    const auto clickedPixels = testing::CanvasPixels(platform->WindowCanvas());
    TearDown();
    SetUp();
    StartToMenu();
    Click(testing::kPracticeModeButton);
    for (int i = 0; i < 2; ++i) {
        platform->Push(PadButtonEvent(PadButton::A));
        Drain();
    }
    EXPECT_NE(app->practice.game.board, Board{});
    EXPECT_EQ(app->practice.game.board, clicked);
    EXPECT_NE(testing::CanvasPixels(platform->WindowCanvas()), clickedPixels) << "the cursor shows where the pad plays";
}

// B leaves a screen as Escape does, Back shows the help, and Start away from the menu leaves a game be.
TEST_F(PadPlayTest, BackShowsTheHelpBLeavesAndStartKeepsTheGame) {
    StartToMenu();
    platform->Push(PadButtonEvent(PadButton::Back));
    Drain();
    ASSERT_EQ(platform->messages.size(), 1u);
    EXPECT_EQ(platform->messages[0].title, kHelpTitle);
    Click(testing::kOptionsButton);
    platform->Push(PadButtonEvent(PadButton::B));
    Drain();
    EXPECT_EQ(app->screen, ScreenState::MainMenu);
    Click(testing::kPracticeModeButton);
    const Board board = app->practice.game.board;
    platform->Push(PadButtonEvent(PadButton::Start));
    Drain();
    EXPECT_EQ(app->screen, ScreenState::PracticeGame);
    EXPECT_EQ(app->practice.game.board, board);
}

class KeyFocusLookTest : public PressVersusClickTest {};

// Before the first arrow or Tab nothing shows; Enter and Space then leave the menu as it was.
TEST_F(KeyFocusLookTest, NothingShowsBeforeTheFirstArrowOrTab) {
    StartToMenu();
    const auto before = testing::CanvasPixels(platform->WindowCanvas());
    Press(Key::Space);
    Press(Key::Enter);
    EXPECT_EQ(app->screen, ScreenState::MainMenu);
    EXPECT_EQ(testing::CanvasPixels(platform->WindowCanvas()), before);
    Press(Key::Tab);
    EXPECT_NE(testing::CanvasPixels(platform->WindowCanvas()), before);
    EXPECT_EQ(app->views.mainMenuHover, LevelModeButton);
}

// The pointer and the keys never light two buttons: the last one used wins, and the next key goes
// on from the button the pointer left lit.
TEST_F(KeyFocusLookTest, PointerAndKeysShareOneLitButton) {
    StartToMenu();
    Press(Key::Tab);
    EXPECT_EQ(app->views.mainMenuHover, LevelModeButton);
    MoveTo(testing::kOptionsButton);
    EXPECT_EQ(app->views.mainMenuHover, OptionsButton);
    EXPECT_FALSE(app->views.focus.shown);
    Press(Key::Tab);
    EXPECT_EQ(app->views.mainMenuHover, OptionsButton);
    Press(Key::Tab);
    EXPECT_EQ(app->views.mainMenuHover, KobbleEmailButton);
}

// Moving straight from one lit tile to the next dims the first, as a pointer passing between them
// does: the prompt then looks as under the pointer alone.
TEST_F(KeyFocusLookTest, OnlyTheFocusedTileIsLit) {
    StartToMenu();
    FillTable(app->scores.practiceScores, INT_MAX / 2);
    Click(testing::kPracticeModeButton);
    PlayToTheEndByColumnOne();
    Press(Key::Tab);
    Press(Key::Right);
    EXPECT_EQ(app->prompt.hover, PromptHover::No);
    const auto keyed = testing::CanvasPixels(platform->WindowCanvas());
    MoveTo(testing::kYes);
    MoveTo({5, 5});
    MoveTo(testing::kNo);
    EXPECT_EQ(testing::CanvasPixels(platform->WindowCanvas()), keyed);
}

// A framed choice: the frame is cyan around the choice, and it comes off (the pixels beneath back)
// when the focus moves on or the pointer moves.
TEST_F(KeyFocusLookTest, FrameComesOffWithoutATrace) {
    StartToMenu();
    Click(testing::kOptionsButton);
    MoveTo({5, 5});
    const auto before = testing::CanvasPixels(platform->WindowCanvas());
    Press(Key::Tab);
    const Rect frame = FocusFrameArea(OptionChoiceFocusArea(OptionRows[0].firstArea));
    EXPECT_TRUE(testing::AllOfColour(platform->WindowCanvas(), {frame.left, frame.top, frame.right, frame.top + 2},
                                     Rgb{0, 255, 255}));
    MoveTo({5, 5});
    EXPECT_EQ(testing::CanvasPixels(platform->WindowCanvas()), before);
    Press(Key::Tab);
    Press(Key::Tab);
    MoveTo({5, 5});
    EXPECT_EQ(testing::CanvasPixels(platform->WindowCanvas()), before);
}

// Tab leads off the Level board to Check and lights it; an arrow gives the keys back to the board:
// Check goes dark and Enter plays the cursor's piece.
TEST_F(KeyFocusLookTest, AnArrowAfterTabGivesTheLevelBoardItsKeysBack) {
    StartToMenu();
    Click(testing::kLevelModeButton);
    Press(Key::Tab);
    EXPECT_TRUE(app->views.checkButtonLit);
    Press(Key::Right);
    EXPECT_FALSE(app->views.checkButtonLit);
    EXPECT_FALSE(app->views.focus.shown);
    Press(Key::Enter);
    EXPECT_EQ(app->screen, ScreenState::LevelGame);
    Board unselected = app->level.game.board;
    ClearSelection(unselected);
    EXPECT_NE(app->level.game.board, unselected) << "Enter selected the cursor's group";
}

// A frame touches nothing drawn: on the screen without it, its ring and one pixel more round it are
// black (what the frame goes round may reach its edge).
TEST_F(KeyFocusLookTest, FramesTouchNothingDrawn) {
    for (const Reach reach : {AtOptions, AtPlayerTypes, AtEmailSetup}) {
        TearDown();
        SetUp();
        StartToMenu();
        reach(*this);
        MoveTo({5, 5});
        const Canvas& canvas = platform->WindowCanvas();
        const FocusStops stops = CurrentScreen(*app).focus(*app);
        for (std::size_t i = 0; i < stops.size(); ++i) {
            if (stops[i].look != FocusLook::Framed) continue;
            const Rect inside = FramedArea(stops[i]);
            const Rect ring = FocusFrameArea(inside);
            int touched = 0;
            for (int y = ring.top - 1; y <= ring.bottom; ++y)
                for (int x = ring.left - 1; x <= ring.right; ++x)
                    if (!inside.Contains({x, y}) && !(canvas.LogicalPixel(x, y) == Rgb{0, 0, 0})) ++touched;
            EXPECT_EQ(touched, 0) << "screen " << static_cast<int>(app->screen) << ", stop " << i;
        }
    }
}

// While an address row is typed, Space is a typed character and Enter commits the row; Tab still
// moves on.
TEST_F(KeyFocusLookTest, TypingKeepsSpaceAndEnter) {
    StartToMenu();
    Click(CentreOf(MainMenuButtonArt[5]));
    Click(CentreOf(AddressLabelArea(1)));
    ASSERT_TRUE(app->text.active);
    Press(Key::Tab);
    EXPECT_TRUE(app->views.focus.shown);
    TypeText("a@b.c");
    Press(Key::Enter);
    EXPECT_FALSE(app->text.active);
    EXPECT_EQ(app->email.setup.rows[0], "a@b.c");
    EXPECT_EQ(app->screen, ScreenState::EmailSetup);
}

}  // namespace
}  // namespace kobble

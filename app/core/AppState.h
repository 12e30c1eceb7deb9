// SPDX-License-Identifier: GPL-3.0-or-later
// The game's state by lifetime: the settings the file keeps, a session per mode, each screen's small
// view (hover and blink), the text entry, and what the next drawing still owes.
#pragma once

#include <memory>
#include <string>

#include "platform/Canvas.h"
#include "rules/AttractItem.h"
#include "rules/Game.h"
#include "rules/Seats.h"
#include "rules/TakeBacks.h"
#include "ui/GameScreens.h"
#include "ui/Layout.h"
#include "ui/MainMenu.h"
#include "ui/OptionsScreen.h"
#include "ui/PlayerTypes.h"
#include "ui/TopScores.h"

namespace kobble {

// ---- the settings file's (the whole run, saved at the options screen's buttons and a Versus start)

enum class CreditsAnimation { Still, Animating };

// The player's options.
struct Options {
    bool soundOn = true;
    CreditsAnimation creditsAnimation = CreditsAnimation::Animating;
    bool demoModeEnabled = true;
    bool fastAnimation = false;
};

struct GameSettings {
    Options options;
    // The Versus set-up the player-types screen edits: each seat's type, and how many play.
    Seats versusSeats = DefaultSeats();
};

// ---- a session per mode: its game and what belongs to that game alone

// A game shown on its screen, and the deal's intro its next board drawing still owes.
struct GameSession {
    Game game;
    bool fillIntroPending = false;  // the next board drawing grows one diagonal in
};

struct LevelSession : GameSession {
    bool summaryFromGame = false;  // the Level Summary was opened with the Check button
};

struct PracticeSession : GameSession {
    TakeBacks takeBacks;  // the moves played since the deal, to take back and play again
};

struct VersusSession : GameSession {};

// The attract mode: the item that ran last (None before the first; it survives games in
// between), the running demo's step (0 when none runs), the Escape line's blink counter, and the
// throwaway game a demo plays on.
struct AttractMode {
    AttractItem item = AttractItem::None;
    int demoTick = 0;
    int hintBlink = 0;
    GameSession demo;
};

// The keyboard's focus on a screen: the stop it is on (-1 before the first arrow or Tab), whether it
// shows, and the pixels under its frame while one is drawn.
struct KeyFocusView {
    int stop = -1;
    bool shown = false;
    std::shared_ptr<Canvas::Snapshot> beneath;
};

// ---- each screen's view: its hover memory (nothing lit once a screen is entered) and blink

struct ScreenViews {
    MainMenuButton mainMenuHover = NoMainMenuButton;
    bool checkButtonLit = false;  // Level Mode's Check button
    bool summaryHover = false;    // the Level Summary's "Return to Game"
    PlayerTypesButton playerTypesHover = PlayerTypesButton::None;
    OptionsScreenButton optionsHover = OptionsScreenButton::None;
    bool shortcutHover = false;  // "Return to the Options Screen"
    bool noticeHover = false;    // the split-screen notice's "Return to the Main Menu"
    // Top Scores: the lit button, the one mail a visit, and the form the first rows show.
    ScoresButton topScoresHover = ScoresButton::None;
    bool scoresSentThisVisit = false;
    BestEntryForm topScoresBlinkPhase = BestEntryForm::Rating;
    KeyFocusView focus;
};

// Play Another Game?? on the game screens: its lit button, and its title still to be drawn.
struct PromptView {
    PromptHover hover = PromptHover::None;
    bool titlePending = true;
};

// ---- the one text buffer

// What typed text is for.
// EmailAddress: a row of the e-mail set-up screen; EmailName: the name at a first opening.
enum class TextEntryPurpose { None, LevelScore, PracticeScore, EmailAddress, EmailName };

struct TextEntry {
    bool active = false;
    TextEntryPurpose purpose = TextEntryPurpose::None;
    std::string typed;
    int addressField = 0;  // the e-mail address row 1..4 being typed, 0 none
    // The finished game's figures an armed high-score entry will record.
    int armedScore = 0;
    int armedLevel = 0;
};

// ---- the whole run's

// What the next repaint still owes.
struct DrawPending {
    bool splash = true;           // the splash first (Ctrl+F arms it again)
    bool menuNotYetShown = true;  // the first repaint shows the main menu
    bool boardRefill = true;      // the next Versus or Practice repaint deals a board
};

// Play aids beyond the original: the keyboard's cell cursor (drawn once a play key has been used).
struct PlayAids {
    Cell boardCursor = kBottomLeft;
    bool boardCursorShown = false;
    bool spaceKeyPlayed = false;  // the space character of a Space key that played is not typed
};

}  // namespace kobble

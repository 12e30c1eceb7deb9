// The one text buffer's character handler and Enter.
#include "app/TextEntry.h"

#include "app/App.h"
#include "app/EmailSetupScreen.h"
#include "app/EmailTurn.h"
#include "app/HighScoreEntry.h"
#include "platform/Latin1.h"

namespace kobble {
namespace {

constexpr unsigned char kBackspace = 8;
// The scores file ends its names with byte 255: a name holding it would cut every later load.
constexpr unsigned char kNameEndMark = 255;

bool FitsScoresFile(unsigned char c) { return IsPrintableLatin1(c) && c != kNameEndMark; }

}  // namespace

// The limit holds back additions only, so Backspace still works on a full text. With limit 3,
// "abc" refuses "d" and returns false, while Backspace makes it "ab" and returns true. Backspace
// on an empty text returns false.
bool EditTypedText(std::string& text, unsigned char c, std::size_t limit) {
    if (c == kBackspace) {
        if (text.empty()) return false;
        text.pop_back();
        return true;
    }
    if (!IsPrintableLatin1(c) || text.size() >= limit) return false;
    text.push_back(static_cast<char>(c));
    return true;
}

// The two e-mail purposes hand the byte to their own handlers. Only high-score names are edited
// and drawn here, under the stricter FitsScoresFile test.
void HandleChar(App& app, unsigned char c) {
    if (!app.flags.textEntryActive) return;
    if (app.flags.textEntryPurpose == TextEntryPurpose::EmailAddress) {
        TypeAddressChar(app, c);
        return;
    }
    if (app.flags.textEntryPurpose == TextEntryPurpose::EmailName) {
        TypeEmailNameChar(app, c);
        return;
    }
    if (!IsHighScorePurpose(app.flags.textEntryPurpose)) return;
    std::string& text = app.flags.typedText;
    Canvas& canvas = app.platform.Screen();
    if (c == kBackspace) {
        if (text.empty()) return;
        // Erasing comes before pop_back because it needs the text as it was drawn, last character
        // included.
        EraseTypedText(canvas, text);
        text.pop_back();
    } else {
        // A refused byte returns before the drawing below, so the echoed text stays untouched.
        if (!FitsScoresFile(c) || text.size() >= kHighScoreNameLength) return;
        text.push_back(static_cast<char>(c));
    }
    DrawTypedText(canvas, text);
}

void HandleEnter(App& app) {
    if (!app.flags.textEntryActive) return;
    // Both high-score purposes share one commit. An active entry with purpose None does nothing.
    switch (app.flags.textEntryPurpose) {
        case TextEntryPurpose::LevelScore:
        case TextEntryPurpose::PracticeScore: CommitHighScore(app); break;
        case TextEntryPurpose::EmailAddress: CommitAddressRow(app); break;
        case TextEntryPurpose::EmailName: CommitEmailName(app); break;
        case TextEntryPurpose::None: break;
    }
}

}  // namespace kobble

// SPDX-License-Identifier: GPL-3.0-or-later
// The text buffer's routing to its field, and the edit the e-mail fields share.
#include "app/core/TextEntry.h"

#include "app/core/ScreenTable.h"
#include "platform/Latin1.h"

namespace kobble {
namespace {

constexpr unsigned char kBackspace = 8;

// The entry of the field being typed in, when one is armed.
const ScreenEntry* ArmedField(const App& app) {
    if (!app.text.active) return nullptr;
    const auto field = FieldScreen(app.text.purpose);
    return field ? &ScreenAt(app, *field) : nullptr;
}

}  // namespace

std::optional<ScreenState> FieldScreen(TextEntryPurpose purpose) {
    switch (purpose) {
        case TextEntryPurpose::LevelScore:
        case TextEntryPurpose::PracticeScore: return ScreenState::HighScoreNameEntry;
        case TextEntryPurpose::EmailAddress: return ScreenState::EmailSetup;
        case TextEntryPurpose::EmailName: return ScreenState::EmailNameEntry;
        case TextEntryPurpose::None: return std::nullopt;
    }
    return std::nullopt;
}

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

void HandleChar(App& app, unsigned char c) {
    const ScreenEntry* field = ArmedField(app);
    if (field != nullptr && field->typeChar != nullptr) field->typeChar(app, c);
}

void HandleEnter(App& app) {
    const ScreenEntry* field = ArmedField(app);
    if (field != nullptr && field->commitText != nullptr) field->commitText(app);
}

bool TypingInField(const App& app) {
    const auto field = FieldScreen(app.text.purpose);
    if (!app.text.active || field != app.screen) return false;
    // An address is typed only once its row is chosen.
    const int row = app.text.addressField;
    return app.text.purpose != TextEntryPurpose::EmailAddress || (row >= 1 && row <= 4);
}

}  // namespace kobble

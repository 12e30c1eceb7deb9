// SPDX-License-Identifier: GPL-3.0-or-later
// Copy, paste and cut in the text fields.
#include "app/core/TextFieldKeys.h"

#include "app/core/App.h"
#include "app/core/TextEntry.h"

namespace kobble {
namespace {

constexpr unsigned char kBackspace = 8;

// Pasting is typing: what a key could not type is left out, and Backspace or a line end in the
// clipboard must not edit or commit the field.
std::string PastedCharacters(Platform& platform) {
    std::string typed;
    for (const char c : platform.ClipboardText()) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 32 && !(byte >= 127 && byte < 160)) typed.push_back(c);
    }
    return typed;
}

// An empty field leaves the clipboard as it was.
void CopyText(Platform& platform, const std::string& text) {
    if (!text.empty()) platform.SetClipboardText(text);
}

// The field's own typing takes each character, so its rules, limit and drawing hold; a cut erases
// as Backspace does.
void EditField(App& app, ClipboardKey key) {
    if (key == ClipboardKey::Copy || key == ClipboardKey::Cut) CopyText(app.platform, app.text.typed);
    if (key == ClipboardKey::Cut) {
        for (std::size_t n = app.text.typed.size(); n > 0; --n) HandleChar(app, kBackspace);
    }
    if (key == ClipboardKey::Paste) {
        for (const char c : PastedCharacters(app.platform)) HandleChar(app, static_cast<unsigned char>(c));
    }
}

}  // namespace

ClipboardKey ClipboardKeyOf(const KeyPress& key) {
    if (key.key != Key::Letter || !key.ctrl || key.alt || key.shift) return ClipboardKey::None;
    switch (key.letter) {
        case 'C': return ClipboardKey::Copy;
        case 'V': return ClipboardKey::Paste;
        case 'X': return ClipboardKey::Cut;
        default: return ClipboardKey::None;
    }
}

bool HandleClipboardKey(App& app, const KeyPress& key) {
    const ClipboardKey action = ClipboardKeyOf(key);
    if (action == ClipboardKey::None || !TypingInField(app)) return false;
    EditField(app, action);
    return true;
}

bool EditWithClipboard(Platform& platform, ClipboardKey key, std::string& text, std::size_t limit) {
    if (key == ClipboardKey::Copy || key == ClipboardKey::Cut) CopyText(platform, text);
    if (key == ClipboardKey::Cut) {
        const bool changed = !text.empty();
        text.clear();
        return changed;
    }
    bool changed = false;
    if (key == ClipboardKey::Paste) {
        for (const char c : PastedCharacters(platform))
            changed = EditTypedText(text, static_cast<unsigned char>(c), limit) || changed;
    }
    return changed;
}

}  // namespace kobble

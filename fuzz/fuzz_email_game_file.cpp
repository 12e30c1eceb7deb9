// Fuzzes the e-mail game reader: an input starting with 'R' is a decoded record (so the field checks
// are reached without a valid checksum), any other input is a whole file. An accepted game must
// write and read back unchanged, and come back unchanged through the game the e-mail flow plays on;
// the whole-game check a received file passes before it is opened replays its history unharmed.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "email/EmailChallenge.h"
#include "email/EmailGameFile.h"
#include "email/ReceivedGame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const kobble::OrRefusal<kobble::EmailGame> parsed =
        !input.empty() && input.front() == 'R'
            ? kobble::ParseEmailGameRecord(std::vector<std::uint8_t>(data + 1, data + size))
            : kobble::DecodeEmailGameFile(input);
    if (!parsed.ok()) return 0;
    const kobble::EmailGame& game = parsed.value();
    const kobble::OrRefusal<kobble::EmailGame> again = kobble::ParseEmailGameRecord(kobble::EmailGameRecord(game));
    if (!again.ok() || !(again.value() == game)) __builtin_trap();
    if (!(kobble::ToEmailRecord(kobble::FromEmailRecord(game)) == game)) __builtin_trap();
    const kobble::OrRefusal<kobble::EmailGame> checked = kobble::CheckReceivedGame(game);
    if (checked.ok() && !(checked.value() == game)) __builtin_trap();
    return 0;
}

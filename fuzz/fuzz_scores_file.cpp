// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the scores loader: an input starting with 'T' is a decoded scores text (so the line reader
// is reached without a valid checksum), any other input is a whole file. Loaded tables must survive
// a save and a reload unchanged.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "scores/ScoresFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    kobble::ScoreTables tables;
    if (!input.empty() && input.front() == 'T') {
        input.remove_prefix(1);
        kobble::ApplyScoresLines(kobble::ScoresTextLines(input), tables);
    } else {
        const auto decoded = kobble::DecodeScoresFile(input);
        if (!decoded.ok()) return 0;
        for (std::size_t place = 0; place < kobble::kScorePlaces; ++place) {
            decoded.value().Entry(kobble::ScoreBlock::PracticeTimed, place);
        }
        tables = decoded.value().tables;
    }
    const auto reread = kobble::DecodeScoresFile(kobble::EncodeScoresFile(tables));
    if (!reread.ok() || !(reread.value().tables == tables)) __builtin_trap();
    return 0;
}

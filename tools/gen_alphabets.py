#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes scores/CodecAlphabets.h: the 133 fixed orders of the 64 code characters.

Run once by hand (python3 tools/gen_alphabets.py > scores/CodecAlphabets.h); the output is kept
in source and never regenerated at build time, because every copy of the game must share the table.
Each row is a Fisher-Yates shuffle of "A-Z a-z 0-9 ( )" driven by SplitMix64 seeded with 0x4B6F62626C65
("Kobble"), the generator continuing from row to row.
"""

BASE = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789()"
ROWS = 133
MASK = (1 << 64) - 1


def splitmix64(state):
    state = (state + 0x9E3779B97F4A7C15) & MASK
    z = state
    z = ((z ^ (z >> 30)) * 0xBF58476D1CE4E5B9) & MASK
    z = ((z ^ (z >> 27)) * 0x94D049BB133111EB) & MASK
    return state, z ^ (z >> 31)


def rows():
    state = 0x4B6F62626C65
    for _ in range(ROWS):
        chars = list(BASE)
        for i in range(len(chars) - 1, 0, -1):
            state, r = splitmix64(state)
            j = r % (i + 1)
            chars[i], chars[j] = chars[j], chars[i]
        yield "".join(chars)


def main():
    print("// The 133 code alphabets of the block encoder: fixed orders of the same 64 characters.")
    print("// Generated once by tools/gen_alphabets.py (SplitMix64 seeded with 0x4B6F62626C65 driving a")
    print("// Fisher-Yates shuffle per row); files are readable only with this exact table, so never edit it.")
    print("#pragma once")
    print()
    print("#include <array>")
    print("#include <cstddef>")
    print("#include <string_view>")
    print()
    print("namespace kobble {")
    print()
    print(f"inline constexpr std::size_t kCodecAlphabetCount = {ROWS};")
    print(f"inline constexpr std::size_t kCodecAlphabetSize = {len(BASE)};")
    print()
    print("// Row r's character at position v stands for the 6-bit value v.")
    print("inline constexpr std::array<std::string_view, kCodecAlphabetCount> kCodecAlphabets = {")
    for row in rows():
        print(f'    "{row}",')
    print("};")
    print()
    print("}  // namespace kobble")


if __name__ == "__main__":
    main()

// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the block decoder with arbitrary text: it must never crash, and what decodes must encode back.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "scores/FileCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto block = kobble::decodeBlock(text);
    if (!block.ok()) return 0;
    if (block.value().size() > kobble::kMaxDecodedBlock) __builtin_trap();
    const auto again = kobble::decodeBlock(kobble::encodeBlock(block.value()));
    if (!again.ok() || again.value() != block.value()) __builtin_trap();
    return 0;
}

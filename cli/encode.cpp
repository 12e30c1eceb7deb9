// SPDX-License-Identifier: GPL-3.0-or-later
// kobble-tool encode / decode: the block encoder between standard input and standard output.
#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>

#include "cli/ToolCommands.h"
#include "scores/FileCodec.h"

namespace kobble::cli {
namespace {

// Carries bytes from standard input to standard output through the block encoder, with RunEncode
// and RunDecode as the two directions. Both refuse arguments, read the whole input through
// ReadStdin before working on it, and write with an explicit length so that zero bytes survive.
std::string ReadStdin() {
    std::cin >> std::noskipws;
    return std::string(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
}

}  // namespace

int RunEncode(const std::vector<std::string>& args) {
    if (!args.empty()) {
        std::fprintf(stderr, "kobble-tool encode: takes no arguments (bytes on standard input)\n");
        return 2;
    }
    const std::string in = ReadStdin();
    // The limit is the decoder's: exactly kMaxDecodedBlock bytes still pass, and one byte more is
    // refused before anything is written.
    if (in.size() > kMaxDecodedBlock) {
        std::fprintf(stderr, "kobble-tool encode: more than %u bytes could not be decoded again\n", kMaxDecodedBlock);
        return 2;
    }
    const std::string text = encodeBlock(reinterpret_cast<const std::uint8_t*>(in.data()), in.size());
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
}

int RunDecode(const std::vector<std::string>& args) {
    if (!args.empty()) {
        std::fprintf(stderr, "kobble-tool decode: takes no arguments (code text on standard input)\n");
        return 2;
    }
    const auto block = decodeBlock(ReadStdin());
    // A text that does not decode ends here with status 2, so no partial block is written.
    if (!block.ok()) {
        std::fprintf(stderr, "kobble-tool decode: %s\n", block.reason().detail.c_str());
        return 2;
    }
    std::fwrite(block.value().data(), 1, block.value().size(), stdout);
    return 0;
}

}  // namespace kobble::cli

#include "repeated_output.h"

#include <algorithm>
#include <string>

namespace {

constexpr std::size_t BLOCK_BYTES = 16384;
constexpr std::int64_t SHORT_RUN_BYTES = 512;

} // namespace

void write_repeated(std::ostream& out, std::string_view piece, std::int64_t count) {
    if (count <= 0 || piece.empty()) {
        return;
    }
    // Short runs, the most common, are laid out on the stack and written once.
    char short_run[SHORT_RUN_BYTES];
    if (count * static_cast<std::int64_t>(piece.size()) <= SHORT_RUN_BYTES) {
        char* end = short_run;
        for (std::int64_t i = 0; i < count; ++i) {
            end = std::copy(piece.begin(), piece.end(), end);
        }
        out.write(short_run, end - short_run);
        return;
    }
    const auto pieces_per_block =
        static_cast<std::int64_t>(std::max<std::size_t>(1, BLOCK_BYTES / piece.size()));
    const std::int64_t block_pieces = std::min(count, pieces_per_block);
    std::string block;
    block.reserve(static_cast<std::size_t>(block_pieces) * piece.size());
    for (std::int64_t i = 0; i < block_pieces; ++i) {
        block.append(piece);
    }
    std::int64_t left = count;
    while (left >= block_pieces) {
        out.write(block.data(), static_cast<std::streamsize>(block.size()));
        left -= block_pieces;
    }
    out.write(block.data(), static_cast<std::streamsize>(left * piece.size()));
}

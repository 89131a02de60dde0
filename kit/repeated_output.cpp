#include "repeated_output.h"

#include <algorithm>
#include <string>

namespace {

constexpr std::size_t BLOCK_BYTES = 16384;

} // namespace

void write_repeated(std::ostream& out, std::string_view piece, std::int64_t count) {
    if (count <= 0 || piece.empty()) {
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

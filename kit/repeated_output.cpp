#include "repeated_output.h"

#include <algorithm>
#include <string>

namespace {

constexpr std::size_t BLOCK_BYTES = 16384;
constexpr std::int64_t SHORT_RUN_BYTES = 512;

// The last block prepared, kept for the next run of the same piece: a drawing
// writes the same few pieces over and over.
struct PreparedBlock {
    std::string piece;
    std::string block;
    std::int64_t pieces = 0;
};

const PreparedBlock& block_of(std::string_view piece) {
    thread_local PreparedBlock prepared;
    if (prepared.piece != piece) {
        prepared.piece.assign(piece);
        prepared.pieces = static_cast<std::int64_t>(BLOCK_BYTES / piece.size());
        prepared.block.clear();
        prepared.block.reserve(static_cast<std::size_t>(prepared.pieces) * piece.size());
        for (std::int64_t i = 0; i < prepared.pieces; ++i) {
            prepared.block.append(piece);
        }
    }
    return prepared;
}

void write_bytes(std::ostream& out, const char* data, std::int64_t size) {
    out.write(data, static_cast<std::streamsize>(size));
}

} // namespace

void write_repeated(std::ostream& out, std::string_view piece, std::int64_t count) {
    if (count <= 0 || piece.empty()) {
        return;
    }
    const auto piece_size = static_cast<std::int64_t>(piece.size());
    // Short runs, the most common, are laid out on the stack and written once.
    if (count * piece_size <= SHORT_RUN_BYTES) {
        char short_run[SHORT_RUN_BYTES];
        char* end = short_run;
        for (std::int64_t i = 0; i < count; ++i) {
            end = std::copy(piece.begin(), piece.end(), end);
        }
        write_bytes(out, short_run, end - short_run);
        return;
    }
    // A piece as large as a block is a block of its own.
    if (piece.size() * 2 > BLOCK_BYTES) {
        for (std::int64_t i = 0; i < count; ++i) {
            write_bytes(out, piece.data(), piece_size);
        }
        return;
    }
    const PreparedBlock& prepared = block_of(piece);
    std::int64_t left = count;
    while (left >= prepared.pieces) {
        write_bytes(out, prepared.block.data(), prepared.pieces * piece_size);
        left -= prepared.pieces;
    }
    write_bytes(out, prepared.block.data(), left * piece_size);
}

#include "repeated_output.h"

#include <string>

namespace {

constexpr std::size_t BLOCK_BYTES = 16384;
constexpr int CACHED_BLOCKS = 4;

// A block of one piece repeated, kept for the next runs of the same piece: a
// drawing writes the same few pieces over and over, in turn.
struct PreparedBlock {
    std::string piece;
    std::string block;
    std::int64_t pieces = 0;
};

struct BlockCache {
    PreparedBlock blocks[CACHED_BLOCKS];
    int next_to_replace = 0;
};

const PreparedBlock& block_of(std::string_view piece) {
    thread_local BlockCache cache;
    for (const PreparedBlock& prepared : cache.blocks) {
        if (prepared.pieces > 0 && prepared.piece == piece) {
            return prepared;
        }
    }
    PreparedBlock& prepared = cache.blocks[cache.next_to_replace];
    cache.next_to_replace = (cache.next_to_replace + 1) % CACHED_BLOCKS;
    prepared.piece.assign(piece);
    prepared.pieces = static_cast<std::int64_t>(BLOCK_BYTES / piece.size());
    prepared.block.clear();
    prepared.block.reserve(static_cast<std::size_t>(prepared.pieces) * piece.size());
    for (std::int64_t i = 0; i < prepared.pieces; ++i) {
        prepared.block.append(piece);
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
    // A piece of half a block or more is a block of its own.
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

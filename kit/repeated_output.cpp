/*
 * Writes a piece count times from CACHED_BLOCKS cached blocks, each holding the piece repeated to
 * fill up to BLOCK_BYTES. Slots are reused round robin once none matches the piece.
 */
#include "kit/repeated_output.h"

namespace kit {

namespace {

constexpr std::size_t BLOCK_BYTES = 16384;

} // namespace

const RepeatedWriter::PreparedBlock& RepeatedWriter::block_of(std::string_view piece) {
    for (const PreparedBlock& prepared : blocks_) {
        // pieces > 0 marks a filled slot, so an unused slot never matches.
        if (prepared.pieces > 0 && prepared.piece == piece) {
            return prepared;
        }
    }
    PreparedBlock& prepared = blocks_[next_to_replace_];
    next_to_replace_ = (next_to_replace_ + 1) % CACHED_BLOCKS;
    prepared.piece.assign(piece);
    // A 4-byte piece gives 4096 pieces in 16384 bytes, and a 5-byte piece 3276 pieces in 16380
    // bytes; the division floors.
    prepared.pieces = static_cast<std::int64_t>(BLOCK_BYTES / piece.size());
    prepared.block.clear();
    prepared.block.reserve(static_cast<std::size_t>(prepared.pieces) * piece.size());
    for (std::int64_t i = 0; i < prepared.pieces; ++i) {
        prepared.block.append(piece);
    }
    return prepared;
}

void RepeatedWriter::write_repeated(std::string_view piece, std::int64_t count) {
    if (count <= 0 || piece.empty()) {
        return;
    }
    const auto piece_size = static_cast<std::streamsize>(piece.size());
    // A piece of half a block or more is a block of its own.
    if (piece.size() * 2 > BLOCK_BYTES) {
        for (std::int64_t i = 0; i < count; ++i) {
            out_.write(piece.data(), piece_size);
        }
        return;
    }
    const PreparedBlock& prepared = block_of(piece);
    std::int64_t left = count;
    // For example, a count of 10000 of a 4-byte piece makes two full blocks (8192 pieces), then
    // 1808 pieces from the start of the block.
    while (left >= prepared.pieces) {
        out_.write(prepared.block.data(),
                   static_cast<std::streamsize>(prepared.pieces) * piece_size);
        left -= prepared.pieces;
    }
    out_.write(prepared.block.data(), static_cast<std::streamsize>(left) * piece_size);
}

} // namespace kit

#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

namespace kit {

// Writes runs of one piece to its stream in large blocks cut from a prepared
// run, so that a huge count costs its output bytes and a small, fixed amount
// of memory. It keeps the blocks of the last few pieces for the next runs: a
// drawing writes the same few pieces over and over, in turn.
class RepeatedWriter {
  public:
    explicit RepeatedWriter(std::ostream& out) : out_(out) {}

    // Writes piece count times; nothing when count is 0 or less.
    void write_repeated(std::string_view piece, std::int64_t count);

    std::ostream& out() { return out_; }

  private:
    struct PreparedBlock {
        std::string piece;
        std::string block;
        std::int64_t pieces = 0;
    };
    static constexpr int CACHED_BLOCKS = 4;

    const PreparedBlock& block_of(std::string_view piece);

    std::ostream& out_;
    PreparedBlock blocks_[CACHED_BLOCKS];
    int next_to_replace_ = 0;
};

} // namespace kit

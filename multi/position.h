#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace multi {

// A size of 32 bits has at most 31 binary digits.
constexpr std::int32_t MAX_BITS = 31;

// The binary digits of a size, 0 or 1 each, the least significant first.
using Digits = std::array<std::int32_t, MAX_BITS>;

Digits digits_of(std::int32_t size);

// A move: amount matches from one pile; piles are numbered from 0.
struct Move {
    std::int32_t pile;
    std::int32_t amount;
};

// The piles during a game, with the binary digits of every size: the bit
// table, one row per pile, kept in step with the sizes.
class Position {
  public:
    explicit Position(const std::vector<std::int32_t>& sizes);

    const std::vector<std::int32_t>& piles() const { return piles_; }
    const std::vector<Digits>& bit_table() const { return bit_table_; }
    std::int32_t pile_count() const { return static_cast<std::int32_t>(piles_.size()); }

    bool all_piles_empty() const;

    // The position once the move is made; its pile holds at least the amount.
    Position after_move(Move move) const;

  private:
    std::vector<std::int32_t> piles_;
    std::vector<Digits> bit_table_;
};

} // namespace multi

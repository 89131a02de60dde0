/*
 * Keeps the pile sizes and their binary digits together. Every row is rebuilt with digits_of
 * whenever its size changes, so the two stay in step.
 */
#include "multi/position.h"

#include <algorithm>

namespace multi {

Digits digits_of(std::int32_t size) {
    Digits digits{};
    for (std::int32_t column = 0; column < MAX_BITS; ++column) {
        // For example, 6 gives 0, 1, 1, then 0 in every higher column.
        digits[column] = (size >> column) & 1;
    }
    return digits;
}

Position::Position(const std::vector<std::int32_t>& sizes) : piles_(sizes) {
    bit_table_.reserve(piles_.size());
    for (const std::int32_t size : piles_) {
        bit_table_.push_back(digits_of(size));
    }
}

bool Position::all_piles_empty() const {
    return std::all_of(piles_.begin(), piles_.end(), [](std::int32_t size) { return size == 0; });
}

Position Position::after_move(Move move) const {
    Position after = *this;
    after.piles_[move.pile] -= move.amount;
    // Only the moved pile's row is rebuilt; the copied rows are still correct.
    after.bit_table_[move.pile] = digits_of(after.piles_[move.pile]);
    return after;
}

} // namespace multi

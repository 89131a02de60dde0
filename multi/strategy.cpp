/*
 * Chooses the machine's move from a position. choose_machine_move first counts the piles holding
 * one match and those holding more. With at most one larger pile, it plays the endgame by parity.
 * Otherwise it uses the nim-sum of the bit table: it moves to a nim-sum of 0 when it can, and
 * makes a random move when it cannot. Piles are always chosen through pick_random_pile, so the
 * random draws happen in the same order on every run.
 */
#include "multi/strategy.h"

namespace multi {

namespace {

// The piles above one match and those of exactly one, with the last of each.
struct PileCounts {
    std::int32_t big_pile_count = 0;
    // The index of the last pile seen with more than one match; it has meaning only when
    // big_pile_count is at least 1.
    std::int32_t big_pile = 0;
    std::int32_t single_pile_count = 0;
    std::int32_t single_pile = 0;
};

PileCounts count_piles(const Position& position) {
    PileCounts counts;
    for (std::int32_t pile = 0; pile < position.pile_count(); ++pile) {
        const std::int32_t size = position.piles()[pile];
        if (size > 1) {
            ++counts.big_pile_count;
            counts.big_pile = pile;
        }
        if (size == 1) {
            ++counts.single_pile_count;
            counts.single_pile = pile;
        }
    }
    return counts;
}

MachineMove endgame_move(const Position& position, const PileCounts& counts,
                         kit::LastMatchRule rule) {
    // Example, piles [1, 1, 5] under the winning rule: two singles, so odd_singles is false and
    // leave_one is false. All 5 are taken, the player takes one single and the machine takes the
    // last. Under the losing rule, leave_one becomes true, 4 are taken, and three singles leave
    // the last match to the player.
    const bool odd_singles = counts.single_pile_count % 2 == 1;
    const bool one_big_pile = counts.big_pile_count == 1;
    const EndgameForecast forecast{rule, one_big_pile, odd_singles};
    if (one_big_pile) {
        // Leave one match where that leaves the player an even number of
        // single piles to face under the winning rule, odd under the losing one.
        const bool last_match_wins = rule == kit::LastMatchRule::FINAL_MOVE_WINS;
        const bool leave_one = last_match_wins == odd_singles;
        const std::int32_t size = position.piles()[counts.big_pile];
        return {{counts.big_pile, leave_one ? size - 1 : size}, forecast};
    }
    // With no larger pile, this takes the last single pile seen; the game must not be over, or
    // index 0 is used.
    return {{counts.single_pile, 1}, forecast};
}

// Every digit of the picked pile flipped where the nim-sum has a 1.
Move winning_move(const Position& position, const NimSum& nim_sum,
                  kit::RandomEngine& random_engine) {
    std::vector<std::int32_t> candidates;
    for (std::int32_t pile = 0; pile < position.pile_count(); ++pile) {
        // A pile exists here whenever the nim-sum is not 0, because its highest column has odd
        // parity.
        if (position.bit_table()[pile][nim_sum.highest_one] == 1) {
            candidates.push_back(pile);
        }
    }
    const std::int32_t pile = pick_random_pile(candidates, random_engine);
    const Digits& digits = position.bit_table()[pile];
    std::int32_t size_after = 0;
    for (std::int32_t column = 0; column < MAX_BITS; ++column) {
        // Example, piles 3, 4, 5 (011, 100, 101) give the nim-sum 010. Only pile 3 has a 1 there,
        // so it becomes 011 ^ 010 = 001, and 2 matches are taken. The new size is always smaller,
        // since the highest 1 turns to 0.
        size_after |= (digits[column] ^ nim_sum.digits[column]) << column;
    }
    return {pile, position.piles()[pile] - size_after};
}

Move random_move(const Position& position, kit::RandomEngine& random_engine) {
    std::vector<std::int32_t> candidates;
    for (std::int32_t pile = 0; pile < position.pile_count(); ++pile) {
        if (position.piles()[pile] != 0) {
            candidates.push_back(pile);
        }
    }
    const std::int32_t pile = pick_random_pile(candidates, random_engine);
    // Any amount from 1 to the whole pile; only non-empty piles are candidates.
    return {pile, kit::random_between(random_engine, 1, position.piles()[pile])};
}

} // namespace

MachineMove choose_machine_move(const Position& position, kit::LastMatchRule rule,
                                kit::RandomEngine& random_engine) {
    const PileCounts counts = count_piles(position);
    // This also covers a position with no pile above one match.
    if (counts.big_pile_count <= 1) {
        return endgame_move(position, counts, rule);
    }
    const NimSum nim_sum = nim_sum_of(position);
    if (nim_sum.highest_one < 0) {
        return {random_move(position, random_engine), {}};
    }
    return {winning_move(position, nim_sum, random_engine), {}};
}

NimSum nim_sum_of(const Position& position) {
    NimSum nim_sum{{}, -1};
    for (const Digits& digits : position.bit_table()) {
        for (std::int32_t column = 0; column < MAX_BITS; ++column) {
            // Each column ends as the parity of the 1s in it.
            nim_sum.digits[column] ^= digits[column];
        }
    }
    // Columns are scanned upwards, so the last 1 found is the highest.
    for (std::int32_t column = 0; column < MAX_BITS; ++column) {
        if (nim_sum.digits[column] == 1) {
            nim_sum.highest_one = column;
        }
    }
    return nim_sum;
}

std::int32_t pick_random_pile(const std::vector<std::int32_t>& candidates,
                              kit::RandomEngine& random_engine) {
    const auto count = static_cast<std::int32_t>(candidates.size());
    // The draw runs from 1 to count and is shifted to an index from 0; candidates must not be
    // empty.
    return candidates[kit::random_between(random_engine, 1, count) - 1];
}

} // namespace multi

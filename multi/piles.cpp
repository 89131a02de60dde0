/*
 * Sets up the piles of a game kept in member tables numbered from 1, either the classic four piles
 * or sizes asked from the player, and fills the bit table from them. Column 0 of each bit-table
 * row holds the pile's size, and columns 1 to bit_width hold its binary digits, the least
 * significant first. Each setup sets the sizes and bit_width before calling compute_pile_bits,
 * which reads both.
 */
#include "game.h"

namespace {

constexpr std::int32_t CLASSIC_PILES[] = {1, 3, 5, 7};
constexpr std::int32_t CLASSIC_PILE_COUNT = 4;
constexpr std::int32_t CLASSIC_MAX_INITIAL_SIZE = 7;
constexpr std::int32_t CLASSIC_BIT_WIDTH = 3;

} // namespace

std::int32_t MultiPileGame::setup_classic_piles() {
    // pile_index is a member, so these loops leave it at CLASSIC_PILE_COUNT + 1 for later code.
    for (pile_index = 1; pile_index <= CLASSIC_PILE_COUNT; ++pile_index) {
        piles[pile_index] = CLASSIC_PILES[pile_index - 1];
    }
    pile_count = CLASSIC_PILE_COUNT;
    max_initial_size = CLASSIC_MAX_INITIAL_SIZE;
    // Three digits are enough, since 7 is binary 111.
    bit_width = CLASSIC_BIT_WIDTH;
    for (pile_index = 1; pile_index <= CLASSIC_PILE_COUNT; ++pile_index) {
        bit_table[pile_index][0] = CLASSIC_PILES[pile_index - 1];
    }
    move_pile = 0;
    call_result = compute_pile_bits();
    return 0;
}

std::int32_t MultiPileGame::ask_custom_setup() {
    // The tables hold MAX_PILES piles: a larger count is refused like a bad
    // line, by asking again.
    std::int32_t answer = 0;
    do {
        answer = ask_number(texts.text_ask_pile_count, 1);
    } while (answer > MAX_PILES);
    pile_count = answer;

    max_initial_size = 0;
    for (pile_index = 1; pile_index <= pile_count; ++pile_index) {
        out << texts.text_pile_label << pile_index;
        piles[pile_index] = ask_number(texts.text_ask_pile_size, 1);
        bit_table[pile_index][0] = piles[pile_index];
        if (piles[pile_index] > max_initial_size) {
            max_initial_size = piles[pile_index];
        }
    }

    bit_width = 0;
    // Counts the halvings that bring the largest size to 0, which is its number of binary digits:
    // 7 → 3 → 1 → 0 gives 3, and 8 → 4 → 2 → 1 → 0 gives 4.
    for (work_value = max_initial_size; work_value != 0; work_value /= 2) {
        ++bit_width;
    }
    move_pile = 0;
    call_result = compute_pile_bits();
    return 0;
}

std::int32_t MultiPileGame::compute_pile_bits() {
    for (pile_index = 1; pile_index <= pile_count; ++pile_index) {
        work_value = piles[pile_index];
        for (column_index = 1; column_index <= bit_width; ++column_index) {
            // For example, 5 gives columns 1, 2 and 3 the values 1, 0 and 1.
            bit_table[pile_index][column_index] = (work_value % 2 != 0) ? 1 : 0;
            work_value /= 2;
        }
    }
    return 0;
}

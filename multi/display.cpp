#include "game.h"

#include "repeated_output.h"

namespace {

constexpr std::string_view MARK = "|   ";
constexpr std::string_view BLANK = " ";
constexpr std::string_view INDENT = "    ";
constexpr std::int64_t BLANKS_AFTER_SHORT_SIZE = 15;
constexpr std::int64_t BLANKS_AFTER_LONG_SIZE = 14;
constexpr std::int64_t GAP_BEFORE_DIGITS = 6;

void write_blanks(std::ostream& out, std::int64_t count) {
    write_repeated(out, BLANK, count);
}

void write_marks(std::ostream& out, std::int64_t count) {
    write_repeated(out, MARK, count);
}

} // namespace

std::int32_t MultiPileGame::display_position() {
    out << " \n \n";
    for (pile_index = 1; pile_index <= pile_count; ++pile_index) {
        write_pile_line(pile_index);
    }
    return 0;
}

// One pile: the size, its marks centred on the largest initial pile and, in
// the binary help, the blanks that complete the band and the binary digits.
// Runs of blanks that follow each other go out as one run; the counts are
// worked out in 64 bits because a pile may hold 2147483647 matches.
void MultiPileGame::write_pile_line(std::int32_t pile) {
    const std::int32_t shown = (pile == move_pile) ? piles[pile] - shown_removed : piles[pile];
    const std::int64_t initial = bit_table[pile][0];
    const std::int64_t centring = 2 * (static_cast<std::int64_t>(max_initial_size) - initial);

    out << INDENT << shown;
    write_blanks(out, (shown > 9 ? BLANKS_AFTER_LONG_SIZE : BLANKS_AFTER_SHORT_SIZE) + centring);
    write_marks(out, shown);
    if (display_mode == DISPLAY_BINARY_HELP) {
        write_blanks(out, 4 * (initial - shown) + centring + GAP_BEFORE_DIGITS);
        // Leading zeros show as blanks; from the highest 1 down every digit
        // stands behind one blank.
        char digits[2 * MAX_BITS];
        std::int32_t length = 0;
        column_index = bit_width;
        while (column_index > 0 && bit_table[pile][column_index] == 0) {
            digits[length++] = ' ';
            digits[length++] = ' ';
            --column_index;
        }
        for (; column_index > 0; --column_index) {
            digits[length++] = ' ';
            digits[length++] = (bit_table[pile][column_index] == 0) ? '0' : '1';
        }
        out.write(digits, length);
    }
    out << "\n \n";
}

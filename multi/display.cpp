#include "multi/display.h"

#include <charconv>
#include <cstdint>
#include <iterator>
#include <ostream>
#include <string_view>

namespace multi {

namespace {

constexpr std::string_view MARK = "|   ";
constexpr std::string_view BLANK = " ";
constexpr std::string_view INDENT = "    ";
constexpr std::string_view LINE_END = "\n \n";
constexpr std::int64_t BLANKS_AFTER_SHORT_SIZE = 15;
constexpr std::int64_t BLANKS_AFTER_LONG_SIZE = 14;
constexpr std::int64_t GAP_BEFORE_DIGITS = 6;

// What every line of one drawing shares. Counts are worked out in 64 bits
// because a pile may hold 2147483647 matches.
struct Layout {
    std::int64_t max_initial_size;
    std::int32_t bit_width;
    bool binary_help;
};

// The indent and the size as one write: a drawing is made of many short
// pieces, and every write to the stream has a cost of its own.
void write_size(std::ostream& out, std::int32_t size) {
    char text[INDENT.size() + 11]; // "-2147483648" at most
    INDENT.copy(text, INDENT.size());
    const auto end = std::to_chars(text + INDENT.size(), std::end(text), size).ptr;
    out.write(text, end - text);
}

// The end of a line as one write: in the binary help the digits first,
// leading zeros as blanks and from the highest 1 down every digit behind one
// blank.
void write_line_end(std::ostream& out, const Layout& layout, const Digits& digits) {
    char text[2 * MAX_BITS + LINE_END.size()];
    std::int32_t length = 0;
    if (layout.binary_help) {
        std::int32_t column = layout.bit_width - 1;
        for (; column >= 0 && digits[column] == 0; --column) {
            text[length++] = ' ';
            text[length++] = ' ';
        }
        for (; column >= 0; --column) {
            text[length++] = ' ';
            text[length++] = digits[column] == 0 ? '0' : '1';
        }
    }
    length += static_cast<std::int32_t>(LINE_END.copy(text + length, LINE_END.size()));
    out.write(text, length);
}

// One pile: the size, its marks and, in the binary help, the blanks that
// complete the band of the largest initial pile, then the digits. Runs of
// blanks that follow each other go out as one run.
void write_pile_line(kit::RepeatedWriter& writer, const Layout& layout, std::int32_t size,
                     std::int64_t initial_size, const Digits& digits) {
    const std::int64_t centring = 2 * (layout.max_initial_size - initial_size);
    write_size(writer.out(), size);
    writer.write_repeated(BLANK,
                          (size > 9 ? BLANKS_AFTER_LONG_SIZE : BLANKS_AFTER_SHORT_SIZE) + centring);
    writer.write_repeated(MARK, size);
    if (layout.binary_help) {
        writer.write_repeated(BLANK, 4 * (initial_size - size) + centring + GAP_BEFORE_DIGITS);
    }
    write_line_end(writer.out(), layout, digits);
}

} // namespace

void display_position(kit::RepeatedWriter& writer, const Configuration& configuration,
                      const Position& position) {
    const Layout layout = {max_initial_size(configuration), bit_width(configuration),
                           configuration.display_mode == kit::DisplayMode::WITH_HELP};
    writer.out() << " \n \n";
    for (std::int32_t pile = 0; pile < position.pile_count(); ++pile) {
        write_pile_line(writer, layout, position.piles()[pile], configuration.initial_piles[pile],
                        position.bit_table()[pile]);
    }
}

} // namespace multi

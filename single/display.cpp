#include "game.h"

#include "repeated_output.h"

#include <algorithm>
#include <string>

namespace {

constexpr std::string_view BAR = "|  ";
constexpr std::string_view GAP = "   ";
constexpr std::string_view CLOSING_BAR = "|     ";
constexpr std::string_view BARS_INDENT = "               ";
constexpr std::string_view HALF_ROW_GAP = "       ";
constexpr std::string_view ROW_BREAK = "\n \n               ";
constexpr std::int64_t BARS_PER_ROW = 20;
constexpr std::int64_t BARS_PER_HALF_ROW = 10;

// Groups are cut from one prepared unit while it stays this small; larger
// groups are written bar run by bar run.
constexpr std::int64_t LARGEST_GROUP_UNIT_BYTES = 4096;

std::string bars_then(std::int64_t bars, std::string_view closing) {
    std::string unit;
    unit.reserve(static_cast<std::size_t>(bars) * BAR.size() + closing.size());
    for (std::int64_t i = 0; i < bars; ++i) {
        unit.append(BAR);
    }
    unit.append(closing);
    return unit;
}

// Twenty bars in two halves, then the row break: the plain form's full row.
const std::string& full_plain_row() {
    static const std::string row =
        bars_then(BARS_PER_HALF_ROW, HALF_ROW_GAP) + bars_then(BARS_PER_HALF_ROW, ROW_BREAK);
    return row;
}

} // namespace

std::int32_t SinglePileGame::display_position() {
    if (display_mode == 2 && last_match_rule != 0) {
        out_ << " \n \n"
             << "    " << current_count
             << (current_count > 1 ? texts.text_count_label_plural
                                   : texts.text_count_label_singular);
        if (is_removing_game()) {
            out_ << "       ";
            draw_removing_help();
        }
        if (is_adding_game()) {
            out_ << "     ";
            draw_adding_help();
        }
    } else {
        draw_plain_form();
    }
    return 0;
}

void SinglePileGame::draw_plain_form() {
    out_ << " \n \n"
         << "    " << current_count
         << (current_count > 1 ? texts.text_count_label : texts.text_count_label_singular)
         << BARS_INDENT;
    if (current_count <= 0) {
        return;
    }
    write_repeated(out_, full_plain_row(), current_count / BARS_PER_ROW);
    const std::int64_t last_row = current_count % BARS_PER_ROW;
    if (last_row >= BARS_PER_HALF_ROW) {
        out_ << bars_then(BARS_PER_HALF_ROW, HALF_ROW_GAP);
        draw_bars(last_row - BARS_PER_HALF_ROW);
    } else {
        draw_bars(last_row);
    }
}

void SinglePileGame::draw_removing_help() {
    const std::int32_t group = max_per_move + 1;
    if (last_match_rule == 1) {
        const std::int32_t distance = current_count - end_count + 1;
        const std::int32_t groups = distance / group;
        const std::int32_t remainder = distance % group;
        out_ << group << " = " << max_per_move << texts.text_plus_one_and << current_count
             << " = ( " << end_count << " - 1 )   + " << groups << " X " << group << " + "
             << remainder << " \n \n                ";
        draw_bars(std::min(end_count - 1, current_count));
        out_ << GAP;
        draw_bar_groups(groups, group, GAP);
        draw_bars(remainder);
        out_ << GAP;
    } else {
        const std::int32_t distance = current_count - end_count;
        const std::int32_t groups = distance / group;
        const std::int32_t remainder = distance % group;
        out_ << group << " = " << max_per_move << texts.text_plus_one_and << current_count << " = "
             << end_count << " + " << groups << " X " << group << " + " << remainder
             << " \n \n                ";
        draw_bars(std::min(end_count, current_count));
        out_ << GAP;
        draw_bar_groups(groups, group, GAP);
        draw_bars(remainder);
    }
}

void SinglePileGame::draw_adding_help() {
    const std::int32_t group = max_per_move + 1;
    // Under rule 2 the target is the count just before the end.
    const std::int32_t target = last_match_rule == 1 ? end_count : end_count - 1;
    const std::int32_t distance = target - current_count;
    const std::int32_t groups = distance / group;
    const std::int32_t remainder = distance % group;
    out_ << group << " = " << max_per_move << texts.text_plus_one_and << end_count;
    if (last_match_rule == 1) {
        out_ << " - " << current_count << "   =  " << remainder << "  +  " << groups << " X "
             << group << " \n \n ";
    } else {
        out_ << "  -  " << current_count << "  =  " << remainder << "  +  " << groups << " X "
             << group << "  +  1  \n \n ";
    }
    out_ << texts.text_at_end_label;
    call_result = draw_bar_row(end_count, start_count, target, max_per_move);
    out_ << " \n \n " << texts.text_in_progress_label;
    call_result = draw_bar_row(current_count, start_count, target, max_per_move);
}

// Bar i of the row gets, in order: a bar when i <= s, a gap when i == s, a
// bar when s < i <= f, a gap when i == f, and beyond f a bar, the closing
// bar at every (d + 1)th. The runs between those points go out in blocks.
std::int32_t SinglePileGame::draw_bar_row(std::int32_t n, std::int32_t s, std::int32_t c,
                                          std::int32_t d) {
    const std::int64_t group = static_cast<std::int64_t>(d) + 1;
    const std::int64_t last_of_remainder = s + (static_cast<std::int64_t>(c) - s) % group;
    const std::int64_t bars = n;
    draw_bars(std::min<std::int64_t>(bars, s));
    if (s >= 1 && s <= bars) {
        out_ << GAP;
    }
    draw_bars(std::min(bars, last_of_remainder) - std::max<std::int64_t>(s, 0));
    if (last_of_remainder >= 1 && last_of_remainder <= bars) {
        out_ << GAP;
    }
    const std::int64_t beyond = bars - std::max<std::int64_t>(last_of_remainder, 0);
    if (beyond > 0) {
        draw_bar_groups(beyond / group, d, CLOSING_BAR);
        draw_bars(beyond % group);
    }
    return 0;
}

void SinglePileGame::draw_bars(std::int64_t count) {
    write_repeated(out_, BAR, count);
}

void SinglePileGame::draw_bar_groups(std::int64_t groups, std::int64_t group_size,
                                     std::string_view closing) {
    if (groups <= 0) {
        return;
    }
    if (group_size * static_cast<std::int64_t>(BAR.size()) <= LARGEST_GROUP_UNIT_BYTES) {
        write_repeated(out_, bars_then(group_size, closing), groups);
        return;
    }
    for (std::int64_t i = 0; i < groups; ++i) {
        draw_bars(group_size);
        out_ << closing;
    }
}

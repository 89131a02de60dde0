#include "single/display.h"

#include <algorithm>
#include <string>

namespace single {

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

void draw_bars(kit::RepeatedWriter& writer, std::int64_t count) {
    writer.write_repeated(BAR, count);
}

void draw_bar_groups(kit::RepeatedWriter& writer, std::int64_t groups, std::int64_t group_size,
                     std::string_view closing) {
    if (groups <= 0) {
        return;
    }
    if (group_size * static_cast<std::int64_t>(BAR.size()) <= LARGEST_GROUP_UNIT_BYTES) {
        writer.write_repeated(bars_then(group_size, closing), groups);
        return;
    }
    for (std::int64_t i = 0; i < groups; ++i) {
        draw_bars(writer, group_size);
        writer.out() << closing;
    }
}

// The two forms label counts above 1 with texts of their own.
void write_count(std::ostream& out, std::int32_t count, std::string_view label_above_one,
                 std::string_view label_singular) {
    out << " \n \n"
        << "    " << count << (count > 1 ? label_above_one : label_singular);
}

void draw_plain_form(kit::RepeatedWriter& writer, const SingleTexts& texts, std::int32_t count) {
    write_count(writer.out(), count, texts.text_count_label, texts.text_count_label_singular);
    writer.out() << BARS_INDENT;
    if (count <= 0) {
        return;
    }
    writer.write_repeated(full_plain_row(), count / BARS_PER_ROW);
    const std::int64_t last_row = count % BARS_PER_ROW;
    if (last_row >= BARS_PER_HALF_ROW) {
        writer.out() << bars_then(BARS_PER_HALF_ROW, HALF_ROW_GAP);
        draw_bars(writer, last_row - BARS_PER_HALF_ROW);
    } else {
        draw_bars(writer, last_row);
    }
}

// "g = k + 1 and ": both help forms begin with the size of a group.
void write_group_size(std::ostream& out, const SingleTexts& texts,
                      const Configuration& configuration) {
    out << configuration.max_per_move + 1 << " = " << configuration.max_per_move
        << texts.text_plus_one_and;
}

// The rest of a removing game's arithmetic line, then the bars in its groups:
// the first group up to the target, whole groups, and the remainder.
void draw_removing_help(kit::RepeatedWriter& writer, const Configuration& configuration,
                        std::int32_t count, const DistanceToTarget& distance) {
    std::ostream& out = writer.out();
    const bool final_move_wins =
        configuration.last_match_rule == kit::LastMatchRule::FINAL_MOVE_WINS;
    out << count;
    if (final_move_wins) {
        out << " = ( " << configuration.end_count << " - 1 )   + ";
    } else {
        out << " = " << configuration.end_count << " + ";
    }
    out << distance.groups << " X " << distance.group << " + " << distance.remainder
        << " \n \n                ";
    draw_bars(writer, std::min(distance.target, count));
    out << GAP;
    draw_bar_groups(writer, distance.groups, distance.group, GAP);
    draw_bars(writer, distance.remainder);
    if (final_move_wins) {
        out << GAP;
    }
}

// The rest of an adding game's arithmetic line, then the row at the end and
// the row in progress, grouped alike.
void draw_adding_help(kit::RepeatedWriter& writer, const SingleTexts& texts,
                      const Configuration& configuration, std::int32_t count,
                      const DistanceToTarget& distance) {
    std::ostream& out = writer.out();
    out << configuration.end_count;
    if (configuration.last_match_rule == kit::LastMatchRule::FINAL_MOVE_WINS) {
        out << " - " << count << "   =  " << distance.remainder << "  +  " << distance.groups
            << " X " << distance.group << " \n \n ";
    } else {
        out << "  -  " << count << "  =  " << distance.remainder << "  +  " << distance.groups
            << " X " << distance.group << "  +  1  \n \n ";
    }
    const std::int32_t start = configuration.start_count;
    const std::int32_t max_per_move = configuration.max_per_move;
    out << texts.text_at_end_label;
    draw_bar_row(writer, configuration.end_count, start, distance.target, max_per_move);
    out << " \n \n " << texts.text_in_progress_label;
    draw_bar_row(writer, count, start, distance.target, max_per_move);
}

} // namespace

void display_position(kit::RepeatedWriter& writer, const SingleTexts& texts,
                      const Configuration& configuration, Position position) {
    const std::int32_t count = position.count;
    if (!configuration.shows_help()) {
        draw_plain_form(writer, texts, count);
        return;
    }
    std::ostream& out = writer.out();
    write_count(out, count, texts.text_count_label_plural, texts.text_count_label_singular);
    const DistanceToTarget distance = distance_to_target(configuration, position);
    if (configuration.is_removing_game()) {
        out << "       ";
        write_group_size(out, texts, configuration);
        draw_removing_help(writer, configuration, count, distance);
    }
    if (configuration.is_adding_game()) {
        out << "     ";
        write_group_size(out, texts, configuration);
        draw_adding_help(writer, texts, configuration, count, distance);
    }
}

// Bar i of the row gets, in order: a bar when i <= s, a gap when i == s, a
// bar when s < i <= f, a gap when i == f, and beyond f a bar, the closing
// bar at every (d + 1)th. The runs between those points go out in blocks.
void draw_bar_row(kit::RepeatedWriter& writer, std::int32_t n, std::int32_t s, std::int32_t c,
                  std::int32_t d) {
    const std::int64_t group = static_cast<std::int64_t>(d) + 1;
    const std::int64_t last_of_remainder = s + (static_cast<std::int64_t>(c) - s) % group;
    const std::int64_t bars = n;
    draw_bars(writer, std::min<std::int64_t>(bars, s));
    if (s >= 1 && s <= bars) {
        writer.out() << GAP;
    }
    draw_bars(writer, std::min(bars, last_of_remainder) - std::max<std::int64_t>(s, 0));
    if (last_of_remainder >= 1 && last_of_remainder <= bars) {
        writer.out() << GAP;
    }
    const std::int64_t beyond = bars - std::max<std::int64_t>(last_of_remainder, 0);
    if (beyond > 0) {
        draw_bar_groups(writer, beyond / group, d, CLOSING_BAR);
        draw_bars(writer, beyond % group);
    }
}

} // namespace single

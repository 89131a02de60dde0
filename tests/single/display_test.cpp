/*
 * Checks the single-pile drawing byte for byte against text built from bars, gaps and indents.
 * Each case fills a Drawing, turns it into a configuration through single_test::game and renders
 * display_position into a string through kit::RepeatedWriter, or calls draw_bar_row alone for one
 * row. Plain rows, the help form of removing and adding games under each rule, counts below or
 * past the end and groups too large for one prepared unit are covered, and the last test bounds
 * the bytes and write calls of huge drawings.
 */
#include "single/display.h"

#include "tests/single/test_values.h"

#include "tests/support/counting_sink.h"
#include "tests/support/text_helpers.h"

#include <gtest/gtest.h>

#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

using kit::DisplayMode;
using kit::LastMatchRule;
using single::Configuration;
using support::repeated;

// The top of the 32-bit range: the count an adding game ending at LARGEST - 5 reaches after a move
// of 6.
constexpr std::int32_t LARGEST = std::numeric_limits<std::int32_t>::max();
// Three spaces that the help form puts between groups of bars.
const std::string GAP = "   ";
// Closes each group in an adding game's at-the-end row; its leading bar counts as a match, so
// three bars plus CLOSE hold four.
const std::string CLOSE = "|     ";
// Precedes the first row of the plain form and each row after a row break.
const std::string INDENT(15, ' ');

// Each bar is three bytes, so bars(n) is 3n characters; the LargeCounts bounds rest on this.
std::string bars(std::int64_t count) {
    return repeated("|  ", count);
}

// One drawing to check: the set-up passed to single_test::game plus the count of the position
// drawn.
struct Drawing {
    DisplayMode display_mode;
    LastMatchRule rule;
    std::int32_t start;
    std::int32_t end;
    std::int32_t max_per_move;
    std::int32_t count;
};

using single_test::english;

// The argument order of single_test::game is start, end, largest move, rule, display mode.
Configuration configuration_of(const Drawing& d) {
    return single_test::game(d.start, d.end, d.max_per_move, d.rule, d.display_mode);
}

// Renders into a string, so only counts of modest size are drawn here; the huge ones go to a
// counting sink further down.
std::string drawn(const Drawing& d) {
    std::ostringstream out;
    kit::RepeatedWriter writer(out);
    single::display_position(writer, english(), configuration_of(d), {d.count});
    return out.str();
}

// Passes its four values unchanged to draw_bar_row, so one row is tested apart from the heading
// and formula.
std::string drawn_row(std::int32_t n, std::int32_t s, std::int32_t c, std::int32_t d) {
    std::ostringstream out;
    kit::RepeatedWriter writer(out);
    single::draw_bar_row(writer, n, s, c, d);
    return out.str();
}

// Short names keep each case of the tables on one line.
constexpr auto ONLY_CURRENT = DisplayMode::CURRENT_GAME_ONLY;
constexpr auto WHOLE = DisplayMode::WHOLE_GAME;
constexpr auto HELP = DisplayMode::WITH_HELP;
constexpr auto NOT_CHOSEN = LastMatchRule::NOT_CHOSEN;
constexpr auto WINS = LastMatchRule::FINAL_MOVE_WINS;
constexpr auto LOSES = LastMatchRule::FINAL_MOVE_LOSES;

// Sixteen matches: a half row of ten, seven spaces, then six; there is no row break because a row
// holds twenty.
TEST(PlainForm, ClassicStartingPile) {
    EXPECT_EQ(drawn({WHOLE, WINS, 16, 1, 3, 16}),
              " \n \n    16 matches : \n \n" + INDENT + bars(10) + "       " + bars(6));
}

TEST(PlainForm, RowsOfTwentyInHalvesOfTen) {
    struct Case {
        std::int32_t count;
        std::string expected;
    };
    // Two lines holding a single space each, then four spaces before the count.
    const std::string head = " \n \n    ";
    const std::string row_break = "\n \n" + INDENT;
    // Counts of 1 and below print match, larger ones matches; counts of 0 and less draw no bars
    // but keep the indent. A full row of 20 ends with a row break, so 45 is two full rows and 5
    // bars.
    const std::vector<Case> cases = {
        {2, head + "2 matches : \n \n" + INDENT + bars(2)},
        {1, head + "1 match : \n \n" + INDENT + bars(1)},
        {0, head + "0 match : \n \n" + INDENT},
        {-2, head + "-2 match : \n \n" + INDENT},
        {10, head + "10 matches : \n \n" + INDENT + bars(10) + "       "},
        {20, head + "20 matches : \n \n" + INDENT + bars(10) + "       " + bars(10) + row_break},
        {21, head + "21 matches : \n \n" + INDENT + bars(10) + "       " + bars(10) + row_break +
                 bars(1)},
        {45, head + "45 matches : \n \n" + INDENT +
                 repeated(bars(10) + "       " + bars(10) + row_break, 2) + bars(5)},
    };
    // Mode and rule are fixed, so only the count changes the drawing; the count is printed when a
    // case fails.
    for (const auto& c : cases) {
        EXPECT_EQ(drawn({ONLY_CURRENT, NOT_CHOSEN, 16, 1, 3, c.count}), c.expected) << c.count;
    }
}

// Either half alone leaves the plain drawing: help mode with no chosen rule, or a chosen rule
// under the whole-game mode.
TEST(PlainForm, HelpNeedsModeTwoAndAChosenRule) {
    const std::string plain = drawn({ONLY_CURRENT, NOT_CHOSEN, 16, 1, 3, 16});
    EXPECT_EQ(drawn({HELP, NOT_CHOSEN, 16, 1, 3, 16}), plain);
    EXPECT_EQ(drawn({WHOLE, LOSES, 16, 1, 3, 16}), plain);
    EXPECT_NE(drawn({HELP, WINS, 16, 1, 3, 16}), plain);
}

// From 16 toward 1 by at most 3: groups of 4, and the end count 1 leaves an empty first group,
// drawn as a lone GAP; the four groups follow, each with its gap, and the empty remainder gives
// the last GAP.
TEST(HelpForm, RemovingGameRuleOne) {
    EXPECT_EQ(drawn({HELP, WINS, 16, 1, 3, 16}),
              " \n \n    16 matches : \n \n       4 = 3 + 1 and 16 = ( 1 - 1 )   + 4 X 4 + 0"
              " \n \n                " +
                  GAP + repeated(bars(4) + GAP, 4) + GAP);
    // An end count above 1 shows its first group; the remainder is the move.
    EXPECT_EQ(drawn({HELP, WINS, 20, 5, 3, 15}),
              " \n \n    15 matches : \n \n       4 = 3 + 1 and 15 = ( 5 - 1 )   + 2 X 4 + 3"
              " \n \n                " +
                  bars(4) + GAP + repeated(bars(4) + GAP, 2) + bars(3) + GAP);
}

// Under the losing rule the target is 1, so 16 = 1 + 3 X 4 + 3: one bar, three groups of four with
// gaps, then the 3 bars of the move with no gap after them.
TEST(HelpForm, RemovingGameRuleTwo) {
    EXPECT_EQ(drawn({HELP, LOSES, 16, 1, 3, 16}),
              " \n \n    16 matches : \n \n       4 = 3 + 1 and 16 = 1 + 3 X 4 + 3"
              " \n \n                " +
                  bars(1) + GAP + repeated(bars(4) + GAP, 3) + bars(3));
}

// A count of -2 gives 0 groups and a remainder of -2, which draws nothing between the two gaps.
TEST(HelpForm, CountsBelowTheEndDrawOnlyTheFirstGroup) {
    EXPECT_EQ(drawn({HELP, WINS, 16, 1, 3, -2}),
              " \n \n    -2 match : \n \n       4 = 3 + 1 and -2 = ( 1 - 1 )   + 0 X 4 + -2"
              " \n \n                " +
                  GAP + GAP);
    // With end 5 the first group would hold 4 bars; a count of 2 fills only part of it and the
    // remainder is 2 - 4 = -2.
    EXPECT_EQ(drawn({HELP, WINS, 20, 5, 3, 2}),
              " \n \n    2 matches : \n \n       4 = 3 + 1 and 2 = ( 5 - 1 )   + 0 X 4 + -2"
              " \n \n                " +
                  bars(2) + GAP + GAP);
    // A count equal to the first group leaves a remainder of 0: all four bars sit before the two
    // gaps.
    EXPECT_EQ(drawn({HELP, WINS, 20, 5, 3, 4}),
              " \n \n    4 matches : \n \n       4 = 3 + 1 and 4 = ( 5 - 1 )   + 0 X 4 + 0"
              " \n \n                " +
                  bars(4) + GAP + GAP);
}

// Adding from 2 to 15 in groups of 4: the at-the-end row holds 2 + 1 + 3 × 4 = 15 matches,
// counting the bar that opens each CLOSE, and the in-progress row shows the 5 so far as 2, 1 and
// 2.
TEST(HelpForm, AddingGameRuleOne) {
    EXPECT_EQ(drawn({HELP, WINS, 2, 15, 3, 5}),
              " \n \n    5 matches : \n \n     4 = 3 + 1 and 15 - 5   =  2  +  2 X 4 \n \n "
              "At the end : " +
                  bars(2) + GAP + bars(1) + GAP + repeated(bars(3) + CLOSE, 3) +
                  " \n \n In progress : " + bars(2) + GAP + bars(1) + GAP + bars(2));
}

// The losing rule aims at 14, so the at-the-end row is the BarRow case (15, 2, 14, 3): both gaps
// after the start bars, three closed groups, then 1 match for the last move; in progress shows 2
// and 3.
TEST(HelpForm, AddingGameRuleTwo) {
    EXPECT_EQ(drawn({HELP, LOSES, 2, 15, 3, 5}),
              " \n \n    5 matches : \n \n     4 = 3 + 1 and 15  -  5  =  1  +  2 X 4  +  1  "
              "\n \n At the end : " +
                  bars(2) + GAP + GAP + repeated(bars(3) + CLOSE, 3) + bars(1) +
                  " \n \n In progress : " + bars(2) + GAP + GAP + bars(3));
}

// The at-the-end row holds 4 + 5 + 1 = 10, its group of four bars closed by a fifth; the
// in-progress row, 13, puts four bars where that last match stood.
TEST(HelpForm, AddingGamePastTheEnd) {
    // Start 0, end 10, k 4, rule 2: the player added past the end.
    EXPECT_EQ(drawn({HELP, LOSES, 0, 10, 4, 13}),
              " \n \n    13 matches : \n \n     5 = 4 + 1 and 10  -  13  =  -4  +  0 X 5  +  1  "
              "\n \n At the end : " +
                  bars(4) + GAP + bars(4) + CLOSE + bars(1) + " \n \n In progress : " + bars(4) +
                  GAP + bars(4) + CLOSE + bars(4));
}

// In each expected row the bars, counting the one that opens each CLOSE, add up to n or stop short
// with it: 2 + 3 × 4 + 1 = 15 in the first case, 2 + 4 + 1 = 7 in the second, 8 + 1 = 9 in the
// third.
TEST(BarRow, GroupsFromTheStart) {
    struct Case {
        std::int32_t n, s, c, d;
        std::string expected;
    };
    const std::vector<Case> cases = {
        // A remainder of 0 puts both gaps after the start bars.
        {15, 2, 14, 3, bars(2) + GAP + GAP + repeated(bars(3) + CLOSE, 3) + bars(1)},
        // A start of 0: no start bars and no first gap.
        {7, 0, 6, 3, bars(2) + GAP + bars(3) + CLOSE + bars(1)},
        // A start of 0 and a remainder of 0: the groups begin at bar 1.
        {9, 0, 8, 3, repeated(bars(3) + CLOSE, 2) + bars(1)},
        // Fewer bars than the start, then fewer than the remainder group.
        {1, 2, 15, 3, bars(1)},
        {3, 2, 15, 3, bars(2) + GAP + bars(1) + GAP},
        {0, 2, 15, 3, ""},
    };
    // All four values are printed when a case fails.
    for (const auto& c : cases) {
        EXPECT_EQ(drawn_row(c.n, c.s, c.c, c.d), c.expected)
            << c.n << " " << c.s << " " << c.c << " " << c.d;
    }
}

// Groups too large to cut from one prepared unit are drawn bar run by bar
// run: the same groups, gaps and closing bars as small groups get.
TEST(HelpForm, LargeGroupsAreDrawnWhole) {
    // From 5000 toward 1 by at most 1499: groups of 1500, and 4000 = 0 + 2 X 1500 + 1000, with an
    // empty first group drawn as a lone GAP.
    EXPECT_EQ(drawn({HELP, WINS, 5000, 1, 1499, 4000}),
              " \n \n    4000 matches : \n \n       1500 = 1499 + 1 and 4000 = ( 1 - 1 )   + 2 X "
              "1500 + 1000 \n \n                " +
                  GAP + repeated(bars(1500) + GAP, 2) + bars(1000) + GAP);
    // The losing rule targets the end count 3, so 4000 = 3 + 2 X 1500 + 997 and no gap follows the
    // last 997 bars.
    EXPECT_EQ(drawn({HELP, LOSES, 5000, 3, 1499, 4000}),
              " \n \n    4000 matches : \n \n       1500 = 1499 + 1 and 4000 = 3 + 2 X 1500 + 997"
              " \n \n                " +
                  bars(3) + GAP + repeated(bars(1500) + GAP, 2) + bars(997));
    // Adding from 0 to 4000 with 100 laid: the at-the-end row opens with the 100 plus the 900 of
    // the formula, then two groups of 1499 bars each closed by one more, 1000 + 2 × 1500 = 4000.
    EXPECT_EQ(drawn({HELP, WINS, 0, 4000, 1499, 100}),
              " \n \n    100 matches : \n \n     1500 = 1499 + 1 and 4000 - 100   =  900  +  2 X "
              "1500 \n \n At the end : " +
                  bars(1000) + GAP + repeated(bars(1499) + CLOSE, 2) +
                  " \n \n In progress : " + bars(100));
    // The row adds up as 2 + 498 + 2 × 1500 + 500 = 4000.
    EXPECT_EQ(drawn_row(4000, 2, 3500, 1499),
              bars(2) + GAP + bars(498) + GAP + repeated(bars(1499) + CLOSE, 2) + bars(500));
}

// Huge counts go out in large blocks: the number of writes stays a small
// fraction of the bytes, and the bytes are exactly those of the drawing.
TEST(LargeCounts, GoOutInBlocks) {
    struct Case {
        Drawing drawing;
        // How many bars the whole drawing holds, at-the-end and in-progress rows together, such as
        // 1000000 + 600000 in the third case; being 64-bit, 3 × LARGEST and 5 × LARGEST do not
        // overflow.
        std::int64_t bars;
    };
    const std::vector<Case> cases = {
        {{WHOLE, WINS, 2000000, 1, 3, 1000000}, 1000000},
        {{HELP, LOSES, 2000000, 1, 3, 1000000}, 1000000},
        {{HELP, WINS, 0, 1000000, 3, 600000}, 1600000},
        // Groups too large to prepare as one unit.
        {{HELP, WINS, 60000000, 1, 9999999, 50000000}, 50000000},
        {{HELP, LOSES, 0, 30000000, 9999999, 20000000}, 50000000},
        // The largest count an adding game can reach, after its ending move.
        {{ONLY_CURRENT, WINS, 0, LARGEST - 5, 6, LARGEST}, LARGEST},
    };
    for (const auto& c : cases) {
        support::CountingSink sink;
        std::ostream out(&sink);
        kit::RepeatedWriter writer(out);
        single::display_position(writer, english(), configuration_of(c.drawing), {c.drawing.count});
        out.flush();
        // Each bar is three bytes and the rest of the drawing must add less than two bytes per
        // bar, so the byte count lies strictly between 3 and 5 times the bars.
        EXPECT_GT(sink.bytes, 3 * c.bars) << c.drawing.count;
        EXPECT_LT(sink.bytes, 5 * c.bars) << c.drawing.count;
        // Fewer than one write call per thousand bytes: the drawing must reach the sink in large
        // blocks, not bar by bar.
        EXPECT_LT(sink.calls, sink.bytes / 1000) << c.drawing.count;
    }
}

} // namespace

#include "single/setup_dialog.h"

#include "single/entry.h"
#include "tests/single/test_values.h"
#include "tests/support/counting_sink.h"
#include "tests/support/text_helpers.h"

#include <gtest/gtest.h>

#include <limits>
#include <sstream>
#include <vector>

namespace {

using kit::DisplayMode;
using kit::LastMatchRule;
using support::occurrences;

constexpr std::int32_t LARGEST = std::numeric_limits<std::int32_t>::max();

using single_test::english;

TEST(CustomSetup, AsksUntilTheCountsAreApartAndTheLargestMoveFits) {
    struct Case {
        std::string input;
        std::int32_t start, end, max_per_move;
        int end_questions;
        int largest_move_questions;
        bool adding;
    };
    const std::vector<Case> cases = {
        {"0\n1\n2\n0\n3\n5\n", 0, 3, 5, 4, 1, true},
        {"10\n8\n9\n10\n11\n12\n7\n3\n", 10, 7, 3, 6, 1, false},
        {"10\n13\n0\n2\n", 10, 13, 2, 1, 2, true},
        // An end count of 0 is refused even when it lies far from the start.
        {"10\n0\n7\n3\n", 10, 7, 3, 2, 1, false},
        {"4\n1\n3\n", 4, 1, 3, 1, 1, false},
        {"3\n1\n6\n1\n", 3, 6, 1, 2, 1, true},
        {"16\n1\n50\n", 16, 1, 50, 1, 1, false},
        // Largest moves that would carry the turns past 32 bits come again.
        {"2147483647\n1\n2147483647\n2147483646\n", LARGEST, 1, LARGEST - 1, 1, 2, false},
        {"0\n2147483647\n2\n1\n", 0, LARGEST, 1, 1, 2, true},
        {"0\n2147483640\n9\n8\n", 0, LARGEST - 7, 8, 1, 2, true},
        {"2147483647\n2147483644\n2147483647\n1\n", LARGEST, LARGEST - 3, 1, 1, 2, false},
        // A removing game never moves past its start: only max_per_move + 1
        // bounds its largest move.
        {"2147483647\n2147483000\n1000\n", LARGEST, 2147483000, 1000, 1, 1, false},
        {"2147483647\n2147483000\n2147483646\n", LARGEST, 2147483000, LARGEST - 1, 1, 1, false},
        {"2147483647\n2147483000\n2147483647\n649\n", LARGEST, 2147483000, 649, 1, 2, false},
        {"0\n2147483000\n2147483647\n648\n", 0, 2147483000, 648, 1, 2, true},
        {"0\n2147483000\n649\n648\n", 0, 2147483000, 648, 1, 2, true},
    };
    const single::SingleTexts& t = english();
    for (const auto& c : cases) {
        std::istringstream in(c.input);
        std::ostringstream out;
        kit::AnswerReader reader(in, out);
        const single::Configuration configuration =
            single::ask_custom_setup(reader, t, DisplayMode::WITH_HELP);
        EXPECT_EQ(configuration.display_mode, DisplayMode::WITH_HELP) << c.input;
        EXPECT_EQ(configuration.start_count, c.start) << c.input;
        EXPECT_EQ(configuration.end_count, c.end) << c.input;
        EXPECT_EQ(configuration.max_per_move, c.max_per_move) << c.input;
        EXPECT_EQ(configuration.last_match_rule, LastMatchRule::NOT_CHOSEN) << c.input;
        EXPECT_EQ(occurrences(out.str(), t.text_ask_start_count), 1) << c.input;
        EXPECT_EQ(occurrences(out.str(), t.text_ask_end_count), c.end_questions) << c.input;
        const auto largest_move = c.adding ? t.text_ask_max_add : t.text_ask_max_remove;
        EXPECT_EQ(occurrences(out.str(), largest_move), c.largest_move_questions) << c.input;
    }
}

// The starting pile is drawn before the rule question and, in the help mode,
// again after it with its arithmetic.
TEST(SetupDialog, ReturnsTheAnswersAndDrawsTheStartingPile) {
    struct Case {
        std::string input;
        single::Configuration expected;
        int drawings;
        int help_drawings;
    };
    const std::vector<Case> cases = {
        {"1\n1\n1\n", {DisplayMode::WHOLE_GAME, 16, 1, 3, LastMatchRule::FINAL_MOVE_WINS}, 1, 0},
        {"2\n1\n2\n", {DisplayMode::WITH_HELP, 16, 1, 3, LastMatchRule::FINAL_MOVE_LOSES}, 2, 1},
        {"0\n2\n5\n12\n4\n1\n",
         {DisplayMode::CURRENT_GAME_ONLY, 5, 12, 4, LastMatchRule::FINAL_MOVE_WINS},
         1,
         0},
    };
    const single::SingleTexts& t = english();
    for (const auto& c : cases) {
        std::istringstream in(c.input);
        std::ostringstream out;
        kit::AnswerReader reader(in, out);
        kit::RepeatedWriter writer(out);
        const single::Configuration got = single::run_setup_dialog(reader, writer, t);
        EXPECT_EQ(got.display_mode, c.expected.display_mode) << c.input;
        EXPECT_EQ(got.start_count, c.expected.start_count) << c.input;
        EXPECT_EQ(got.end_count, c.expected.end_count) << c.input;
        EXPECT_EQ(got.max_per_move, c.expected.max_per_move) << c.input;
        EXPECT_EQ(got.last_match_rule, c.expected.last_match_rule) << c.input;
        const std::string count_line =
            " \n \n    " + std::to_string(c.expected.start_count) + " matches : \n \n";
        EXPECT_EQ(occurrences(out.str(), count_line), c.drawings) << c.input;
        EXPECT_EQ(occurrences(out.str(), " + 1 and "), c.help_drawings) << c.input;
        EXPECT_TRUE(out.str().starts_with(t.text_resize_hint)) << c.input;
        EXPECT_EQ(occurrences(out.str(), t.text_ask_last_match_rule), 1) << c.input;
    }
}

// A whole run at the edge of the 32-bit range: each drawing writes its
// 2147483647 bars in blocks to a sink that keeps nothing.
TEST(CustomSetup, LargestCountsPlayThrough) {
    struct Case {
        std::string input;
        std::string ending;
        std::int64_t least_bytes;
    };
    const std::vector<Case> cases = {
        // Removing 2147483647 to 1 with the largest move that fits; the player
        // leaves 1 and the machine takes it.
        {"2\n2\n2\n2147483647\n1\n2147483647\n2147483646\n1\n1\n2147483646\n\n\n\n0\n0\n",
         "The machine has won.", 15000000000},
        // Adding 0 to 2147483647 one match at a time, then a stop: after a
        // custom set-up the move question still accepts 0.
        {"2\n1\n2\n0\n2147483647\n1\n2\n1\n1\n\n\n\n0\n0\n0\n", "INTERRUPTED! ", 0},
    };
    for (const auto& c : cases) {
        support::CountingSink sink;
        std::ostream out(&sink);
        std::istringstream in(c.input);
        EXPECT_EQ(single::run_onepile(in, out, out, 99), 1);
        EXPECT_NE(sink.tail.find(c.ending), std::string::npos) << c.input;
        EXPECT_TRUE(sink.tail.ends_with("No [0]? ")) << c.input;
        EXPECT_GE(sink.bytes, c.least_bytes) << c.input;
    }
}

} // namespace

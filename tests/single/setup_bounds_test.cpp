#include "entry.h"
#include "game_session.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

constexpr std::int32_t LARGEST = std::numeric_limits<std::int32_t>::max();

int occurrences(const std::string& text, std::string_view piece) {
    int count = 0;
    for (auto at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) {
        ++count;
    }
    return count;
}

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
    for (const auto& c : cases) {
        GameSession s(c.input);
        s.game.ask_custom_setup();
        EXPECT_EQ(s.game.start_count, c.start) << c.input;
        EXPECT_EQ(s.game.current_count, c.start) << c.input;
        EXPECT_EQ(s.game.end_count, c.end) << c.input;
        EXPECT_EQ(s.game.max_per_move, c.max_per_move) << c.input;
        EXPECT_EQ(s.game.kit.refuse_zero, 0) << c.input;
        const std::string out = s.out.str();
        const auto& t = s.game.texts;
        EXPECT_EQ(occurrences(out, t.text_ask_start_count), 1) << c.input;
        EXPECT_EQ(occurrences(out, t.text_ask_end_count), c.end_questions) << c.input;
        const auto largest_move = c.adding ? t.text_ask_max_add : t.text_ask_max_remove;
        EXPECT_EQ(occurrences(out, largest_move), c.largest_move_questions) << c.input;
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
        // Adding 0 to 2147483647 one match at a time, then a stop.
        {"2\n1\n2\n0\n2147483647\n1\n2\n1\n1\n\n\n\n0\n0\n0\n", "INTERRUPTED! ", 0},
    };
    for (const auto& c : cases) {
        CountingSink sink;
        std::ostream out(&sink);
        std::istringstream in(c.input);
        EXPECT_EQ(run_onepile(in, out, out, 99), 1);
        EXPECT_NE(sink.tail.find(c.ending), std::string::npos) << c.input;
        EXPECT_TRUE(sink.tail.ends_with("No [0]? ")) << c.input;
        EXPECT_GE(sink.bytes, c.least_bytes) << c.input;
    }
}

TEST(Turns, AddingReachesTheLargestCountWithoutOverflow) {
    // The drawing after this move would hold 2147483647 bars: keep it out of
    // memory.
    CountingSink sink;
    std::ostream out(&sink);
    std::istringstream in("\n");
    SinglePileGame game(in, out, 5);
    game.fill_texts(2);
    set_position(game, 1, 0, LARGEST - 5, 6, LARGEST - 6);
    game.turn_state = 1;
    game.move_amount = 6;
    game.apply_move();
    EXPECT_EQ(game.current_count, LARGEST);
    EXPECT_EQ(game.turn_state, 0);
    EXPECT_NE(sink.tail.find("The player has won."), std::string::npos);
}

} // namespace

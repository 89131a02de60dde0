/*
 * Checks the English texts that open a turn and report a move in the single-pile game. Each test
 * walks a table of cases and renders one case at a time into a string stream through
 * print_turn_header or print_move_report. It compares the whole output with the expected text,
 * blanks, tabs and line feeds included. The cases cover games that remove matches (16 down to 1)
 * and games that add them (2 up to 15), both last-match rules, and one match against several.
 */
#include "single/turn_texts.h"

#include "tests/single/test_values.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using kit::LastMatchRule;
using kit::Side;
using single::Configuration;

constexpr auto WINS = LastMatchRule::FINAL_MOVE_WINS;
constexpr auto LOSES = LastMatchRule::FINAL_MOVE_LOSES;

using single_test::english;
using single_test::game;

// The ending clause follows the end count. With an end of 1 it speaks of taking the last match.
// Above 1 in a removing game it speaks of the pile of the last matches (5 or 2). In an adding game
// the end count becomes an ordinal such as 15th.
TEST(TurnHeader, NamesTheLargestMoveAndTheEndingMoveOfTheConfiguration) {
    struct Case {
        Configuration configuration;
        Side side;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {game(16, 1, 3, WINS), Side::PLAYER,
         " \n \n \t A player can remove 3 matches at most.\n \n \t The one who takes the last "
         "match will win."},
        {game(20, 5, 3, LOSES), Side::MACHINE,
         " \n \n \t A player can remove 3 matches at most.\n \n \t The one who starts the pile "
         "of 5 last matches will lose."},
        // An end count of 2 has its pile of last matches too.
        {game(20, 2, 3, WINS), Side::PLAYER,
         " \n \n \t A player can remove 3 matches at most.\n \n \t The one who starts the pile "
         "of 2 last matches will win."},
        {game(2, 15, 4, WINS), Side::MACHINE,
         " \n \n \t A player can add 4 matches at most.\n \n \t The one who reaches the 15th "
         "match will win."},
        {game(0, 10, 7, LOSES), Side::PLAYER,
         " \n \n \t A player can add 7 matches at most.\n \n \t The one who reaches the 10th "
         "match will lose."},
    };
    for (const auto& c : cases) {
        std::ostringstream out;
        single::print_turn_header(out, c.configuration,
                                  single::turn_header_texts(english(), c.side));
        EXPECT_EQ(out.str(), c.expected);
    }
}

// The verb follows the direction of the game, remove from 16 or add from 2, and the noun is
// singular only for an amount of 1.
TEST(MoveReport, NamesTheMoverTheWayAndTheAmount) {
    struct Case {
        Configuration configuration;
        Side mover;
        std::int32_t amount;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {game(16, 1, 3, WINS), Side::PLAYER, 3, "\n \n \t  The player will remove 3 matches \n \n"},
        {game(16, 1, 3, WINS), Side::MACHINE, 1, "\n \n \t  The machine will remove 1 match \n \n"},
        {game(2, 15, 3, LOSES), Side::MACHINE, 2, "\n \n \t  The machine will add 2 matches \n \n"},
        {game(2, 15, 3, LOSES), Side::PLAYER, 1, "\n \n \t  The player will add 1 match \n \n"},
    };
    for (const auto& c : cases) {
        std::ostringstream out;
        single::print_move_report(out, english(), c.configuration, c.mover, c.amount);
        EXPECT_EQ(out.str(), c.expected);
    }
}

} // namespace

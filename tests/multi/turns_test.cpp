#include "game_on_streams.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(GameOver, VerdictFollowsTheNextMoverAndTheRule) {
    struct Case {
        std::int32_t next_mover;
        std::int32_t rule;
        std::string verdict;
    };
    const std::vector<Case> cases = {
        {PLAYER_TO_MOVE, LAST_MATCH_WINS, "\n The player lost."},
        {PLAYER_TO_MOVE, LAST_MATCH_LOSES, "\n The player won."},
        {MACHINE_TO_MOVE, LAST_MATCH_WINS, "\n The player won."},
        {MACHINE_TO_MOVE, LAST_MATCH_LOSES, "\n The player lost."},
    };
    for (const auto& c : cases) {
        GameOnStreams s;
        s.set_piles({0, 0, 0});
        s.game.turn_state = c.next_mover;
        s.game.last_match_rule = c.rule;
        s.game.replay_choice = 2;
        s.game.check_game_over();
        EXPECT_EQ(s.out.str(), "\n \n The game is over. \n " + c.verdict)
            << "next mover " << c.next_mover << " rule " << c.rule;
        EXPECT_EQ(s.game.turn_state, NO_GAME_RUNNING);
        EXPECT_EQ(s.game.replay_choice, 0);
    }

    GameOnStreams going_on;
    going_on.set_piles({0, 0, 1});
    going_on.game.turn_state = PLAYER_TO_MOVE;
    going_on.game.replay_choice = 2;
    going_on.game.check_game_over();
    EXPECT_EQ(going_on.out.str(), "");
    EXPECT_EQ(going_on.game.turn_state, PLAYER_TO_MOVE);
    EXPECT_EQ(going_on.game.replay_choice, 2);
}

// A replay restores every pile from its initial size, clears the digits and
// the nim-sum, and opens with a cleared screen in the current-game display or
// with the line of asterisks in the others.
TEST(Replay, RestoresTheInitialPilesUnderItsOpening) {
    const std::string stars(94, '*');
    struct Case {
        std::int32_t mode;
        std::string opening;
    };
    const std::vector<Case> cases = {
        {DISPLAY_CURRENT_GAME, "\x1b[H\x1b[2J \n \n"},
        {DISPLAY_ALL_GAMES, " \n \n \n  " + stars + " \n  \n \n"},
    };
    for (const auto& c : cases) {
        // The player plays first and stops at once; no replay, no new game.
        GameOnStreams s("1\n0\n0\n0\n");
        s.set_piles({2, 6});
        s.game.piles[1] = 0;
        s.game.piles[2] = 1;
        s.game.bit_table[0][0] = 2;
        s.game.bit_table[0][3] = 1;
        s.game.bit_table[1][2] = 1;
        s.game.move_pile = 2;
        s.game.shown_removed = 5;
        s.game.display_mode = c.mode;
        s.game.replay_choice = 1;
        s.game.run_game();

        const std::string text = s.out.str();
        EXPECT_TRUE(text.starts_with(c.opening + "    2")) << "mode " << c.mode;
        EXPECT_NE(text.find("\n \n    6 "), std::string::npos) << "mode " << c.mode;
        EXPECT_EQ(s.game.piles[1], 2);
        EXPECT_EQ(s.game.piles[2], 6);
        EXPECT_EQ(s.game.bit_table[0][0], 2) << "column 0 is left as it is";
        EXPECT_EQ(s.game.bit_table[0][3], 0);
        EXPECT_EQ(s.game.bit_table[1][1], 0);
        EXPECT_EQ(s.game.bit_table[1][2], 1) << "digits of 2";
        EXPECT_EQ(s.game.move_pile, 0);
        EXPECT_EQ(s.game.shown_removed, 0);
        EXPECT_EQ(s.game.continue_state, 0);
    }
}

} // namespace

#include "game_on_streams.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

const std::string MACHINE_WILL_WIN = "\n \n \t The machine will win.";
const std::string PLAYER_WILL_WIN = "\n \n \t The player will win.";
const std::string MACHINE_WILL_LOSE = "\n \n \t The machine will lose.";

struct ForcedCase {
    std::vector<std::int32_t> piles;
    std::int32_t rule;
    std::int32_t move_pile;
    std::int32_t move_amount;
    std::string forecast;
};

TEST(MachineMove, EndgameRulesAndSingleWinningPile) {
    const std::vector<ForcedCase> cases = {
        {{1, 3, 5, 5}, LAST_MATCH_WINS, 2, 2, ""},
        {{1, 3, 5, 5}, LAST_MATCH_LOSES, 2, 2, ""},
        {{1, 4}, LAST_MATCH_WINS, 2, 3, MACHINE_WILL_WIN},
        {{1, 4}, LAST_MATCH_LOSES, 2, 4, MACHINE_WILL_WIN},
        {{1, 1, 4}, LAST_MATCH_WINS, 3, 4, MACHINE_WILL_WIN},
        {{1, 1, 4}, LAST_MATCH_LOSES, 3, 3, MACHINE_WILL_WIN},
        {{5}, LAST_MATCH_WINS, 1, 5, MACHINE_WILL_WIN},
        {{5}, LAST_MATCH_LOSES, 1, 4, MACHINE_WILL_WIN},
        {{1, 1, 1}, LAST_MATCH_WINS, 3, 1, MACHINE_WILL_WIN},
        {{1, 1, 1}, LAST_MATCH_LOSES, 3, 1, MACHINE_WILL_LOSE},
        {{1, 1}, LAST_MATCH_WINS, 2, 1, PLAYER_WILL_WIN},
        {{1, 1}, LAST_MATCH_LOSES, 2, 1, MACHINE_WILL_WIN},
        {{0, 1, 0, 1, 0}, LAST_MATCH_WINS, 4, 1, PLAYER_WILL_WIN},
        {{0, 7, 0, 1}, LAST_MATCH_LOSES, 2, 7, MACHINE_WILL_WIN},
    };
    for (const auto& c : cases) {
        GameOnStreams s;
        s.set_piles({});
        for (std::size_t i = 0; i < c.piles.size(); ++i) {
            s.game.piles[i + 1] = c.piles[i];
        }
        s.game.pile_count = static_cast<std::int32_t>(c.piles.size());
        s.game.max_initial_size = 7;
        s.game.bit_width = 3;
        s.game.last_match_rule = c.rule;
        s.game.machine_move_choice();
        const std::string position =
            ::testing::PrintToString(c.piles) + " rule " + std::to_string(c.rule);
        EXPECT_EQ(s.game.move_pile, c.move_pile) << position;
        EXPECT_EQ(s.game.move_amount, c.move_amount) << position;
        EXPECT_EQ(s.out.str(), c.forecast) << position;
    }
}

TEST(MachineMove, NimSumOfClassicStartAndItsTopBit) {
    GameOnStreams s;
    s.set_piles({1, 3, 5, 5});
    s.game.compute_nim_sum();
    EXPECT_EQ(s.game.bit_table[0][1], 0);
    EXPECT_EQ(s.game.bit_table[0][2], 1);
    EXPECT_EQ(s.game.bit_table[0][3], 0);
    EXPECT_EQ(s.game.bit_table[0][0], 1);
    EXPECT_EQ(s.game.nim_top_bit, 2);

    s.set_piles({1, 3, 5, 7});
    s.game.compute_nim_sum();
    EXPECT_EQ(s.game.bit_table[0][0], 0);
    EXPECT_EQ(s.game.nim_top_bit, 0);
}

TEST(MachineMove, EveryWinningCandidateIsListedInPileOrder) {
    GameOnStreams s;
    s.set_piles({1, 3, 5, 6});
    s.game.last_match_rule = LAST_MATCH_WINS;
    s.game.machine_move_choice();
    EXPECT_EQ(s.game.candidate_count, 3);
    EXPECT_EQ(s.game.pile_candidates[1], 1);
    EXPECT_EQ(s.game.pile_candidates[2], 2);
    EXPECT_EQ(s.game.pile_candidates[3], 3);
    EXPECT_GE(s.game.move_pile, 1);
    EXPECT_LE(s.game.move_pile, 3);
    EXPECT_EQ(s.game.move_amount, 1);
    EXPECT_EQ(s.out.str(), "");
}

TEST(MachineMove, RandomMoveWhenTheNimSumIsZeroSkipsEmptyPiles) {
    struct Case {
        std::vector<std::int32_t> piles;
        std::vector<std::int32_t> candidates;
    };
    const std::vector<Case> cases = {
        {{1, 3, 5, 7}, {1, 2, 3, 4}},
        {{0, 2, 2}, {2, 3}},
    };
    for (const auto& c : cases) {
        GameOnStreams s;
        for (std::size_t i = 0; i < c.piles.size(); ++i) {
            s.game.piles[i + 1] = c.piles[i];
        }
        s.game.pile_count = static_cast<std::int32_t>(c.piles.size());
        s.game.bit_width = 3;
        std::vector<int> seen_piles(c.piles.size() + 1, 0);
        for (int draw = 0; draw < 200; ++draw) {
            s.game.machine_move_choice();
            ASSERT_EQ(s.game.endgame_flag, 0);
            ASSERT_EQ(s.game.candidate_count, static_cast<std::int32_t>(c.candidates.size()));
            for (std::size_t k = 0; k < c.candidates.size(); ++k) {
                EXPECT_EQ(s.game.pile_candidates[k + 1], c.candidates[k]);
            }
            const std::int32_t pile = s.game.move_pile;
            ASSERT_GE(pile, 1);
            ASSERT_LE(pile, s.game.pile_count);
            EXPECT_NE(s.game.piles[pile], 0);
            EXPECT_GE(s.game.move_amount, 1);
            EXPECT_LE(s.game.move_amount, s.game.piles[pile]);
            ++seen_piles[static_cast<std::size_t>(pile)];
        }
        EXPECT_EQ(s.out.str(), "") << "no forecast";
        for (std::int32_t candidate : c.candidates) {
            EXPECT_GT(seen_piles[static_cast<std::size_t>(candidate)], 0)
                << "pile " << candidate << " is drawn sometimes";
        }
    }
}

std::int32_t nim_sum(const MultiPileGame& game) {
    std::int32_t sum = 0;
    for (std::int32_t i = 1; i <= game.pile_count; ++i) {
        sum ^= game.piles[i];
    }
    return sum;
}

TEST(MachineMove, WinningMoveLeavesANimSumOfZeroUpToThirtyOneBits) {
    std::minstd_rand0 sizes(7);
    std::uniform_int_distribution<std::int32_t> near_limit(1 << 30, 2147483647);
    for (int round = 0; round < 200; ++round) {
        GameOnStreams s("", static_cast<std::uint32_t>(round + 1));
        s.set_piles({});
        s.game.pile_count = 50;
        for (std::int32_t i = 1; i <= 50; ++i) {
            s.game.piles[i] = near_limit(sizes);
            s.game.bit_table[i][0] = s.game.piles[i];
        }
        s.game.bit_width = 31;
        if (nim_sum(s.game) == 0) {
            continue;
        }
        s.game.machine_move_choice();
        const std::int32_t pile = s.game.move_pile;
        ASSERT_GE(s.game.move_amount, 1);
        ASSERT_LE(s.game.move_amount, s.game.piles[pile]);
        s.game.piles[pile] -= s.game.move_amount;
        EXPECT_EQ(nim_sum(s.game), 0) << "round " << round;
        EXPECT_EQ(s.game.new_size, s.game.piles[pile]);
    }
}

} // namespace

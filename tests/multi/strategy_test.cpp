/*
 * Tests how choose_machine_move picks the machine's move, and the nim-sum behind it. Each case
 * copies the random engine before the call and replays on the copy the draws it expects, then
 * compares the two engines. This checks the number and ranges of the draws as well as the move. An
 * endgame position gives a forced move with a forecast and no draw. Otherwise a nonzero nim-sum
 * gives a winning move among the candidate piles, and a zero nim-sum gives a random move.
 */
#include "kit/random_integer.h"
#include "kit/vocabulary.h"
#include "multi/position.h"
#include "multi/strategy.h"
#include "multi/turn_texts.h"
#include "tests/multi/test_values.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

using multi_test::english;

// Short names for the two last-match rules used in the cases.
const auto WINS = kit::LastMatchRule::FINAL_MOVE_WINS;
const auto LOSES = kit::LastMatchRule::FINAL_MOVE_LOSES;

// The English forecast wordings, compared with what forecast_text returns.
const std::string_view MACHINE_WILL_WIN = "\n \n \t The machine will win.";
const std::string_view PLAYER_WILL_WIN = "\n \n \t The player will win.";
const std::string_view MACHINE_WILL_LOSE = "\n \n \t The machine will lose.";

// The forecast as the player reads it; empty when the nim-sum decided.
std::string_view forecast_wording(const multi::MachineMove& choice) {
    return choice.forecast ? multi::forecast_text(english(), *choice.forecast) : "";
}

// Failure label: the pile sizes and the rule's number.
std::string describe(const std::vector<std::int32_t>& piles, kit::LastMatchRule rule) {
    return ::testing::PrintToString(piles) + " rule " + std::to_string(static_cast<int>(rule));
}

// Positions where the move is forced: the endgame rules, which draw nothing
// and print a forecast, and the nim-sum move with a single candidate pile,
// which draws that pile all the same.
TEST(MachineMove, EndgameRulesAndSingleWinningPile) {
    struct Case {
        std::vector<std::int32_t> piles;
        kit::LastMatchRule rule;
        multi::Move move;
        std::string_view forecast;
    };
    // In {1, 3, 5, 5} the nim-sum is 2 and only the pile of 3 holds that digit, so the machine
    // takes 2 and leaves 1. Every other case has at most one pile above 1 and gets a forecast
    // instead.
    const std::vector<Case> cases = {
        {{1, 3, 5, 5}, WINS, {1, 2}, ""},
        {{1, 3, 5, 5}, LOSES, {1, 2}, ""},
        {{1, 4}, WINS, {1, 3}, MACHINE_WILL_WIN},
        {{1, 4}, LOSES, {1, 4}, MACHINE_WILL_WIN},
        {{1, 1, 4}, WINS, {2, 4}, MACHINE_WILL_WIN},
        {{1, 1, 4}, LOSES, {2, 3}, MACHINE_WILL_WIN},
        {{5}, WINS, {0, 5}, MACHINE_WILL_WIN},
        {{5}, LOSES, {0, 4}, MACHINE_WILL_WIN},
        {{1, 1, 1}, WINS, {2, 1}, MACHINE_WILL_WIN},
        {{1, 1, 1}, LOSES, {2, 1}, MACHINE_WILL_LOSE},
        {{1, 1}, WINS, {1, 1}, PLAYER_WILL_WIN},
        {{1, 1}, LOSES, {1, 1}, MACHINE_WILL_WIN},
        {{0, 1, 0, 1, 0}, WINS, {3, 1}, PLAYER_WILL_WIN},
        {{0, 7, 0, 1}, LOSES, {1, 7}, MACHINE_WILL_WIN},
    };
    for (const auto& c : cases) {
        kit::RandomEngine random_engine = kit::seeded_engine(1);
        kit::RandomEngine expected_engine = random_engine;
        // Only the nim-sum case draws: one draw in the range 1 to 1 picks its single candidate, so
        // the expected engine advances exactly once. The endgame cases must leave the engine
        // untouched.
        if (c.forecast.empty()) {
            kit::random_between(expected_engine, 1, 1);
        }
        const multi::MachineMove choice =
            multi::choose_machine_move(multi::Position(c.piles), c.rule, random_engine);
        const std::string what = describe(c.piles, c.rule);
        EXPECT_EQ(choice.move.pile, c.move.pile) << what;
        EXPECT_EQ(choice.move.amount, c.move.amount) << what;
        EXPECT_EQ(forecast_wording(choice), c.forecast) << what;
        EXPECT_EQ(random_engine, expected_engine) << what << ": the draws taken";
    }
}

// Digits are indexed from the lowest bit. highest_one is the index of the nim-sum's top 1, or -1
// when the nim-sum is zero.
TEST(MachineMove, NimSumAndItsHighestOne) {
    const multi::NimSum of_1_3_5_5 = multi::nim_sum_of(multi::Position({1, 3, 5, 5}));
    multi::Digits two{};
    two[1] = 1;
    EXPECT_EQ(of_1_3_5_5.digits, two);
    EXPECT_EQ(of_1_3_5_5.highest_one, 1);

    const multi::NimSum of_classic = multi::nim_sum_of(multi::Position({1, 3, 5, 7}));
    EXPECT_EQ(of_classic.digits, multi::Digits{});
    EXPECT_EQ(of_classic.highest_one, -1);

    // 6 XOR 2^30 keeps bit 30 set, so the top 1 is at index 30.
    EXPECT_EQ(multi::nim_sum_of(multi::Position({6, 1 << 30})).highest_one, 30);
}

// The candidates are drawn from in pile order: the draw the engine makes
// names the pile, and the amount, where it is drawn, comes next.
TEST(MachineMove, EveryWinningCandidateIsDrawnInPileOrder) {
    // Nim-sum 1: piles 0, 1 and 2 hold a 1 in the lowest column, and each
    // loses one match.
    const std::vector<std::int32_t> piles = {1, 3, 5, 6};
    std::vector<int> seen(piles.size(), 0);
    kit::RandomEngine random_engine = kit::seeded_engine(1);
    kit::RandomEngine expected_engine = random_engine;
    for (int draw = 0; draw < 60; ++draw) {
        // Only the pile is drawn: one draw from 1 to 3, less 1, gives its index. The amount takes
        // no draw.
        const std::int32_t expected_pile = kit::random_between(expected_engine, 1, 3) - 1;
        const multi::MachineMove choice =
            multi::choose_machine_move(multi::Position(piles), WINS, random_engine);
        EXPECT_EQ(choice.move.pile, expected_pile) << "draw " << draw;
        EXPECT_EQ(choice.move.amount, 1) << "draw " << draw;
        EXPECT_FALSE(choice.forecast);
        EXPECT_EQ(random_engine, expected_engine) << "draw " << draw;
        ++seen[static_cast<std::size_t>(choice.move.pile)];
    }
    // Sixty draws must reach all three candidates and never the pile of 6, whose lowest digit is
    // 0.
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[1], 0);
    EXPECT_GT(seen[2], 0);
    EXPECT_EQ(seen[3], 0);
}

TEST(MachineMove, RandomMoveWhenTheNimSumIsZeroSkipsEmptyPiles) {
    struct Case {
        std::vector<std::int32_t> piles;
        std::vector<std::int32_t> candidates;
    };
    const std::vector<Case> cases = {
        {{1, 3, 5, 7}, {0, 1, 2, 3}},
        {{0, 2, 2}, {1, 2}},
    };
    for (const auto& c : cases) {
        const multi::Position position(c.piles);
        kit::RandomEngine random_engine = kit::seeded_engine(7);
        kit::RandomEngine expected_engine = random_engine;
        std::vector<int> seen(c.piles.size(), 0);
        for (int draw = 0; draw < 200; ++draw) {
            // The expected draws: first a pile among the non-empty ones, by its rank in
            // candidates, then an amount from 1 to that pile's size.
            const auto count = static_cast<std::int32_t>(c.candidates.size());
            const std::int32_t pile = c.candidates[static_cast<std::size_t>(
                kit::random_between(expected_engine, 1, count) - 1)];
            const std::int32_t amount =
                kit::random_between(expected_engine, 1, c.piles[static_cast<std::size_t>(pile)]);
            const multi::MachineMove choice =
                multi::choose_machine_move(position, WINS, random_engine);
            // ASSERT stops the draw loop at the first mismatch, since once the engines part, every
            // later draw would differ too.
            ASSERT_EQ(choice.move.pile, pile) << describe(c.piles, WINS) << " draw " << draw;
            ASSERT_EQ(choice.move.amount, amount) << describe(c.piles, WINS) << " draw " << draw;
            ASSERT_FALSE(choice.forecast) << "no forecast";
            ASSERT_EQ(random_engine, expected_engine);
            ++seen[static_cast<std::size_t>(pile)];
        }
        // Over 200 draws each non-empty pile must come up, while in {0, 2, 2} pile 0 is never a
        // candidate.
        for (const std::int32_t candidate : c.candidates) {
            EXPECT_GT(seen[static_cast<std::size_t>(candidate)], 0)
                << "pile " << candidate << " is drawn sometimes";
        }
    }
}

TEST(MachineMove, WinningMoveLeavesANimSumOfZeroUpToThirtyOneBits) {
    // Sizes come from a separate fixed-seed generator and lie between 2^30 and the int32_t
    // maximum, so the top digits of the nim-sum are exercised.
    std::minstd_rand0 sizes(7);
    std::uniform_int_distribution<std::int32_t> near_limit(1 << 30, 2147483647);
    for (std::uint32_t round = 0; round < 200; ++round) {
        std::vector<std::int32_t> piles;
        std::int32_t nim_sum = 0;
        for (int i = 0; i < 50; ++i) {
            piles.push_back(near_limit(sizes));
            nim_sum ^= piles.back();
        }
        // A zero nim-sum has no winning move, so that round is skipped.
        if (nim_sum == 0) {
            continue;
        }
        // Each round seeds the machine's engine differently, so different candidates can be chosen
        // across rounds.
        kit::RandomEngine random_engine = kit::seeded_engine(round + 1);
        const multi::Position position(piles);
        const multi::Move move = multi::choose_machine_move(position, WINS, random_engine).move;
        ASSERT_GE(move.amount, 1) << "round " << round;
        ASSERT_LE(move.amount, piles[static_cast<std::size_t>(move.pile)]) << "round " << round;
        const multi::Position after = position.after_move(move);
        // The nim-sum after the move is recomputed with plain XOR, apart from nim_sum_of, and then
        // checked through nim_sum_of as well.
        std::int32_t nim_sum_after = 0;
        for (const std::int32_t size : after.piles()) {
            nim_sum_after ^= size;
        }
        EXPECT_EQ(nim_sum_after, 0) << "round " << round;
        EXPECT_EQ(multi::nim_sum_of(after).highest_one, -1) << "round " << round;
    }
}

} // namespace

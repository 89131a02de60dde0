#include "single/position.h"

#include "tests/single/test_values.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

using kit::LastMatchRule;
using single::Configuration;

constexpr std::int32_t LARGEST = std::numeric_limits<std::int32_t>::max();
constexpr auto WINS = LastMatchRule::FINAL_MOVE_WINS;
constexpr auto LOSES = LastMatchRule::FINAL_MOVE_LOSES;

using single_test::game;

TEST(Position, MovesTowardTheEndAndIsOverPastIt) {
    struct Case {
        Configuration configuration;
        std::int32_t count;
        std::int32_t amount;
        std::int32_t after;
        bool over;
    };
    const std::vector<Case> cases = {
        {game(16, 1, 3, WINS), 16, 3, 13, false},
        {game(16, 1, 3, WINS), 2, 1, 1, false},
        // A removing game is over below its end count, even below 0.
        {game(16, 1, 3, WINS), 1, 1, 0, true},
        {game(16, 1, 3, WINS), 2, 3, -1, true},
        {game(20, 5, 3, WINS), 7, 2, 5, false},
        {game(20, 5, 3, WINS), 7, 3, 4, true},
        // An adding game is over at its end count or beyond.
        {game(0, 10, 4, WINS), 5, 4, 9, false},
        {game(0, 10, 4, WINS), 8, 2, 10, true},
        {game(0, 10, 4, WINS), 8, 4, 12, true},
        // The largest move that the set-up lets through reaches the largest
        // count without overflow.
        {game(0, LARGEST - 5, 6, WINS), LARGEST - 6, 6, LARGEST, true},
        {game(LARGEST, 1, LARGEST - 1, WINS), 1, LARGEST - 1, 2 - LARGEST, true},
    };
    for (const auto& c : cases) {
        const single::Position after = single::after_move(c.configuration, {c.count}, c.amount);
        EXPECT_EQ(after.count, c.after) << c.count << " " << c.amount;
        EXPECT_EQ(single::is_over(c.configuration, after), c.over) << c.count << " " << c.amount;
    }
}

TEST(Position, StartsFromTheStartCount) {
    EXPECT_EQ(single::starting_position(game(16, 1, 3, WINS)).count, 16);
    EXPECT_EQ(single::starting_position(game(0, 10, 4, WINS)).count, 0);
}

// The target is the first count at which the game is over under the rule that
// the final move wins, the last count before it under the other rule.
TEST(DistanceToTarget, SplitsTheDistanceIntoGroupsOfTheLargestMovePlusOne) {
    struct Case {
        Configuration configuration;
        std::int32_t count;
        single::DistanceToTarget expected;
    };
    const std::vector<Case> cases = {
        {game(16, 1, 3, WINS), 16, {0, 4, 4, 0}},
        {game(16, 1, 3, WINS), 15, {0, 4, 3, 3}},
        {game(16, 1, 3, LOSES), 16, {1, 4, 3, 3}},
        {game(20, 5, 3, WINS), 15, {4, 4, 2, 3}},
        {game(2, 15, 3, WINS), 5, {15, 4, 2, 2}},
        {game(2, 15, 3, LOSES), 5, {14, 4, 2, 1}},
        // Past the target the division truncates: a remainder of 0 or less.
        {game(16, 1, 3, WINS), -2, {0, 4, 0, -2}},
        {game(0, 10, 4, LOSES), 13, {9, 5, 0, -4}},
    };
    for (const auto& c : cases) {
        const single::DistanceToTarget got = single::distance_to_target(c.configuration, {c.count});
        EXPECT_EQ(got.target, c.expected.target) << c.count;
        EXPECT_EQ(got.group, c.expected.group) << c.count;
        EXPECT_EQ(got.groups, c.expected.groups) << c.count;
        EXPECT_EQ(got.remainder, c.expected.remainder) << c.count;
    }
}

} // namespace

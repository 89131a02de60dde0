#include "single/strategy.h"

#include "tests/single/test_values.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <vector>

namespace {

using kit::LastMatchRule;

constexpr std::int32_t LARGEST = std::numeric_limits<std::int32_t>::max();
constexpr auto WINS = LastMatchRule::FINAL_MOVE_WINS;
constexpr auto LOSES = LastMatchRule::FINAL_MOVE_LOSES;

struct Game {
    LastMatchRule rule;
    std::int32_t start;
    std::int32_t end;
    std::int32_t max_per_move;
    std::int32_t count;
};

std::int32_t machine_move(const Game& g, kit::RandomEngine& random_engine) {
    return single::choose_machine_move(single_test::game(g.start, g.end, g.max_per_move, g.rule),
                                       {g.count}, random_engine);
}

struct MoveCase {
    Game game;
    // The move, or the range of the random move when lowest < highest.
    std::int32_t lowest;
    std::int32_t highest;
};

TEST(MachineMove, PlaysTheRemainderOrARandomAmount) {
    const std::vector<MoveCase> cases = {
        // Classic game, the final move wins.
        {{WINS, 16, 1, 3, 16}, 1, 3},
        {{WINS, 16, 1, 3, 15}, 3, 3},
        {{WINS, 16, 1, 3, 14}, 2, 2},
        {{WINS, 16, 1, 3, 3}, 3, 3},
        {{WINS, 16, 1, 3, 2}, 2, 2},
        // Classic game, the final move loses.
        {{LOSES, 16, 1, 3, 16}, 3, 3},
        {{LOSES, 16, 1, 3, 13}, 1, 3},
        {{LOSES, 16, 1, 3, 2}, 1, 1},
        {{LOSES, 16, 1, 3, 1}, 1, 1},
        // The random move never takes more than remain.
        {{LOSES, 10, 2, 3, 2}, 1, 2},
        {{WINS, 30, 5, 6, 11}, 1, 6},
        {{WINS, 30, 5, 6, 12}, 1, 1},
        // Adding games.
        {{WINS, 2, 15, 3, 5}, 2, 2},
        {{LOSES, 2, 15, 3, 5}, 1, 1},
        {{LOSES, 2, 15, 3, 14}, 1, 3},
        {{WINS, 2, 15, 3, 11}, 1, 3},
        {{WINS, 0, 10, 4, 8}, 2, 2},
        // Counts at the edge of the 32-bit range.
        {{WINS, LARGEST, 1, LARGEST - 1, LARGEST}, 1, LARGEST - 1},
        {{LOSES, LARGEST, 1, LARGEST - 1, LARGEST}, LARGEST - 1, LARGEST - 1},
        {{WINS, 0, LARGEST, 1, LARGEST - 1}, 1, 1},
        {{LOSES, 0, LARGEST, 1, LARGEST - 3}, 1, 1},
        {{WINS, 0, LARGEST - 5, 6, 0}, 3, 3},
    };
    for (const auto& c : cases) {
        const Game& g = c.game;
        std::set<std::int32_t> seen;
        for (std::uint32_t i = 1; i <= 200; ++i) {
            // Seeds spread over the whole range: the first draws of small
            // seeds all fall low.
            kit::RandomEngine random_engine = kit::seeded_engine(i * 2654435761u);
            const std::int32_t move = machine_move(g, random_engine);
            EXPECT_GE(move, c.lowest) << g.start << " " << g.end << " " << g.count;
            EXPECT_LE(move, c.highest) << g.start << " " << g.end << " " << g.count;
            seen.insert(move);
        }
        // A random move reaches every amount of its range.
        if (c.highest - c.lowest < 10) {
            EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.highest - c.lowest + 1))
                << g.start << " " << g.end << " " << g.count;
        }
    }
}

TEST(MachineMove, DrawsOnlyWhenTheRemainderIsZero) {
    kit::RandomEngine random_engine = kit::seeded_engine(777);
    kit::RandomEngine untouched = kit::seeded_engine(777);
    EXPECT_EQ(machine_move({WINS, 16, 1, 3, 15}, random_engine), 3);
    EXPECT_EQ(random_engine, untouched);

    const std::int32_t drawn = machine_move({WINS, 16, 1, 3, 16}, random_engine);
    EXPECT_EQ(drawn, kit::random_between(untouched, 1, 3));
    EXPECT_EQ(random_engine, untouched);

    // A draw from 1 to 1 still takes an output of the engine.
    EXPECT_EQ(machine_move({LOSES, 16, 1, 3, 1}, random_engine), 1);
    EXPECT_NE(random_engine, untouched);
    kit::random_between(untouched, 1, 1);
    EXPECT_EQ(random_engine, untouched);
}

} // namespace

#include "game_session.h"

#include "random_integer.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <vector>

namespace {

constexpr std::int32_t LARGEST = std::numeric_limits<std::int32_t>::max();

struct Position {
    std::int32_t rule;
    std::int32_t start;
    std::int32_t end;
    std::int32_t max_per_move;
    std::int32_t count;
};

struct MoveCase {
    Position position;
    // The move, or the range of the random move when lowest < highest.
    std::int32_t lowest;
    std::int32_t highest;
};

std::int32_t machine_move(const Position& p, std::uint32_t seed) {
    GameSession s("", 2, seed);
    set_position(s.game, p.rule, p.start, p.end, p.max_per_move, p.count);
    s.game.choose_machine_move();
    return s.game.move_amount;
}

TEST(MachineMove, PlaysTheRemainderOrARandomAmount) {
    const std::vector<MoveCase> cases = {
        // Classic game, the final move wins.
        {{1, 16, 1, 3, 16}, 1, 3},
        {{1, 16, 1, 3, 15}, 3, 3},
        {{1, 16, 1, 3, 14}, 2, 2},
        {{1, 16, 1, 3, 3}, 3, 3},
        {{1, 16, 1, 3, 2}, 2, 2},
        // Classic game, the final move loses.
        {{2, 16, 1, 3, 16}, 3, 3},
        {{2, 16, 1, 3, 13}, 1, 3},
        {{2, 16, 1, 3, 2}, 1, 1},
        {{2, 16, 1, 3, 1}, 1, 1},
        // The random move never takes more than remain.
        {{2, 10, 2, 3, 2}, 1, 2},
        {{1, 30, 5, 6, 11}, 1, 6},
        {{1, 30, 5, 6, 12}, 1, 1},
        // Adding games.
        {{1, 2, 15, 3, 5}, 2, 2},
        {{2, 2, 15, 3, 5}, 1, 1},
        {{2, 2, 15, 3, 14}, 1, 3},
        {{1, 2, 15, 3, 11}, 1, 3},
        {{1, 0, 10, 4, 8}, 2, 2},
        // Counts at the edge of the 32-bit range.
        {{1, LARGEST, 1, LARGEST - 1, LARGEST}, 1, LARGEST - 1},
        {{2, LARGEST, 1, LARGEST - 1, LARGEST}, LARGEST - 1, LARGEST - 1},
        {{1, 0, LARGEST, 1, LARGEST - 1}, 1, 1},
        {{2, 0, LARGEST, 1, LARGEST - 3}, 1, 1},
        {{1, 0, LARGEST - 5, 6, 0}, 3, 3},
    };
    for (const auto& c : cases) {
        const Position& p = c.position;
        std::set<std::int32_t> seen;
        for (std::uint32_t i = 1; i <= 200; ++i) {
            // Seeds spread over the whole range: the first draws of small
            // seeds all fall low.
            const std::int32_t move = machine_move(p, i * 2654435761u);
            EXPECT_GE(move, c.lowest) << p.rule << " " << p.start << " " << p.end << " " << p.count;
            EXPECT_LE(move, c.highest)
                << p.rule << " " << p.start << " " << p.end << " " << p.count;
            seen.insert(move);
        }
        // A random move reaches every amount of its range.
        if (c.highest - c.lowest < 10) {
            EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.highest - c.lowest + 1))
                << p.rule << " " << p.start << " " << p.end << " " << p.count;
        }
    }
}

TEST(MachineMove, DrawsOnlyWhenTheRemainderIsZero) {
    GameSession s("", 2, 777);
    set_position(s.game, 1, 16, 1, 3, 15);
    s.game.choose_machine_move();
    std::minstd_rand0 untouched = seeded_engine(777);
    EXPECT_EQ(s.game.random_engine, untouched);

    s.game.current_count = 16;
    s.game.choose_machine_move();
    random_between(untouched, 1, 3);
    EXPECT_EQ(s.game.random_engine, untouched);
}

} // namespace

// Checks the single-pile machine against an exhaustive solver: in every
// running position of every small configuration, the machine leaves the
// opponent lost whenever the side to move can force a win, and otherwise
// plays a legal amount.

#include "single/strategy.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <sstream>

namespace {

// The test's own account of a configuration, so that the solver does not rest on the code under
// test; rule holds the numbers 1 and 2, which are cast to kit::LastMatchRule for the machine.
struct Configuration {
    std::int32_t start;
    std::int32_t end;
    std::int32_t largest_move;
    std::int32_t rule; // 1: the ending move wins; 2: it loses
};

bool is_removing(const Configuration& c) {
    return c.start > c.end;
}

// A removing game is over once the count falls below the end: with end 1, count 1 still runs and 0
// ends it. An adding game is over once the count reaches the end, so 15 ends a game with end 15.
bool is_over(const Configuration& c, std::int32_t count) {
    return is_removing(c) ? count < c.end : count >= c.end;
}

std::int32_t after_move(const Configuration& c, std::int32_t count, std::int32_t amount) {
    return is_removing(c) ? count - amount : count + amount;
}

// Plain recursion over counts with a memo: can the side to move force a win?
class Solver {
  public:
    explicit Solver(const Configuration& c) : config_(c) {}

    // Tries amounts from 1 to the largest move and stops at the first that leaves the opponent
    // lost. Keying the memo by count alone holds because one Solver serves one configuration. Each
    // move shifts the count by at least 1 toward the end, so the recursion stops.
    bool mover_wins(std::int32_t count) {
        const auto known = memo_.find(count);
        if (known != memo_.end()) {
            return known->second;
        }
        bool wins = false;
        for (std::int32_t amount = 1; amount <= config_.largest_move && !wins; ++amount) {
            wins = leaves_opponent_lost(count, amount);
        }
        memo_[count] = wins;
        return wins;
    }

    // A move that ends the game wins for the mover under rule 1 and loses under rule 2. Any other
    // move wins exactly when the opponent cannot force a win from the new count. In a removing
    // game an amount above the count lands below the end and so counts as ending it.
    bool leaves_opponent_lost(std::int32_t count, std::int32_t amount) {
        const std::int32_t next = after_move(config_, count, amount);
        if (is_over(config_, next)) {
            return config_.rule == 1;
        }
        return !mover_wins(next);
    }

  private:
    Configuration config_;
    std::map<std::int32_t, bool> memo_;
};

std::string describe(const Configuration& c, std::int32_t count, std::int32_t amount) {
    std::ostringstream text;
    text << "start " << c.start << ", end " << c.end << ", largest move " << c.largest_move
         << ", rule " << c.rule << ", count " << count << ": machine plays " << amount;
    return text.str();
}

// Goes over every start from 0 to 40, end from 1 to 40, largest move from 1 to 8 and both rules.
TEST(SinglePileSolver, MachinePlaysTheWinningMoveWheneverOneExists) {
    kit::RandomEngine random_engine = kit::seeded_engine(4242u);
    int positions = 0;
    for (std::int32_t start = 0; start <= 40; ++start) {
        for (std::int32_t end = 1; end <= 40; ++end) {
            // Skips starts and ends that lie less than 3 apart.
            if (std::abs(start - end) < 3) {
                continue;
            }
            for (std::int32_t largest_move = 1; largest_move <= 8; ++largest_move) {
                for (std::int32_t rule = 1; rule <= 2; ++rule) {
                    const Configuration config{start, end, largest_move, rule};
                    const single::Configuration game{.start_count = start,
                                                     .end_count = end,
                                                     .max_per_move = largest_move,
                                                     .last_match_rule =
                                                         static_cast<kit::LastMatchRule>(rule)};
                    Solver solver(config);
                    // The running counts: a removing game from 16 to 1 runs at 1 through 16, an
                    // adding game from 2 to 15 at 2 through 14.
                    const std::int32_t low = is_removing(config) ? end : start;
                    const std::int32_t high = is_removing(config) ? start : end - 1;
                    for (std::int32_t count = low; count <= high; ++count) {
                        const std::int32_t amount =
                            single::choose_machine_move(game, {count}, random_engine);
                        ++positions;
                        ASSERT_GE(amount, 1) << describe(config, count, amount);
                        ASSERT_LE(amount, largest_move) << describe(config, count, amount);
                        // Only a removing game bounds the amount by the matches left.
                        if (is_removing(config)) {
                            ASSERT_LE(amount, count) << describe(config, count, amount);
                        }
                        // Where the mover cannot force a win, any legal amount passes.
                        if (solver.mover_wins(count)) {
                            ASSERT_TRUE(solver.leaves_opponent_lost(count, amount))
                                << describe(config, count, amount);
                        }
                    }
                }
            }
        }
    }
    // Fails should the loops ever cover no position at all.
    EXPECT_GT(positions, 0);
}

} // namespace

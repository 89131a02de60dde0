// Checks the multi-pile machine against an exhaustive solver: from every
// position of up to five piles of up to seven matches, under both rules, the
// machine leaves the opponent lost whenever the side to move can force a win,
// always plays a legal move, and every forecast names the side that then
// wins with best play.

#include "game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <vector>

namespace {

using Position = std::vector<std::int32_t>;

bool all_empty(const Position& piles) {
    return std::all_of(piles.begin(), piles.end(), [](std::int32_t p) { return p == 0; });
}

// Plain recursion over positions (sorted, since the order of the piles does
// not matter to the outcome) with a memo.
class Solver {
  public:
    explicit Solver(std::int32_t rule) : rule_(rule) {}

    bool mover_wins(Position piles) {
        std::sort(piles.begin(), piles.end());
        const auto known = memo_.find(piles);
        if (known != memo_.end()) {
            return known->second;
        }
        bool wins = false;
        for (std::size_t pile = 0; pile < piles.size() && !wins; ++pile) {
            for (std::int32_t amount = 1; amount <= piles[pile] && !wins; ++amount) {
                wins = leaves_opponent_lost(piles, pile, amount);
            }
        }
        memo_[piles] = wins;
        return wins;
    }

    bool leaves_opponent_lost(Position piles, std::size_t pile, std::int32_t amount) {
        piles[pile] -= amount;
        if (all_empty(piles)) {
            return rule_ == 1; // the mover took the last match
        }
        return !mover_wins(piles);
    }

  private:
    std::int32_t rule_;
    std::map<Position, bool> memo_;
};

std::string describe(const Position& piles, std::int32_t rule, std::int32_t pile,
                     std::int32_t amount) {
    std::ostringstream text;
    text << "rule " << rule << ", piles";
    for (auto p : piles) {
        text << ' ' << p;
    }
    text << ": machine takes " << amount << " from pile " << pile;
    return text.str();
}

void set_position(MultiPileGame& game, const Position& piles, std::int32_t rule) {
    for (std::int32_t i = 0; i <= MAX_PILES; ++i) {
        game.piles[i] = 0;
        for (std::int32_t j = 0; j <= MAX_BITS; ++j) {
            game.bit_table[i][j] = 0;
        }
    }
    game.pile_count = static_cast<std::int32_t>(piles.size());
    game.max_initial_size = 0;
    for (std::size_t i = 0; i < piles.size(); ++i) {
        game.piles[i + 1] = piles[i];
        game.bit_table[i + 1][0] = 7;
    }
    game.max_initial_size = 7;
    game.bit_width = 3;
    game.last_match_rule = rule;
    game.move_pile = 0;
    game.shown_removed = 0;
    game.compute_pile_bits();
}

// Every position of n piles of 0 to 7 matches with at least one match.
std::vector<Position> positions_of(std::size_t pile_count) {
    std::vector<Position> all;
    Position piles(pile_count, 0);
    while (true) {
        if (!all_empty(piles)) {
            all.push_back(piles);
        }
        std::size_t digit = 0;
        while (digit < pile_count && piles[digit] == 7) {
            piles[digit++] = 0;
        }
        if (digit == pile_count) {
            return all;
        }
        ++piles[digit];
    }
}

class MultiPileSolver : public ::testing::TestWithParam<std::int32_t> {};

TEST_P(MultiPileSolver, MachinePlaysTheWinningMoveAndForecastsTruly) {
    const std::int32_t rule = GetParam();
    Solver solver(rule);
    std::istringstream in;
    std::ostringstream out;
    MultiPileGame game(in, out, 99u);
    game.fill_texts(2);
    const std::string machine_wins = std::string(game.texts.text_forecast_win_rule_big_pile_odd);
    const std::string player_wins = std::string(game.texts.text_forecast_win_rule_singles_even);
    const std::string machine_loses = std::string(game.texts.text_forecast_lose_rule_singles_odd);

    std::vector<Position> all;
    for (std::size_t count = 1; count <= 5; ++count) {
        const auto some = positions_of(count);
        all.insert(all.end(), some.begin(), some.end());
    }
    all.push_back({1, 3, 5, 7});

    for (const auto& position : all) {
        // Several draws per position, so that the random choices vary.
        for (int attempt = 0; attempt < 3; ++attempt) {
            set_position(game, position, rule);
            out.str("");
            game.machine_move_choice();
            const std::int32_t pile = game.move_pile;
            const std::int32_t amount = game.move_amount;
            const std::string what = describe(position, rule, pile, amount);
            ASSERT_GE(pile, 1) << what;
            ASSERT_LE(pile, game.pile_count) << what;
            ASSERT_GE(amount, 1) << what;
            ASSERT_LE(amount, position[static_cast<std::size_t>(pile - 1)]) << what;

            const bool winning = solver.mover_wins(position);
            if (winning) {
                ASSERT_TRUE(solver.leaves_opponent_lost(position,
                                                        static_cast<std::size_t>(pile - 1), amount))
                    << what;
            }
            const std::string forecast = out.str();
            const auto big_piles = std::count_if(position.begin(), position.end(),
                                                 [](std::int32_t p) { return p > 1; });
            ASSERT_EQ(!forecast.empty(), big_piles <= 1)
                << what << ": a forecast exactly when the endgame rules decide";
            if (!forecast.empty()) {
                const bool says_machine_wins = forecast == machine_wins;
                ASSERT_TRUE(says_machine_wins || forecast == player_wins ||
                            forecast == machine_loses)
                    << what << ", forecast \"" << forecast << "\"";
                ASSERT_EQ(says_machine_wins, winning)
                    << what << ", forecast \"" << forecast << "\"";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothRules, MultiPileSolver, ::testing::Values(1, 2), [](const auto& info) {
    return info.param == 1 ? std::string("LastMatchWins") : std::string("LastMatchLoses");
});

} // namespace

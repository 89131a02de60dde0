// Checks the multi-pile machine against an exhaustive solver: from every
// position of up to five piles of up to seven matches, under both rules, the
// machine leaves the opponent lost whenever the side to move can force a win,
// always plays a legal move, and every forecast names the side that then
// wins with best play.

#include "kit/random_integer.h"
#include "kit/vocabulary.h"
#include "multi/position.h"
#include "multi/strategy.h"
#include "multi/texts.h"
#include "multi/turn_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Piles = std::vector<std::int32_t>;

bool all_empty(const Piles& piles) {
    return std::all_of(piles.begin(), piles.end(), [](std::int32_t p) { return p == 0; });
}

// Plain recursion over positions (sorted, since the order of the piles does
// not matter to the outcome) with a memo.
class Solver {
  public:
    explicit Solver(kit::LastMatchRule rule) : rule_(rule) {}

    bool mover_wins(Piles piles) {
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

    bool leaves_opponent_lost(Piles piles, std::size_t pile, std::int32_t amount) {
        piles[pile] -= amount;
        if (all_empty(piles)) {
            return rule_ == kit::LastMatchRule::FINAL_MOVE_WINS; // the mover took the last match
        }
        return !mover_wins(piles);
    }

  private:
    kit::LastMatchRule rule_;
    std::map<Piles, bool> memo_;
};

std::string describe(const Piles& piles, kit::LastMatchRule rule, multi::Move move) {
    std::ostringstream text;
    text << "rule " << static_cast<std::int32_t>(rule) << ", piles";
    for (auto p : piles) {
        text << ' ' << p;
    }
    text << ": machine takes " << move.amount << " from pile " << move.pile;
    return text.str();
}

// Every position of n piles of 0 to 7 matches with at least one match.
std::vector<Piles> positions_of(std::size_t pile_count) {
    std::vector<Piles> all;
    Piles piles(pile_count, 0);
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

// The rule by its number, 1 or 2, so that the test names show it.
class MultiPileSolver : public ::testing::TestWithParam<std::int32_t> {};

TEST_P(MultiPileSolver, MachinePlaysTheWinningMoveAndForecastsTruly) {
    const auto rule = static_cast<kit::LastMatchRule>(GetParam());
    Solver solver(rule);
    kit::RandomEngine random_engine = kit::seeded_engine(99u);
    const multi::MultiTexts& texts = multi::texts_in_language(kit::Language::ENGLISH);
    const std::string_view machine_wins = texts.text_forecast_win_rule_big_pile_odd;
    const std::string_view player_wins = texts.text_forecast_win_rule_singles_even;
    const std::string_view machine_loses = texts.text_forecast_lose_rule_singles_odd;

    std::vector<Piles> all;
    for (std::size_t count = 1; count <= 5; ++count) {
        const auto some = positions_of(count);
        all.insert(all.end(), some.begin(), some.end());
    }
    all.push_back({1, 3, 5, 7});

    for (const auto& position : all) {
        // Several draws per position, so that the random choices vary.
        for (int attempt = 0; attempt < 3; ++attempt) {
            const multi::MachineMove choice =
                multi::choose_machine_move(multi::Position(position), rule, random_engine);
            const multi::Move move = choice.move;
            const std::string what = describe(position, rule, move);
            ASSERT_GE(move.pile, 0) << what;
            ASSERT_LT(move.pile, static_cast<std::int32_t>(position.size())) << what;
            ASSERT_GE(move.amount, 1) << what;
            ASSERT_LE(move.amount, position[static_cast<std::size_t>(move.pile)]) << what;

            const bool winning = solver.mover_wins(position);
            if (winning) {
                ASSERT_TRUE(solver.leaves_opponent_lost(
                    position, static_cast<std::size_t>(move.pile), move.amount))
                    << what;
            }
            const std::string_view forecast =
                choice.forecast ? multi::forecast_text(texts, *choice.forecast) : "";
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

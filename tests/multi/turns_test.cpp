#include "kit/random_integer.h"
#include "kit/vocabulary.h"
#include "multi/position.h"
#include "multi/texts.h"
#include "tests/multi/test_values.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using multi_test::drawing_of;
using multi_test::english;
using multi_test::piles_in_mode;
using multi_test::run_script;

// The player names a pile by its size: the move is made on one of the piles of
// exactly that size, never on a larger one, and which of them is the run's
// first draw among them.
TEST(PlayerMove, IsMadeOnAPileOfExactlyTheNamedSize) {
    // English, all games, piles of 2, 5, 2 and 9, the last match wins, the
    // player first takes 2 from a pile of 2; then the input ends.
    const std::string script = "2\n1\n2\n4\n2\n5\n2\n9\n1\n1\n2\n2\n";
    const std::vector<std::int32_t> initial = {2, 5, 2, 9};
    const std::vector<std::int32_t> piles_of_two = {0, 2};
    const auto configuration = piles_in_mode(kit::DisplayMode::WHOLE_GAME, initial);
    const multi::MultiTexts& t = english();
    const std::string report =
        std::string(t.text_player_removes) + "2" + std::string(t.text_player_match_word) +
        std::string(t.text_player_plural_suffix) + std::string(t.text_player_from_pile_of) +
        "2 . \n \n " + std::string(t.text_press_enter);
    std::vector<int> taken(initial.size(), 0);
    // Seeds far apart: the first draws of nearby small seeds all fall low.
    for (std::uint32_t seed = 1; seed < 2000000; seed += 100003) {
        kit::RandomEngine expected_engine = kit::seeded_engine(seed);
        const std::int32_t pile =
            piles_of_two[static_cast<std::size_t>(kit::random_between(expected_engine, 1, 2) - 1)];
        const multi::Position after = multi::Position(initial).after_move({pile, 2});
        const auto run = run_script(script, seed);
        EXPECT_NE(run.output.find(report + drawing_of(configuration, after)), std::string::npos)
            << "seed " << seed << ": the pile of 2 numbered " << pile << " is emptied";
        ++taken[static_cast<std::size_t>(pile)];
    }
    EXPECT_GT(taken[0], 0);
    EXPECT_GT(taken[2], 0);
}

} // namespace

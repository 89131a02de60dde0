#include "kit/platform.h"
#include "multi/texts.h"
#include "tests/multi/test_values.h"
#include "tests/support/files.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using multi_test::drawing_of;
using multi_test::english;
using multi_test::piles_in_mode;
using multi_test::run_script;

// Whole runs compared with their transcripts (golden/NAME.in, golden/NAME.out),
// played with the seed of each. On a difference the actual output is left in
// the build folder as NAME.actual, for reading.
TEST(Transcripts, WholeRunsMatchTheirTranscripts) {
    struct Case {
        std::string name;
        std::uint32_t seed;
    };
    const std::vector<Case> cases = {
        // English, binary help, classic piles, the last match wins. The player
        // opens with refused answers (8 matches; sizes 3 and 4 for 4 matches),
        // the game runs to the machine's last match through the endgame rules,
        // a replay follows with the machine first, the player stops it at the
        // amount question and declines both questions.
        {"classic_binary_help", 1},
        // Italian, current game only, 50 custom piles (after refusals of 0 and
        // 51 piles and of a size of 0), the last match loses, the machine
        // first; the player stops at the pile question, declines the replay and
        // sets up the classic game in the all-games display, played to the
        // player's last match.
        {"fifty_piles_then_classic", 12345},
        // Spanish, binary help, custom piles of 2 and 3, the last match wins,
        // the machine first: its nim-sum move, the player empties a pile of 2
        // and the endgame rules take the other with their forecast. In the
        // replay the player first, the machine's random move, and the player
        // stops at the pile question and declines both questions.
        {"spanish_endgame_forecasts", 1},
        // Chinese, the set-up alone (the all-games display, the classic piles,
        // a refused 0 to the rule question, then the last match loses); the
        // input ends at the question who plays first.
        {"chinese_setup", 1},
        // Portuguese, binary help, custom piles of 2, 3 and 5, the last match
        // wins, the player first: a match from the pile of 2, the machine's
        // one winning move, and a stop at the amount question.
        {"portuguese_setup", 1},
        // German, all games, custom piles of 3 and 4, the last match loses,
        // the player first, who stops at once.
        {"german_setup", 1},
        // Chinese, current game only, one custom pile of 5, the last match
        // wins, the machine first: it forecasts its win and takes the pile.
        {"chinese_custom_setup", 1},
    };
    const std::filesystem::path dir = GOLDEN_DIR;
    for (const auto& c : cases) {
        const std::string script = support::read_file(dir / (c.name + ".in"));
        ASSERT_FALSE(script.empty()) << c.name;
        const auto run = run_script(script, c.seed);
        const std::string expected = support::read_file(dir / (c.name + ".out"));
        if (run.output != expected) {
            std::ofstream(c.name + ".actual", std::ios::binary) << run.output;
        }
        EXPECT_EQ(run.status, 1) << c.name;
        EXPECT_EQ(run.output, expected) << "see " << c.name << ".actual";
    }
}

// A new set-up starts from nothing of the one before: after fifty piles the
// classic set-up draws its four piles alone.
TEST(Transcripts, NewSetUpAfterFiftyPilesDrawsTheClassicPilesAlone) {
    const std::filesystem::path dir = GOLDEN_DIR;
    const auto run = run_script(support::read_file(dir / "fifty_piles_then_classic.in"), 12345);
    const multi::MultiTexts& italian = multi::texts_in_language(kit::Language::ITALIAN);
    const std::vector<std::int32_t> classic(multi::CLASSIC_PILES.begin(),
                                            multi::CLASSIC_PILES.end());
    const std::string classic_set_up =
        std::string(italian.text_ask_classic_or_custom) +
        drawing_of(piles_in_mode(kit::DisplayMode::WHOLE_GAME, classic), multi::Position(classic)) +
        std::string(italian.text_ask_last_match_rule);
    EXPECT_NE(run.output.find(classic_set_up), std::string::npos);
}

// A replay opens with a cleared screen in the current-game display, or with
// the line of asterisks in the others, then draws every pile at its initial
// size again and asks who plays first.
TEST(Replay, DrawsTheInitialPilesUnderItsOpening) {
    const std::string stars(94, '*');
    struct Case {
        kit::DisplayMode mode;
        std::string opening;
    };
    const std::vector<Case> cases = {
        {kit::DisplayMode::CURRENT_GAME_ONLY, std::string(kit::CLEAR_SCREEN)},
        {kit::DisplayMode::WHOLE_GAME, " \n \n \n  " + stars + " \n "},
        {kit::DisplayMode::WITH_HELP, " \n \n \n  " + stars + " \n "},
    };
    const multi::MultiTexts& texts = english();
    for (const auto& c : cases) {
        // Piles of 2 and 6, the last match wins, the player first: 2 from the
        // pile of 2, and the machine takes the 6 and wins. In the replay the
        // player takes 1 from the pile of 2, the machine 5 from the pile of 6,
        // and the player stops at the pile question.
        const std::string mode = std::to_string(static_cast<int>(c.mode));
        const auto run = run_script("2\n" + mode + "\n2\n2\n2\n6\n1\n1\n2\n2\n\n\n\n" +
                                    "1\n1\n1\n2\n\n\n\n1\n0\n0\n0\n");
        const std::string replay_opening =
            std::string(texts.text_game_over) + std::string(texts.text_player_lost_machine_last) +
            std::string(texts.text_ask_replay_game) + c.opening +
            drawing_of(piles_in_mode(c.mode, {2, 6}), multi::Position({2, 6})) +
            std::string(texts.text_ask_who_first);
        EXPECT_NE(run.output.find(replay_opening), std::string::npos) << "mode " << mode;
        const std::string machine_takes_5_of_6 = std::string(texts.text_machine_removes) + "5" +
                                                 std::string(texts.text_machine_match_word) +
                                                 std::string(texts.text_machine_plural_suffix) +
                                                 std::string(texts.text_machine_from_pile_of) + "6";
        EXPECT_NE(run.output.find(machine_takes_5_of_6), std::string::npos) << "mode " << mode;
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(run.output.ends_with(texts.text_ask_play_again_on_size_stop))
            << "mode " << mode;
    }
}

} // namespace

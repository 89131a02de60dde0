#include "single/entry.h"
#include "single/texts.h"
#include "tests/single/test_values.h"
#include "tests/support/failing_stream.h"
#include "tests/support/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

using single::SingleTexts;

using single_test::english;

struct Transcript {
    std::string output;
    int status;
};

Transcript run_script(const std::string& input, std::uint32_t seed = 4242) {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int status = single::run_onepile(in, out, err, seed);
    return {out.str(), status};
}

// Whole runs compared with their golden transcripts (golden/NAME.in and
// golden/NAME.out): each script follows a line where the machine's moves are
// forced.
TEST(WholeGames, MatchTheirTranscripts) {
    const std::vector<std::string> names = {
        // Classic, mode 1, final move wins, player first; both replay questions no.
        "classic_rule1",
        // Classic, help display, final move loses, machine first; replay yes,
        // a refused move, a stop with 0.
        "classic_rule2_replay",
        // Custom removing game to 5 with refused end counts; play again yes;
        // an adding game with the help display.
        "custom_then_adding",
        // Adding game in mode 0 (cleared screen), final move loses, the player
        // passes the end; replay yes, then a stop.
        "adding_rule2_cleared",
        // The set-up screens of the other languages, each then a move of each
        // side and a stop. French, help display, removing to 2 (its pile of
        // last matches), the final move wins, the player first; Spanish, the
        // whole game, removing to 2, the final move loses, the machine first;
        // Portuguese, mode 0, adding to 15, the final move loses; Italian,
        // help display, adding to 12, the final move wins; Chinese, the whole
        // game, removing to 2, the final move wins, the player first.
        "french_setup",
        "spanish_setup",
        "portuguese_setup",
        "italian_setup",
        "chinese_custom_setup",
    };
    const std::filesystem::path dir = SINGLE_GOLDEN_DIR;
    for (const auto& name : names) {
        const std::string script = support::read_file(dir / (name + ".in"));
        ASSERT_FALSE(script.empty()) << name;
        const Transcript run = run_script(script);
        EXPECT_EQ(run.status, 1) << name;
        EXPECT_EQ(run.output, support::read_file(dir / (name + ".out"))) << name;
    }
}

TEST(WholeGames, RunsInEveryLanguage) {
    for (int language = 1; language <= 7; ++language) {
        const std::string input = std::to_string(language) + "\n1\n1\n1\n1\n3\n\n\n\n0\n0\n0\n";
        const Transcript run = run_script(input);
        const SingleTexts& texts = single::texts_in_language(static_cast<kit::Language>(language));
        EXPECT_NE(run.output.find(texts.text_title), std::string::npos) << language;
        EXPECT_NE(run.output.find(texts.text_game_interrupted), std::string::npos) << language;
        EXPECT_TRUE(run.output.ends_with(texts.text_ask_play_again)) << language;
    }
}

// The verdict names the side that made the ending move, under the rule: a
// custom game from 4 to 1, where the player either takes more than remain
// (largest move 5) or leaves the machine the last match (largest move 3).
TEST(WholeGames, VerdictFollowsTheEndingMoveAndTheRule) {
    struct Case {
        std::string input;
        std::string_view SingleTexts::*verdict;
    };
    const std::string custom = "2\n1\n2\n4\n1\n";
    const std::vector<Case> cases = {
        {custom + "5\n1\n1\n5\n\n0\n0\n", &SingleTexts::text_player_won},
        {custom + "5\n2\n1\n5\n\n0\n0\n", &SingleTexts::text_player_lost},
        {custom + "3\n1\n1\n3\n\n\n\n0\n0\n", &SingleTexts::text_machine_won},
        {custom + "3\n2\n1\n3\n\n\n\n0\n0\n", &SingleTexts::text_machine_lost},
    };
    const SingleTexts& t = english();
    const std::string_view SingleTexts::*all_verdicts[] = {
        &SingleTexts::text_player_won, &SingleTexts::text_player_lost,
        &SingleTexts::text_machine_won, &SingleTexts::text_machine_lost};
    for (const auto& c : cases) {
        const Transcript run = run_script(c.input);
        const std::string ending = std::string(t.text_game_over) + std::string(t.*c.verdict) +
                                   std::string(t.text_ask_replay_game);
        EXPECT_NE(run.output.find(ending), std::string::npos) << c.input;
        for (const auto verdict : all_verdicts) {
            EXPECT_EQ(run.output.find(t.*verdict) == std::string::npos, verdict != c.verdict)
                << c.input;
        }
    }
}

// The menu, the display-mode question and the rest, up to where the input
// ends: the run stops there with a line feed and status 1.
TEST(EndOfInput, EndsTheRunAtEveryQuestion) {
    struct Case {
        std::string input;
        std::string last_prompt;
    };
    const SingleTexts& t = english();
    const std::string classic = "2\n1\n1\n";
    const std::vector<Case> cases = {
        {"", "Your choice ? :    "},
        {"9\n", "Your choice ? :    "},
        {"2\n", std::string(t.text_ask_display_mode)},
        {"2\n1\n", std::string(t.text_ask_classic_or_custom)},
        {"2\n1\n2\n", std::string(t.text_ask_start_count)},
        {"2\n1\n2\n10\n", std::string(t.text_ask_end_count)},
        {"2\n1\n2\n10\n9\n", std::string(t.text_ask_end_count)},
        {"2\n1\n2\n10\n1\n", std::string(t.text_ask_max_remove)},
        {"2\n1\n2\n10\n1\n3\n", std::string(t.text_ask_last_match_rule)},
        {classic, std::string(t.text_ask_last_match_rule)},
        {classic + "1\n", std::string(t.text_ask_who_first)},
        {classic + "1\n1\n", std::string(t.text_ask_remove_count)},
        {classic + "1\n1\n4\n", std::string(t.text_ask_remove_count)},
        // At the pauses: they return at once, and the next question ends it.
        {classic + "1\n1\n3", std::string(t.text_ask_remove_count)},
        {classic + "1\n2\n", std::string(t.text_ask_remove_count)},
        {classic + "1\n1\n0\n", std::string(t.text_ask_replay_game)},
        {classic + "1\n1\n0\n0\n", std::string(t.text_ask_play_again)},
        {classic + "1\n1\n0\n1\n", std::string(t.text_ask_who_first)},
    };
    for (const auto& c : cases) {
        const Transcript run = run_script(c.input);
        EXPECT_EQ(run.status, 1) << c.input;
        EXPECT_TRUE(run.output.ends_with(c.last_prompt + "\n")) << c.input;
    }
}

} // namespace

// Output that fails, at once or in the middle of a game: the run stops at the
// next question, with status 2 and one line on the error stream, and reads
// no further answers.
TEST(OutputFails, TheRunStopsAtTheNextQuestionWithStatus2) {
    const std::string input = "2\n1\n1\n1\n1\n3\n\n\n\n1\n\n\n\n0\n0\n0\n";
    for (const std::size_t capacity : {0, 100, 3000}) {
        std::istringstream in(input);
        support::FailingBuffer failing(capacity);
        std::ostream out(&failing);
        std::ostringstream err;
        EXPECT_EQ(single::run_onepile(in, out, err, 4242), 2) << capacity;
        EXPECT_EQ(err.str(), "onepile: cannot write to standard output: No space left on device\n");
        EXPECT_EQ(failing.written(), run_script(input).output.substr(0, capacity));
        EXPECT_LT(in.tellg(), static_cast<std::streamoff>(input.size())) << capacity;
    }
}

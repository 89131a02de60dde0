#include "kit/language_menu.h"
#include "multi/entry.h"
#include "multi/texts.h"
#include "tests/multi/test_values.h"
#include "tests/support/failing_stream.h"
#include "tests/support/text_helpers.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using multi_test::english;
using multi_test::run_script;

// Wherever the input ends, the question that waits for an answer is the last
// thing printed, then one line feed, and the run ends with status 1.
TEST(EndOfInput, EndsTheRunAfterALineFeedAtEveryQuestion) {
    struct Case {
        std::string input;
        std::string last_question;
    };
    const multi::MultiTexts& texts = english();
    const std::string classic = "2\n1\n1\n1\n1\n";
    const std::vector<Case> cases = {
        {"", kit::LANGUAGE_MENU},
        {"9\n", kit::LANGUAGE_MENU},
        {"2\n", std::string(texts.text_ask_display_mode)},
        {"2\n1\n", std::string(texts.text_ask_classic_or_custom)},
        {"2\n1\n2\n", std::string(texts.text_ask_pile_count)},
        {"2\n1\n2\n2\n5\n", std::string(texts.text_ask_pile_size)},
        {"2\n1\n1\n", std::string(texts.text_ask_last_match_rule)},
        {"2\n1\n1\n1\n", std::string(texts.text_ask_who_first)},
        {classic, std::string(texts.text_ask_remove_count)},
        {classic + "3\n", std::string(texts.text_ask_pile_by_size)},
        {classic + "0\n", std::string(texts.text_ask_replay_game_on_amount_stop)},
        {classic + "0\n0\n", std::string(texts.text_ask_play_again_on_amount_stop)},
        {classic + "3\n0\n0\n", std::string(texts.text_ask_play_again_on_size_stop)},
    };
    for (const auto& c : cases) {
        const auto run = run_script(c.input);
        EXPECT_EQ(run.status, 1) << c.input;
        EXPECT_TRUE(run.output.ends_with(c.last_question + "\n")) << c.input;
    }
}

TEST(EndOfInput, PausesReturnAtOnceAndTheNextQuestionEndsTheRun) {
    // The player's move is answered, then nothing more: the three pauses of
    // the two moves return at once and the next amount question ends it.
    const multi::MultiTexts& texts = english();
    const auto run = run_script("2\n1\n1\n1\n1\n3\n3\n");
    EXPECT_EQ(run.status, 1);
    const std::string after_answers = run.output.substr(run.output.find(texts.text_player_removes));
    EXPECT_EQ(support::occurrences(after_answers, texts.text_press_enter), 3);
    EXPECT_NE(after_answers.find(texts.text_machine_removes), std::string::npos);
    EXPECT_TRUE(run.output.ends_with(std::string(texts.text_ask_remove_count) + "\n"));
}

// Output that fails, at once or in the middle of a game: the run stops at the
// next question, with status 2 and one line on the error stream, and reads
// no further answers.
TEST(OutputFails, TheRunStopsAtTheNextQuestionWithStatus2) {
    const std::string input = "2\n1\n1\n1\n1\n1\n1\n\n\n\n0\n0\n0\n";
    const std::string complete = run_script(input).output;
    for (const std::size_t capacity : {0, 100, 1500}) {
        std::istringstream in(input);
        support::FailingBuffer failing(capacity);
        std::ostream out(&failing);
        std::ostringstream err;
        EXPECT_EQ(multi::run_manypiles(in, out, err, 1), 2) << capacity;
        EXPECT_EQ(err.str(),
                  "manypiles: cannot write to standard output: No space left on device\n");
        EXPECT_EQ(failing.written(), complete.substr(0, capacity));
        EXPECT_LT(in.tellg(), static_cast<std::streamoff>(input.size())) << capacity;
    }
}

} // namespace

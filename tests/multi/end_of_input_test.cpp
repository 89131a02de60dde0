#include "entry.h"
#include "failing_stream.h"
#include "language_menu.h"
#include "texts.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

const MultiTexts& ENGLISH = multi_texts(LANGUAGE_ENGLISH);

struct Case {
    std::string input;
    std::string last_question;
};

// Wherever the input ends, the question that waits for an answer is the last
// thing printed, then one line feed, and the run ends with status 1.
TEST(EndOfInput, EndsTheRunAfterALineFeedAtEveryQuestion) {
    const std::string classic = "2\n1\n1\n1\n1\n";
    const std::vector<Case> cases = {
        {"", LANGUAGE_MENU},
        {"9\n", LANGUAGE_MENU},
        {"2\n", std::string(ENGLISH.text_ask_display_mode)},
        {"2\n1\n", std::string(ENGLISH.text_ask_classic_or_custom)},
        {"2\n1\n2\n", std::string(ENGLISH.text_ask_pile_count)},
        {"2\n1\n2\n2\n5\n", std::string(ENGLISH.text_ask_pile_size)},
        {"2\n1\n1\n", std::string(ENGLISH.text_ask_last_match_rule)},
        {"2\n1\n1\n1\n", std::string(ENGLISH.text_ask_who_first)},
        {classic, std::string(ENGLISH.text_ask_remove_count)},
        {classic + "3\n", std::string(ENGLISH.text_ask_pile_by_size)},
        {classic + "0\n", std::string(ENGLISH.text_ask_replay_game_on_amount_stop)},
        {classic + "0\n0\n", std::string(ENGLISH.text_ask_play_again_on_amount_stop)},
        {classic + "3\n0\n0\n", std::string(ENGLISH.text_ask_play_again_on_size_stop)},
    };
    for (const auto& c : cases) {
        std::istringstream in(c.input);
        std::ostringstream out;
        EXPECT_EQ(run_manypiles(in, out, out, 1), 1) << c.input;
        EXPECT_TRUE(out.str().ends_with(c.last_question + "\n")) << c.input;
    }
}

TEST(EndOfInput, PausesReturnAtOnceAndTheNextQuestionEndsTheRun) {
    // The player's move is answered, then nothing more: the three pauses of
    // the two moves return at once and the next amount question ends it.
    std::istringstream in("2\n1\n1\n1\n1\n3\n3\n");
    std::ostringstream out;
    EXPECT_EQ(run_manypiles(in, out, out, 1), 1);
    const std::string text = out.str();
    const std::string after_answers = text.substr(text.find(ENGLISH.text_player_removes));
    std::size_t pauses = 0;
    for (auto at = after_answers.find(ENGLISH.text_press_enter); at != std::string::npos;
         at = after_answers.find(ENGLISH.text_press_enter, at + 1)) {
        ++pauses;
    }
    EXPECT_EQ(pauses, 3u);
    EXPECT_NE(after_answers.find(ENGLISH.text_machine_removes), std::string::npos);
    EXPECT_TRUE(text.ends_with(std::string(ENGLISH.text_ask_remove_count) + "\n"));
}

} // namespace

namespace {

// Output that fails, at once or in the middle of a game: the run stops at the
// next question, with status 2 and one line on the error stream, and reads
// no further answers.
TEST(OutputFails, TheRunStopsAtTheNextQuestionWithStatus2) {
    const std::string input = "2\n1\n1\n1\n1\n1\n1\n\n\n\n0\n0\n0\n";
    std::istringstream complete_in(input);
    std::ostringstream complete;
    run_manypiles(complete_in, complete, complete, 1);
    for (const std::size_t capacity : {0, 100, 1500}) {
        std::istringstream in(input);
        FailingBuffer failing(capacity);
        std::ostream out(&failing);
        std::ostringstream err;
        EXPECT_EQ(run_manypiles(in, out, err, 1), 2) << capacity;
        EXPECT_EQ(err.str(),
                  "manypiles: cannot write to standard output: No space left on device\n");
        EXPECT_EQ(failing.written(), complete.str().substr(0, capacity));
        EXPECT_LT(in.tellg(), static_cast<std::streamoff>(input.size())) << capacity;
    }
}

} // namespace

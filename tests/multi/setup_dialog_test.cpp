/*
 * Tests the multi-pile set-up dialog. run_setup_dialog asks for the display mode, the set-up, the
 * piles and the rule, and returns a Configuration. ask_custom_piles asks for the pile count and
 * each size. Each run reads a scripted answer stream and writes questions and drawings into one
 * string stream, so the exact order of the output can be checked. The expected drawing comes from
 * drawing_of, which runs the same display code, so these tests fix where the drawing appears, not
 * how it looks.
 */
#include "kit/answer_reader.h"
#include "kit/repeated_output.h"
#include "kit/vocabulary.h"
#include "multi/configuration.h"
#include "multi/position.h"
#include "multi/setup_dialog.h"
#include "multi/texts.h"
#include "tests/multi/test_values.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using multi_test::drawing_of;
using multi_test::english;
using multi_test::piles_in_mode;

struct DialogRun {
    multi::Configuration configuration;
    std::string output;
};

// The reader and the writer share one output stream, so the questions and the drawing land in the
// order they are written.
DialogRun run_dialog(const std::string& input) {
    std::istringstream in(input);
    std::ostringstream out;
    kit::AnswerReader reader(in, out);
    kit::RepeatedWriter writer(out);
    multi::Configuration configuration = multi::run_setup_dialog(reader, writer, english());
    return {configuration, out.str()};
}

struct PilesRun {
    std::vector<std::int32_t> piles;
    std::string output;
};

PilesRun ask_piles(const std::string& input) {
    std::istringstream in(input);
    std::ostringstream out;
    kit::AnswerReader reader(in, out);
    std::vector<std::int32_t> piles = multi::ask_custom_piles(reader, out, english());
    return {piles, out.str()};
}

// The introduction, the display-mode question, the rules, the classic
// question, then at once the drawing of the classic piles (the classic set-up
// asks nothing) and the rule question.
TEST(SetupDialog, ClassicSetUpAsksNothingAndDrawsItsPilesOnce) {
    const multi::MultiTexts& t = english();
    // The answers are 2 for the display mode with help, 1 for the classic set-up, and 2 for the
    // rule where the final move loses.
    const DialogRun run = run_dialog("2\n1\n2\n");
    const std::vector<std::int32_t> classic(multi::CLASSIC_PILES.begin(),
                                            multi::CLASSIC_PILES.end());
    EXPECT_EQ(run.configuration.display_mode, kit::DisplayMode::WITH_HELP);
    EXPECT_EQ(run.configuration.initial_piles, classic);
    EXPECT_EQ(run.configuration.last_match_rule, kit::LastMatchRule::FINAL_MOVE_LOSES);

    // The whole output must match exactly, so the dialog prints nothing after the rule question.
    std::string expected;
    for (const std::string_view text :
         {t.text_resize_hint, t.text_title, t.text_credit_line, t.text_intro_games,
          t.text_intro_rules, t.text_intro_film, t.text_intro_piles, t.text_intro_last_match,
          t.text_intro_classic, t.text_ask_display_mode, t.text_intro_players, t.text_intro_take,
          t.text_intro_decide, t.text_ask_classic_or_custom}) {
        expected += text;
    }
    expected +=
        drawing_of(piles_in_mode(kit::DisplayMode::WITH_HELP, classic), multi::Position(classic));
    expected += t.text_ask_last_match_rule;
    EXPECT_EQ(run.output, expected);
}

TEST(SetupDialog, CustomPilesAreAskedBeforeTheirDrawing) {
    const multi::MultiTexts& t = english();
    // The answers are 0 for the current-game-only mode and 2 for a custom set-up, then 2 piles of
    // 3 and 1, and finally 1 for the rule where the final move wins.
    const DialogRun run = run_dialog("0\n2\n2\n3\n1\n1\n");
    EXPECT_EQ(run.configuration.display_mode, kit::DisplayMode::CURRENT_GAME_ONLY);
    EXPECT_EQ(run.configuration.initial_piles, (std::vector<std::int32_t>{3, 1}));
    EXPECT_EQ(run.configuration.last_match_rule, kit::LastMatchRule::FINAL_MOVE_WINS);
    const std::string questions_then_drawing =
        std::string(t.text_ask_classic_or_custom) + std::string(t.text_ask_pile_count) +
        std::string(t.text_pile_label) + "1" + std::string(t.text_ask_pile_size) +
        std::string(t.text_pile_label) + "2" + std::string(t.text_ask_pile_size) +
        drawing_of(piles_in_mode(kit::DisplayMode::CURRENT_GAME_ONLY, {3, 1}),
                   multi::Position({3, 1})) +
        std::string(t.text_ask_last_match_rule);
    // Only the tail is compared, since the introduction is already checked word for word in the
    // classic test.
    EXPECT_TRUE(run.output.ends_with(questions_then_drawing));
}

TEST(CustomPiles, RefusesZeroAndMoreThanFiftyPilesAndAsksEachSizeOnce) {
    // "0" and "51" piles, then 3 piles of 4, 9 and 2 with a refused 0 size:
    // after a refused size the label and the number are not printed again.
    const PilesRun run = ask_piles("0\n51\n3\n4\n0\n9\n2\n");
    // Each pile's size question follows its label and number. Pile 2's size question is asked
    // twice because its first answer, 0, is refused.
    const std::string count = " \n \t How many matchstick piles? : ";
    const std::string size = " \n \t \t How many matchsticks in this pile? : ";
    const std::string label = " \n \n \t \t Pile ";
    EXPECT_EQ(run.output, count + count + count + label + "1" + size + label + "2" + size + size +
                              label + "3" + size);
    EXPECT_EQ(run.piles, (std::vector<std::int32_t>{4, 9, 2}));
}

TEST(CustomPiles, FiftyPilesAreAccepted) {
    std::string input = "50\n";
    std::vector<std::int32_t> sizes;
    for (std::int32_t pile = 1; pile <= 50; ++pile) {
        input += std::to_string(pile) + "\n";
        sizes.push_back(pile);
    }
    // Fifty piles, the upper bound, are all kept, in the order they were given.
    EXPECT_EQ(ask_piles(input).piles, sizes);
}

} // namespace

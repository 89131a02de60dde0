#include "kit/language_menu.h"
#include "kit/vocabulary.h"
#include "multi/entry.h"
#include "multi/texts.h"
#include "single/entry.h"
#include "single/texts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using RunProgram = int (*)(std::istream&, std::ostream&, std::ostream&, std::uint32_t);

// What the whole program prints for the input, with a fixed seed.
std::string output_of(RunProgram program, const std::string& input) {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    program(in, out, err, 1);
    return out.str();
}

struct QuestionCase {
    std::string_view name;
    // The answers that lead to the question.
    std::string answers_before;
    std::string_view question;
    std::vector<std::string> refused;
    std::string accepted;
};

struct GameQuestions {
    std::string_view program_name;
    RunProgram program;
    std::vector<QuestionCase> cases;
};

// English and the whole game shown, then the set-up answered up to the
// question; the classic set-up with the final move winning leads to the
// who-first question. A number question that takes 0 as an answer refuses
// only what its game rules out (a move above the largest, a pile that is not
// there).
const std::string WHOLE_GAME = "2\n1\n";
const std::string CUSTOM = WHOLE_GAME + "2\n";
const std::string CLASSIC = WHOLE_GAME + "1\n1\n";
const std::string PLAYER_FIRST = CLASSIC + "1\n";

GameQuestions onepile_questions() {
    const single::SingleTexts& t = single::texts_in_language(kit::Language::ENGLISH);
    return {"onepile",
            single::run_onepile,
            {
                {"language", "", kit::LANGUAGE_MENU, {"0", "8"}, "7"},
                {"display", "2\n", t.text_ask_display_mode, {"3"}, "0"},
                {"classic or custom", WHOLE_GAME, t.text_ask_classic_or_custom, {"0", "3"}, "2"},
                {"start count", CUSTOM, t.text_ask_start_count, {"-1"}, "0"},
                {"end count", CUSTOM + "10\n", t.text_ask_end_count, {"0", "12"}, "1"},
                {"largest removal", CUSTOM + "10\n1\n", t.text_ask_max_remove, {"0"}, "3"},
                {"largest addition", CUSTOM + "1\n10\n", t.text_ask_max_add, {"0"}, "3"},
                {"rule", WHOLE_GAME + "1\n", t.text_ask_last_match_rule, {"0", "3"}, "2"},
                {"who first", CLASSIC, t.text_ask_who_first, {"0", "3"}, "2"},
                {"removal", PLAYER_FIRST, t.text_ask_remove_count, {"4"}, "0"},
                {"addition", CUSTOM + "1\n10\n3\n1\n1\n", t.text_ask_add_count, {"4"}, "0"},
                {"replay", PLAYER_FIRST + "0\n", t.text_ask_replay_game, {"2"}, "1"},
                {"play again", PLAYER_FIRST + "0\n0\n", t.text_ask_play_again, {"2"}, "1"},
            }};
}

GameQuestions manypiles_questions() {
    const multi::MultiTexts& t = multi::texts_in_language(kit::Language::ENGLISH);
    return {"manypiles",
            multi::run_manypiles,
            {
                {"language", "", kit::LANGUAGE_MENU, {"0", "8"}, "1"},
                {"display", "2\n", t.text_ask_display_mode, {"3"}, "0"},
                {"classic or custom", WHOLE_GAME, t.text_ask_classic_or_custom, {"0", "3"}, "1"},
                {"pile count", CUSTOM, t.text_ask_pile_count, {"0", "51"}, "50"},
                {"pile size", CUSTOM + "1\n", t.text_ask_pile_size, {"0"}, "5"},
                {"rule", WHOLE_GAME + "1\n", t.text_ask_last_match_rule, {"0", "3"}, "1"},
                {"who first", CLASSIC, t.text_ask_who_first, {"0", "3"}, "1"},
                {"amount", PLAYER_FIRST, t.text_ask_remove_count, {"8"}, "0"},
                {"pile by size", PLAYER_FIRST + "3\n", t.text_ask_pile_by_size, {"1", "2"}, "0"},
                {"replay after a stop at the amount",
                 PLAYER_FIRST + "0\n",
                 t.text_ask_replay_game_on_amount_stop,
                 {"2"},
                 "1"},
                {"play again after a stop at the pile",
                 PLAYER_FIRST + "3\n0\n0\n",
                 t.text_ask_play_again_on_size_stop,
                 {"2"},
                 "1"},
            }};
}

// The question comes again at once, twice in a row with nothing between,
// and the accepted answer moves on to what follows it.
void expect_refusals(RunProgram program, const QuestionCase& c, const std::string& label) {
    const std::string question(c.question);
    const std::string reached = output_of(program, c.answers_before);
    ASSERT_TRUE(reached.ends_with(question + "\n")) << label << ": not reached";
    const std::string before = reached.substr(0, reached.size() - question.size() - 1);
    for (const auto& refused : c.refused) {
        const std::string output =
            output_of(program, c.answers_before + refused + "\n" + c.accepted + "\n");
        ASSERT_TRUE(output.starts_with(before)) << label;
        const std::string_view after = std::string_view(output).substr(before.size());
        EXPECT_TRUE(after.starts_with(question + question)) << label << " took " << refused;
        EXPECT_FALSE(after.substr(2 * question.size()).starts_with(question))
            << label << " refused " << c.accepted;
    }
}

TEST(Questions, ARefusedAnswerBringsTheQuestionBackAndAValidOneMovesOn) {
    for (const GameQuestions& game : {onepile_questions(), manypiles_questions()}) {
        for (const auto& c : game.cases) {
            expect_refusals(game.program, c,
                            std::string(game.program_name) + ", " + std::string(c.name));
        }
    }
}

} // namespace

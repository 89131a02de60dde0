#include "kit/language_menu.h"
#include "kit/program_run.h"
#include "tests/support/failing_stream.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

struct ProgramRun {
    int status;
    std::string output;
    std::string errors;
    int games_played;
};

// A run whose game prints the language's number, answers one question and
// then waits for another, on the given output.
ProgramRun run_writing_to(std::ostream& out, const std::string& input) {
    std::istringstream in(input);
    std::ostringstream err;
    int games = 0;
    // The game writes to the same stream the reader prompts on, so its text lands between the
    // menus and the prompts in the order it was written.
    const int status = kit::run_program(in, out, err, "nim",
                                        [&](kit::AnswerReader& reader, kit::Language language) {
                                            ++games;
                                            out << "language " << static_cast<int>(language);
                                            reader.ask_menu(kit::InputKind::YES_NO, "Q? ");
                                            reader.ask_menu(kit::InputKind::YES_NO, "Q? ");
                                        });
    // The output is left empty here because the stream may not be a string stream; run fills it
    // in.
    return {status, "", err.str(), games};
}

ProgramRun run(const std::string& input) {
    std::ostringstream out;
    ProgramRun r = run_writing_to(out, input);
    r.output = out.str();
    return r;
}

TEST(RunProgram, AsksTheLanguageThenPlaysInIt) {
    // "8" is refused, so the menu is printed a second time; "3" picks language 3; the two "1"
    // lines answer the game's two questions.
    const ProgramRun r = run("8\n3\n1\n1\n");
    EXPECT_EQ(r.status, kit::EXIT_RUN_ENDED);
    EXPECT_EQ(r.output, std::string(kit::LANGUAGE_MENU) + kit::LANGUAGE_MENU + "language 3Q? Q? ");
    EXPECT_EQ(r.games_played, 1);
    EXPECT_EQ(r.errors, "");
}

TEST(RunProgram, EndOfInputEndsTheRunWithALineFeed) {
    const ProgramRun at_menu = run("");
    EXPECT_EQ(at_menu.status, kit::EXIT_RUN_ENDED);
    EXPECT_EQ(at_menu.output, std::string(kit::LANGUAGE_MENU) + "\n");
    EXPECT_EQ(at_menu.games_played, 0);

    // "6" picks language 6 and "1" answers the first question; the second question meets end of
    // input, so a line feed follows its prompt and the status is still EXIT_RUN_ENDED.
    const ProgramRun in_game = run("6\n1\n");
    EXPECT_EQ(in_game.status, kit::EXIT_RUN_ENDED);
    EXPECT_EQ(in_game.output, std::string(kit::LANGUAGE_MENU) + "language 6Q? Q? \n");
}

// The output fails at once, inside the language menu, or only at the very
// last write: the line feed that ends a run whose input ended at a question.
TEST(RunProgram, FailedOutputEndsTheRunWithStatus2AndOneLine) {
    const std::string input = "2\n1\n";
    const std::string complete = run(input).output;
    ASSERT_TRUE(complete.ends_with("Q? \n"));
    struct Case {
        std::size_t capacity;
        int games_played;
    };
    // Capacity 0 fails on the menu's first byte and 10 fails inside the 231-byte menu, both before
    // any game. The complete size minus one leaves only the final line feed unwritten, after the
    // game was played.
    const Case cases[] = {{0, 0}, {10, 0}, {complete.size() - 1, 1}};
    for (const auto& c : cases) {
        support::FailingBuffer failing(c.capacity);
        std::ostream out(&failing);
        const ProgramRun r = run_writing_to(out, input);
        EXPECT_EQ(r.status, kit::EXIT_OUTPUT_FAILED) << c.capacity;
        EXPECT_EQ(r.games_played, c.games_played) << c.capacity;
        EXPECT_EQ(r.errors, "nim: cannot write to standard output: No space left on device\n")
            << c.capacity;
        // Exactly the first capacity bytes of the complete output reach the buffer, so nothing is
        // written after the failure.
        EXPECT_EQ(failing.written(), complete.substr(0, c.capacity)) << c.capacity;
    }
}

} // namespace

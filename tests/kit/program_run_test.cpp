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
// then waits for another.
ProgramRun run(const std::string& input) {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    int games = 0;
    const int status = kit::run_program(in, out, err, "nim",
                                        [&](kit::AnswerReader& reader, kit::Language language) {
                                            ++games;
                                            out << "language " << static_cast<int>(language);
                                            reader.ask_menu(kit::InputKind::YES_NO, "Q? ");
                                            reader.ask_menu(kit::InputKind::YES_NO, "Q? ");
                                        });
    return {status, out.str(), err.str(), games};
}

TEST(RunProgram, AsksTheLanguageThenPlaysInIt) {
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

    const ProgramRun in_game = run("6\n1\n");
    EXPECT_EQ(in_game.status, kit::EXIT_RUN_ENDED);
    EXPECT_EQ(in_game.output, std::string(kit::LANGUAGE_MENU) + "language 6Q? Q? \n");
}

TEST(RunProgram, FailedOutputEndsTheRunWithStatus2AndOneLine) {
    std::istringstream in("2\n1\n1\n");
    support::FailingBuffer failing(10);
    std::ostream out(&failing);
    std::ostringstream err;
    bool played = false;
    const int status = kit::run_program(in, out, err, "nim",
                                        [&](kit::AnswerReader&, kit::Language) { played = true; });
    EXPECT_EQ(status, kit::EXIT_OUTPUT_FAILED);
    EXPECT_FALSE(played);
    EXPECT_EQ(err.str(), "nim: cannot write to standard output: No space left on device\n");
}

} // namespace

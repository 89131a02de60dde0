#include "tests/terminal/terminal_session.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Where keys are typed, the program must be waiting at the text: a pause or
// a question that returned on an end of input left behind would go on
// without them.
struct Step {
    std::string_view wait_for;
    std::string keys;
};

struct Script {
    const char* program;
    std::vector<Step> steps;
    std::string_view last_question;
};

constexpr std::string_view PAUSE = "Press [ENTER] to continue...";
const std::string CTRL_D(1, terminal::CTRL_D);

// English, classic, the player first. Ctrl-D is typed at every pause of a
// round: after the player's report, before the machine's move and after its
// report. Each ends that pause only: the next pause waits again, and the
// question after the last one waits and takes the first line typed as its
// answer (the stop). At last a Ctrl-D on the empty line of a question ends
// the run in order.
const std::vector<Script> SCRIPTS = {
    {ONEPILE_PATH,
     {{"Your choice ? :    ", "2\n"},
      {"Help for playing [2]? : ", "1\n"},
      {"Custom configuration [2]? ", "1\n"},
      {"Will lose [2]? ", "1\n"},
      {"Machine [2]? ", "1\n"},
      {"[0 to stop the game]? : ", "1\n"},
      {" The player will remove 1 match", ""},
      {PAUSE, CTRL_D},
      {"The machine will play.", ""},
      {PAUSE, CTRL_D},
      {"The machine will remove ", ""},
      {PAUSE, CTRL_D},
      {"[0 to stop the game]? : ", "0\n"},
      {"THE GAME HAS BEEN INTERRUPTED! ", ""},
      {"replay this game: Yes [1] / No [0]? ", "0\n"},
      {"play this game again: Yes [1] / No [0]? ", CTRL_D}},
     "No [0]? \n"},
    {MANYPILES_PATH,
     {{"Your choice ? :    ", "2\n"},
      {"Binary help [2]? : ", "1\n"},
      {"Custom configuration [2]? ", "1\n"},
      {"Loses [2]? ", "1\n"},
      {"The Machine [2]? ", "1\n"},
      {"[0 to stop the game]? : ", "1\n"},
      {"In a pile containing how many [0 to stop the game]? : ", "7\n"},
      {"The player will remove 1 matchstick, from a pile of 7", ""},
      {PAUSE, CTRL_D},
      {"The machine will play.", ""},
      {PAUSE, CTRL_D},
      {"The machine will remove ", ""},
      {PAUSE, CTRL_D},
      {"[0 to stop the game]? : ", "0\n"},
      {"THE GAME WAS INTERRUPTED!", ""},
      {"No[0]? ", "0\n"},
      {"No[0]? ", CTRL_D}},
     "No[0]? \n"},
};

std::string program_name(const Script& script) {
    return std::filesystem::path(script.program).stem().string();
}

void PrintTo(const Script& script, std::ostream* out) {
    *out << program_name(script);
}

class OnATerminal : public testing::TestWithParam<Script> {};

TEST_P(OnATerminal, CtrlDAtAPauseEndsThatPauseOnly) {
    const Script& script = GetParam();
    terminal::Session session(script.program);
    for (const auto& step : script.steps) {
        if (step.keys.empty()) {
            ASSERT_TRUE(session.wait_for(step.wait_for))
                << script.program << " never printed '" << step.wait_for << "':\n"
                << session.output();
        } else {
            ASSERT_TRUE(session.waits_after(step.wait_for))
                << script.program << " did not wait after '" << step.wait_for << "':\n"
                << session.output();
        }
        session.type(step.keys);
    }
    EXPECT_EQ(session.exit_status(), 1) << script.program;
    EXPECT_TRUE(session.output().ends_with(script.last_question)) << session.output();
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, OnATerminal, testing::ValuesIn(SCRIPTS),
                         [](const testing::TestParamInfo<Script>& info) {
                             return program_name(info.param);
                         });

} // namespace

#include "tests/terminal/terminal_session.h"

#include <string>
#include <vector>

namespace {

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

// English, classic, the machine first. Ctrl-D at the machine's first pause
// ends that pause only: its move, the next pause and the player's question
// wait for the player. At last a Ctrl-D on the empty line of a question ends
// the run in order.
const std::vector<Script> SCRIPTS = {
    {ONEPILE_PATH,
     {{"Your choice ? :    ", "2\n"},
      {"Help for playing [2]? : ", "1\n"},
      {"Custom configuration [2]? ", "1\n"},
      {"Will lose [2]? ", "1\n"},
      {"Machine [2]? ", "2\n"},
      {"The machine will play.", ""},
      {PAUSE, CTRL_D},
      {"The machine will remove ", ""},
      {PAUSE, "\n"},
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
      {"The Machine [2]? ", "2\n"},
      {"The machine will play.", ""},
      {PAUSE, CTRL_D},
      {"The machine will remove ", ""},
      {PAUSE, "\n"},
      {"[0 to stop the game]? : ", "0\n"},
      {"THE GAME WAS INTERRUPTED!", ""},
      {"No[0]? ", "0\n"},
      {"No[0]? ", CTRL_D}},
     "No[0]? \n"},
};

TEST(OnATerminal, CtrlDAtAPauseEndsThatPauseOnly) {
    for (const auto& script : SCRIPTS) {
        terminal::Session session(script.program);
        for (const auto& step : script.steps) {
            ASSERT_TRUE(session.wait_for(step.wait_for))
                << script.program << " never printed '" << step.wait_for << "':\n"
                << session.output();
            session.type(step.keys);
        }
        EXPECT_EQ(session.exit_status(), 1) << script.program;
        EXPECT_TRUE(session.output().ends_with(script.last_question)) << session.output();
    }
}

} // namespace

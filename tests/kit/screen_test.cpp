/*
 * Checks that the current-game-only mode clears the window after a move and before a replay. The
 * other two modes write nothing after a move and the separator before a replay.
 */
#include "kit/screen.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

using kit::DisplayMode;

TEST(Screen, OnlyTheCurrentGameModeClearsTheWindow) {
    const std::string clear = "\x1b[H\x1b[2J";
    // Three lines of one blank each, two blanks, 94 asterisks, then a blank, a line feed and a
    // blank: 8 + 94 + 3 = 105 characters.
    const std::string separator = " \n \n \n  " + std::string(94, '*') + " \n ";
    struct Case {
        DisplayMode mode;
        std::string after_move;
        std::string before_replay;
    };
    const Case cases[] = {
        {DisplayMode::CURRENT_GAME_ONLY, clear, clear},
        {DisplayMode::WHOLE_GAME, "", separator},
        {DisplayMode::WITH_HELP, "", separator},
    };
    for (const auto& c : cases) {
        std::ostringstream after_move;
        kit::clear_after_move(after_move, c.mode);
        EXPECT_EQ(after_move.str(), c.after_move) << static_cast<int>(c.mode);
        std::ostringstream before_replay;
        kit::start_replay_screen(before_replay, c.mode);
        EXPECT_EQ(before_replay.str(), c.before_replay) << static_cast<int>(c.mode);
    }
    EXPECT_EQ(kit::REPLAY_SEPARATOR.size(), 105u);
}

} // namespace

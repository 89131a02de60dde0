#pragma once

#include "kit/vocabulary.h"

#include <ostream>
#include <string_view>

// What both games do to the screen between moves and between games.
namespace kit {

// A blank, three line feeds each followed by a blank, one more blank, 94
// asterisks, then a blank, a line feed and a blank: 105 characters.
constexpr std::string_view REPLAY_SEPARATOR =
    " \n \n \n  ********************************************************************************"
    "************** \n ";

// After a move's pause: only the current game stays on screen in
// CURRENT_GAME_ONLY, so the window is cleared there.
void clear_after_move(std::ostream& out, DisplayMode display_mode);

// Before a replay of the same set-up: the window cleared in
// CURRENT_GAME_ONLY, the separator line in the other modes.
void start_replay_screen(std::ostream& out, DisplayMode display_mode);

} // namespace kit

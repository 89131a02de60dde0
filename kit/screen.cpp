/*
 * Acts on the display mode alone: CURRENT_GAME_ONLY clears the window, and a replay in any other
 * mode gets REPLAY_SEPARATOR.
 */
#include "kit/screen.h"

#include "kit/platform.h"

namespace kit {

void clear_after_move(std::ostream& out, DisplayMode display_mode) {
    if (display_mode == DisplayMode::CURRENT_GAME_ONLY) {
        clear_console_window(out);
    }
}

void start_replay_screen(std::ostream& out, DisplayMode display_mode) {
    if (display_mode == DisplayMode::CURRENT_GAME_ONLY) {
        clear_console_window(out);
    } else {
        out << REPLAY_SEPARATOR;
    }
}

} // namespace kit

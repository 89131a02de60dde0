#pragma once

#include <ostream>
#include <string_view>

// The console services the games need from the operating system.
namespace kit {

// Cursor home, then erase the display: how a terminal is cleared.
constexpr std::string_view CLEAR_SCREEN = "\x1b[H\x1b[2J";

// Writes CLEAR_SCREEN.
void clear_screen(std::ostream& out);

// Makes a write to a closed pipe fail like a write to a full disk, so that
// the program reports it, instead of being killed by SIGPIPE. Nothing to do
// on Windows, which has no such signal.
void ignore_broken_pipe_signal();

// Shows the program's UTF-8 output as UTF-8 (Windows console code page
// 65001); nothing to do elsewhere. Flushes first.
void set_console_output_utf8(std::ostream& out);

// Clears the console window: the command interpreter's CLS on Windows,
// CLEAR_SCREEN elsewhere. Flushes first, so that what came before is shown
// before it is cleared.
void clear_console_window(std::ostream& out);

} // namespace kit

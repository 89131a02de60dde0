#pragma once

#include <ostream>

// The two console services the games need from the operating system.

// Shows the program's UTF-8 output as UTF-8 (Windows console code page
// 65001); nothing to do elsewhere.
void set_console_output_utf8(std::ostream& out);

// Clears the console window: the command interpreter's CLS on Windows, the
// terminal's home-and-erase sequence elsewhere.
void clear_console_window(std::ostream& out);

/*
 * Console services for each platform: on Windows the console code page and the CLS command,
 * elsewhere SIGPIPE ignored and the terminal escape sequence written.
 */
#include "kit/platform.h"

#ifdef _WIN32
#include <cstdlib>
#include <windows.h>
#else
#include <csignal>
#endif

namespace kit {

void clear_screen(std::ostream& out) {
    out << CLEAR_SCREEN;
}

void ignore_broken_pipe_signal() {
#ifndef _WIN32
    std::signal(SIGPIPE, SIG_IGN);
#endif
}

void set_console_output_utf8(std::ostream& out) {
    out.flush();
#ifdef _WIN32
    SetConsoleOutputCP(65001);
#endif
}

void clear_console_window(std::ostream& out) {
    out.flush();
#ifdef _WIN32
    std::system("CLS");
#else
    clear_screen(out);
#endif
}

} // namespace kit

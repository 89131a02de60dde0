#pragma once

#include "answer_reader.h"

#include <functional>
#include <ostream>
#include <string_view>

// Plays a whole run and ends it in order: when the input ends at a question,
// with a line feed, as if the user had declined to play on; when the output
// cannot be written, with one line on err naming the program. Returns the
// exit status, EXIT_RUN_ENDED or EXIT_OUTPUT_FAILED.
int run_program(ConsoleKit& kit, std::ostream& out, std::ostream& err, std::string_view program,
                const std::function<void()>& play);

#pragma once

#include "kit/answer_reader.h"
#include "kit/vocabulary.h"

#include <functional>
#include <istream>
#include <ostream>
#include <string_view>

namespace kit {

// The exit statuses of both programs.
constexpr int EXIT_RUN_ENDED = 1;     // the user declined to play on, or the input ended
constexpr int EXIT_OUTPUT_FAILED = 2; // standard output could not be written

// A game played on the run's reader, in the language chosen at start, until
// the user declines to play on.
using PlayInLanguage = std::function<void(AnswerReader& reader, Language language)>;

// The steps both programs share: a closed pipe made a failed write, the
// console set to show UTF-8, the language question, then the games. When the
// input ends at a question the run ends with a line feed, as if the user had
// declined to play on; when the output cannot be written (a full disk, a
// closed pipe), with one line on err naming the program. Returns the exit
// status.
int run_program(std::istream& in, std::ostream& out, std::ostream& err, std::string_view program,
                const PlayInLanguage& play);

} // namespace kit

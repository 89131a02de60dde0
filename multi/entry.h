#pragma once

#include <cstdint>
#include <istream>
#include <ostream>

namespace multi {

// The whole multi-pile program on the given streams: the language question,
// then games until the user declines to play on. Returns the exit status:
// kit::EXIT_RUN_ENDED, also when the input ends, or kit::EXIT_OUTPUT_FAILED
// (with one line on err) when the output could not be written.
int run_manypiles(std::istream& in, std::ostream& out, std::ostream& err,
                  std::uint32_t random_seed);

} // namespace multi

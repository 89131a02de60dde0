#pragma once

#include <cstdint>
#include <istream>
#include <ostream>

// The whole single-pile program on the given streams: the language question,
// then games until the user declines to play on. Returns the exit status, 1,
// also when the input ends.
int run_onepile(std::istream& in, std::ostream& out, std::uint32_t random_seed);

#pragma once

#include "game.h"

#include <cstdint>
#include <istream>
#include <ostream>

// The whole program on the given streams: the language question, then one
// game after another until the user declines to play on. Returns the exit
// status: EXIT_RUN_ENDED, also when the input ends, or EXIT_OUTPUT_FAILED
// (with one line on err) when the output could not be written.
int run_manypiles(std::istream& in, std::ostream& out, std::ostream& err,
                  std::uint32_t random_seed);

// The same run on a game the caller owns, so that its state can be read
// afterwards. Lets InputClosed through.
std::int32_t run_manypiles_on(MultiPileGame& game);

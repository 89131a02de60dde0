#pragma once

#include "game.h"

#include <cstdint>
#include <istream>
#include <ostream>

// The whole program on the given streams: the language question, then one
// game after another until the user declines to play on. Returns the exit
// status, 1, also when the input ends.
int run_manypiles(std::istream& in, std::ostream& out, std::uint32_t random_seed);

// The same run on a game the caller owns, so that its state can be read
// afterwards. Lets InputClosed through.
std::int32_t run_manypiles_on(MultiPileGame& game);

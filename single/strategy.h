#pragma once

#include "kit/random_integer.h"
#include "single/configuration.h"
#include "single/position.h"

#include <cstdint>

namespace single {

// The machine's move in a running game under a chosen rule: the remainder of
// the distance to the target, which leaves the player a multiple of
// max_per_move + 1. When the remainder is 0 no move keeps that, and it draws
// an amount from 1 to the largest move (to the count, when fewer remain in a
// removing game); only then does the engine advance.
std::int32_t choose_machine_move(const Configuration& configuration, Position position,
                                 kit::RandomEngine& random_engine);

} // namespace single

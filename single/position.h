#pragma once

#include "single/configuration.h"

#include <cstdint>

namespace single {

// The pile during a game.
struct Position {
    std::int32_t count;
};

Position starting_position(const Configuration& configuration);

// The pile after a move of amount matches: fewer in a removing game, more in
// an adding game. No amount is refused: a removing game may go below 0.
Position after_move(const Configuration& configuration, Position position, std::int32_t amount);

// True once the last move ended the game: a removing game below its end
// count, an adding game at its end count or beyond.
bool is_over(const Configuration& configuration, Position position);

// The count that the winning side aims to leave, and the distance to it in
// groups of max_per_move + 1: distance = groups * group + remainder. Under the
// rule that the final move wins the target is the first count at which the
// game is over, under the other rule the last count before it. The division
// truncates, so a count past the target gives a remainder of 0 or less. A
// remainder other than 0 is the winning move; the help drawing writes the sum
// out.
struct DistanceToTarget {
    std::int32_t target;
    std::int32_t group;
    std::int32_t groups;
    std::int32_t remainder;
};

DistanceToTarget distance_to_target(const Configuration& configuration, Position position);

} // namespace single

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

// The way to the target of the rule in force, the count that the winning move
// leaves: under the final-move-wins rule the first count at which the game is
// over, else the last count before it. The distance to it is groups * group +
// remainder, in groups of max_per_move + 1; the division truncates, so a
// count past the target gives a remainder of 0 or less. The remainder, when
// it is not 0, is the winning move; the help drawing writes the sum out.
struct DistanceToTarget {
    std::int32_t target;
    std::int32_t group;
    std::int32_t groups;
    std::int32_t remainder;
};

// For a chosen rule only.
DistanceToTarget distance_to_target(const Configuration& configuration, Position position);

} // namespace single

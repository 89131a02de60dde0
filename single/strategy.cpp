/*
 * Picks the machine's move from the pile's arithmetic: the winning remainder when there is one,
 * otherwise a random legal amount.
 */
#include "single/strategy.h"

#include <algorithm>

namespace single {

std::int32_t choose_machine_move(const Configuration& configuration, Position position,
                                 kit::RandomEngine& random_engine) {
    // In a running game the distance is at least 0, so the remainder lies between 0 and
    // max_per_move; classic 16 under the other rule gives 3.
    const std::int32_t remainder = distance_to_target(configuration, position).remainder;
    // A non-zero remainder is returned without touching the engine.
    if (remainder != 0) {
        return remainder;
    }
    // Near the end of a removing game fewer matches may remain than max_per_move, e.g. 2 left with
    // max 3 draws from 1 to 2; a running removing game keeps at least the end count of 1 or more,
    // so the range is never empty.
    const std::int32_t largest = configuration.is_removing_game()
                                     ? std::min(configuration.max_per_move, position.count)
                                     : configuration.max_per_move;
    // The only place the engine advances, so the sequence of draws depends on how often no winning
    // move exists.
    return kit::random_between(random_engine, 1, largest);
}

} // namespace single

#include "game.h"

#include "random_integer.h"

#include <algorithm>

// The machine plays the remainder of the distance to its target modulo
// max_per_move + 1, which leaves the player a multiple of that; when the
// remainder is 0 no move keeps that, and it plays a random amount.
std::int32_t SinglePileGame::choose_machine_move() {
    const std::int32_t group = max_per_move + 1;
    if (last_match_rule != 1 && last_match_rule != 2) {
        return 0;
    }
    if (is_removing_game()) {
        // Rule 1 aims at the first count below the end, rule 2 at the end.
        const std::int32_t target = last_match_rule == 1 ? end_count - 1 : end_count;
        move_amount = (current_count - target) % group;
        const std::int32_t move_cap = std::min(max_per_move, current_count);
        if (move_amount == 0) {
            move_amount = random_between(random_engine, 1, move_cap);
        }
    }
    if (is_adding_game()) {
        // Rule 1 aims at the end, rule 2 at the count just before it.
        const std::int32_t target = last_match_rule == 1 ? end_count : end_count - 1;
        move_amount = (target - current_count) % group;
        if (move_amount == 0) {
            move_amount = random_between(random_engine, 1, max_per_move);
        }
    }
    return 0;
}

/*
 * Computes the pile's arithmetic as plain functions of a Configuration and a Position: the start,
 * the pile after a move, the end test, and the target with the distance to it. The set-up dialog
 * and the display use the start and the distance, and the machine's move is the distance's
 * remainder. A Position holds only the count, so every call is free of side effects.
 */
#include "single/position.h"

namespace single {

// The set-up dialog draws this pile before and after the rule question.
Position starting_position(const Configuration& configuration) {
    return {configuration.start_count};
}

// Direction comes from comparing start and end, so the same amount lowers or raises the count;
// e.g. classic 16 minus 3 gives 13.
Position after_move(const Configuration& configuration, Position position, std::int32_t amount) {
    if (configuration.is_removing_game()) {
        return {position.count - amount};
    }
    if (configuration.is_adding_game()) {
        return {position.count + amount};
    }
    // Neither direction holds only when start equals end, which the set-up never produces: the
    // classic pile is 16 to 1 and a custom pile needs counts at least 3 apart.
    return position;
}

// Removing ends strictly below the end count, adding at it: with end 1 a pile of 1 still runs and
// 0 ends it; with end 20 an adding game ends at 20 or more.
bool is_over(const Configuration& configuration, Position position) {
    return (configuration.is_removing_game() && position.count < configuration.end_count) ||
           (configuration.is_adding_game() && position.count >= configuration.end_count);
}

// Classic 16 to 1 with max 3: under the final-move rule the target is 0, distance 16, giving 4 X 4
// + 0; under the other rule the target is 1, distance 15, giving 3 X 4 + 3. Adding from 2 to 20
// with max 3 and the final-move rule: target 20, distance 18, giving 4 X 4 + 2.
DistanceToTarget distance_to_target(const Configuration& configuration, Position position) {
    const bool final_move_wins =
        configuration.last_match_rule == kit::LastMatchRule::FINAL_MOVE_WINS;
    const std::int32_t end = configuration.end_count;
    const std::int32_t group = configuration.max_per_move + 1;
    std::int32_t target = 0;
    std::int32_t distance = 0;
    if (configuration.is_removing_game()) {
        // Removing: with the final move winning the aim is end - 1, the first finished count;
        // otherwise end itself.
        target = final_move_wins ? end - 1 : end;
        distance = position.count - target;
    } else {
        // Adding: with the final move winning the aim is end, the first finished count; otherwise
        // end - 1.
        target = final_move_wins ? end : end - 1;
        distance = target - position.count;
    }
    // The group is at least 2 because max_per_move is at least 1, so the division never divides by
    // zero.
    return {target, group, distance / group, distance % group};
}

} // namespace single

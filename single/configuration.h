#pragma once

#include "kit/vocabulary.h"

#include <cstdint>

namespace single {

constexpr std::int32_t CLASSIC_START_COUNT = 16;
constexpr std::int32_t CLASSIC_END_COUNT = 1;
constexpr std::int32_t CLASSIC_MAX_PER_MOVE = 3;

// What the set-up answered; it stays for every replay of the set-up.
struct Configuration {
    kit::DisplayMode display_mode = kit::DisplayMode::CURRENT_GAME_ONLY;
    std::int32_t start_count = 0;
    std::int32_t end_count = 0;
    std::int32_t max_per_move = 0;
    kit::LastMatchRule last_match_rule = kit::LastMatchRule::NOT_CHOSEN;

    // A start above the end: the players remove matches.
    bool is_removing_game() const { return start_count > end_count; }
    // A start below the end: the players add matches.
    bool is_adding_game() const { return start_count < end_count; }
    // The pile is drawn with its arithmetic only once the rule is known.
    bool shows_help() const {
        return display_mode == kit::DisplayMode::WITH_HELP &&
               last_match_rule != kit::LastMatchRule::NOT_CHOSEN;
    }
};

} // namespace single

#pragma once

#include "kit/vocabulary.h"
#include "single/configuration.h"
#include "single/texts.h"

#include <cstdint>
#include <ostream>
#include <string_view>

namespace single {

// The wording of one side's turn header: the player's or the machine's keys.
struct TurnHeaderTexts {
    std::string_view can_remove;
    std::string_view at_most;
    std::string_view last_match;
    std::string_view can_remove_2;
    std::string_view at_most_2;
    std::string_view starts_pile;
    std::string_view last_matches;
    std::string_view can_add;
    std::string_view at_most_3;
    std::string_view reaches;
    std::string_view th_match;
    std::string_view will_win;
    std::string_view will_lose;
};

TurnHeaderTexts turn_header_texts(const SingleTexts& texts, kit::Side side);

// The reminder before a move: the largest move and the ending move of the
// configuration, then whether that move wins or loses.
void print_turn_header(std::ostream& out, const Configuration& configuration,
                       const TurnHeaderTexts& header);

// Who moves, which way and how many.
void print_move_report(std::ostream& out, const SingleTexts& texts,
                       const Configuration& configuration, kit::Side mover, std::int32_t amount);

// The verdict on the side that made the ending move, under the rule.
std::string_view verdict(const SingleTexts& texts, kit::Side mover, kit::LastMatchRule rule);

} // namespace single

#pragma once

#include "kit/vocabulary.h"
#include "multi/position.h"
#include "multi/strategy.h"
#include "multi/texts.h"

#include <cstdint>
#include <ostream>
#include <string_view>

namespace multi {

// The wording of one side's turn: the player's or the machine's keys.
struct SideTexts {
    std::string_view last_match;
    std::string_view will_win;
    std::string_view will_lose;
    std::string_view turn_line;
    std::string_view removes;
    std::string_view match_word;
    std::string_view plural_suffix;
    std::string_view from_pile_of;
};

SideTexts side_texts(const MultiTexts& texts, kit::Side side);

// Whether the final move wins or loses, then whose turn it is.
void print_turn_header(std::ostream& out, const SideTexts& words, kit::LastMatchRule rule);

// Who takes how many, from a pile of the size given: the one the player
// named, or the machine's pile before its move.
void print_move_report(std::ostream& out, const SideTexts& words, Move move,
                       std::int32_t pile_size);

// The machine's forecast from what its endgame rules decided.
std::string_view forecast_text(const MultiTexts& texts, const EndgameForecast& forecast);

// The verdict once every pile is empty, read from the side to move next.
std::string_view verdict(const MultiTexts& texts, kit::Side next_mover, kit::LastMatchRule rule);

} // namespace multi

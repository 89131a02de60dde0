#pragma once

#include "kit/random_integer.h"
#include "kit/vocabulary.h"
#include "multi/position.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace multi {

// What the endgame rules saw when they chose the machine's move; the
// forecast printed before its report is worded from it.
struct EndgameForecast {
    kit::LastMatchRule rule;
    // One pile holds more than one match; otherwise every pile left holds one.
    bool one_big_pile;
    // The number of piles of exactly one match is odd.
    bool odd_singles;
};

// The machine's move, and the forecast when the endgame rules decide;
// nothing when the nim-sum decides.
struct MachineMove {
    Move move;
    std::optional<EndgameForecast> forecast;
};

// The machine's move in a game that is not over. While at most one pile holds
// more than one match, the endgame rules decide, by the rule and the parity
// of the single-match piles, with no random draw. Otherwise the nim-sum
// decides: when it is not 0, a pile is picked at random among those with a 1
// under its highest 1 and brought to a nim-sum of 0; when it is 0, a non-empty
// pile is picked at random, then an amount from 1 to its size.
MachineMove choose_machine_move(const Position& position, kit::LastMatchRule rule,
                                kit::RandomEngine& random_engine);

// The nim-sum of the piles, digit by digit: the parity of every column of the
// bit table.
struct NimSum {
    Digits digits;
    // The column of its highest 1; -1 when the nim-sum is 0.
    std::int32_t highest_one;
};

NimSum nim_sum_of(const Position& position);

// One of the candidate piles, picked with random_between(1, their number), also
// when there is only one: every pick takes its draw, so that the draws after
// it stay the same. The machine picks its pile this way, and so is the pile
// found that the player names by a size several piles have.
std::int32_t pick_random_pile(const std::vector<std::int32_t>& candidates,
                              kit::RandomEngine& random_engine);

} // namespace multi

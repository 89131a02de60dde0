#pragma once

#include "kit/vocabulary.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

namespace multi {

// The most piles a custom set-up may ask for.
constexpr std::int32_t MAX_PILES = 50;

// The classic piles, the smallest first: it is drawn on top.
constexpr std::array<std::int32_t, 4> CLASSIC_PILES = {1, 3, 5, 7};

// What the set-up answered; it stays for every replay of the set-up.
struct Configuration {
    kit::DisplayMode display_mode = kit::DisplayMode::CURRENT_GAME_ONLY;
    // From 1 to MAX_PILES sizes, each at least 1.
    std::vector<std::int32_t> initial_piles;
    kit::LastMatchRule last_match_rule = kit::LastMatchRule::NOT_CHOSEN;
};

// The largest initial pile: the drawing centres every pile on it.
inline std::int32_t max_initial_size(const Configuration& configuration) {
    return *std::max_element(configuration.initial_piles.begin(),
                             configuration.initial_piles.end());
}

// The number of binary digits of the largest initial pile, 1 to 31: the
// digits the binary help shows for every pile.
inline std::int32_t bit_width(const Configuration& configuration) {
    return static_cast<std::int32_t>(
        std::bit_width(static_cast<std::uint32_t>(max_initial_size(configuration))));
}

} // namespace multi

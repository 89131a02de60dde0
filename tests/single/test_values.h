#pragma once

#include "kit/vocabulary.h"
#include "single/configuration.h"
#include "single/texts.h"

#include <cstdint>

// Values that the tests of the single-pile game build again and again.
namespace single_test {

// A configuration as the tests write it: the counts and the rule, and the
// display mode where the test draws.
inline single::Configuration game(std::int32_t start, std::int32_t end, std::int32_t max_per_move,
                                  kit::LastMatchRule rule,
                                  kit::DisplayMode display_mode = kit::DisplayMode::WHOLE_GAME) {
    return {.display_mode = display_mode,
            .start_count = start,
            .end_count = end,
            .max_per_move = max_per_move,
            .last_match_rule = rule};
}

inline const single::SingleTexts& english() {
    return single::texts_in_language(kit::Language::ENGLISH);
}

} // namespace single_test

#pragma once

#include "kit/repeated_output.h"
#include "kit/vocabulary.h"
#include "multi/configuration.h"
#include "multi/display.h"
#include "multi/entry.h"
#include "multi/position.h"
#include "multi/texts.h"

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

// Values and runs that the tests of the multi-pile game build again and again.
namespace multi_test {

inline const multi::MultiTexts& english() {
    return multi::texts_in_language(kit::Language::ENGLISH);
}

// A configuration as the tests write it: the display mode and the initial
// piles, with the rule where it matters.
inline multi::Configuration
piles_in_mode(kit::DisplayMode display_mode, const std::vector<std::int32_t>& initial_piles,
              kit::LastMatchRule rule = kit::LastMatchRule::FINAL_MOVE_WINS) {
    return {.display_mode = display_mode, .initial_piles = initial_piles, .last_match_rule = rule};
}

// What display_position writes for the position.
inline std::string drawing_of(const multi::Configuration& configuration,
                              const multi::Position& position) {
    std::ostringstream out;
    kit::RepeatedWriter writer(out);
    multi::display_position(writer, configuration, position);
    return out.str();
}

struct ScriptRun {
    std::string output;
    int status;
};

// The whole program on a script, in-process, with the seed of its engine.
inline ScriptRun run_script(const std::string& input, std::uint32_t seed = 1) {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int status = multi::run_manypiles(in, out, err, seed);
    return {out.str(), status};
}

} // namespace multi_test

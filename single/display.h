#pragma once

#include "kit/repeated_output.h"
#include "single/configuration.h"
#include "single/position.h"
#include "single/texts.h"

#include <cstdint>

namespace single {

// Draws the pile on the writer's stream: the count, its label and one bar per
// match, in rows of twenty; with the help shown, the arithmetic of the winning
// move and the bars grouped by it instead (in an adding game, the row at the
// end and the row in progress). No line feed follows the last bar.
void display_position(kit::RepeatedWriter& writer, const SingleTexts& texts,
                      const Configuration& configuration, Position position);

// One row of the adding game's help drawing: n bars, the s start bars set
// apart, then the remainder of (c - s) in groups of d + 1, then groups of
// d + 1 bars, each closed by a wider bar. The drawing always passes s <= c
// and d >= 1.
void draw_bar_row(kit::RepeatedWriter& writer, std::int32_t n, std::int32_t s, std::int32_t c,
                  std::int32_t d);

} // namespace single

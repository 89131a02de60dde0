#pragma once

#include "kit/repeated_output.h"
#include "multi/configuration.h"
#include "multi/position.h"

namespace multi {

// Draws every pile on the writer's stream, pile 0 on top: its size and one
// mark per match, centred on the largest initial pile, and in the binary help
// the binary digits of the size in a column of their own. A move is shown by
// drawing the position after it.
void display_position(kit::RepeatedWriter& writer, const Configuration& configuration,
                      const Position& position);

} // namespace multi

#pragma once

#include "kit/answer_reader.h"
#include "kit/random_integer.h"
#include "multi/texts.h"

#include <ostream>

namespace multi {

// Set-ups and their games until the user declines to play on: after each
// game, finished or stopped, the replay question (the same piles again), and
// after a no to it the play-again question (a new set-up). Every random draw
// comes from the engine; out is the reader's output stream. Ends by throwing
// kit::InputClosed when the input ends at a question.
void play_games(kit::AnswerReader& reader, std::ostream& out, const MultiTexts& texts,
                kit::RandomEngine& random_engine);

} // namespace multi

#pragma once

#include "kit/answer_reader.h"
#include "kit/random_integer.h"
#include "single/texts.h"

#include <ostream>

namespace single {

// Set-ups and their games until the user declines to play on: after each
// game the replay question (the same set-up again), and after a no to it the
// play-again question (a new set-up). The machine's random moves come from
// the engine; out is the reader's output stream. Ends by throwing
// kit::InputClosed when the input ends at a question.
void play_games(kit::AnswerReader& reader, std::ostream& out, const SingleTexts& texts,
                kit::RandomEngine& random_engine);

} // namespace single

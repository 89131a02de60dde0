#pragma once

#include "kit/answer_reader.h"
#include "kit/repeated_output.h"
#include "kit/vocabulary.h"
#include "single/configuration.h"
#include "single/texts.h"

namespace single {

// The whole set-up: the introduction, the display mode, the classic or a
// custom pile, the starting pile drawn, the final-move rule, and in the help
// mode the starting pile drawn again with its arithmetic.
Configuration run_setup_dialog(kit::AnswerReader& reader, kit::RepeatedWriter& writer,
                               const SingleTexts& texts);

// The custom pile: the start count, the end count until the two are at least
// 3 apart, then a largest move that keeps the turns' arithmetic within 32
// bits. The rule is left not chosen.
Configuration ask_custom_setup(kit::AnswerReader& reader, const SingleTexts& texts,
                               kit::DisplayMode display_mode);

} // namespace single

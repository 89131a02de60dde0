#pragma once

#include "kit/answer_reader.h"
#include "kit/repeated_output.h"
#include "multi/configuration.h"
#include "multi/texts.h"

#include <cstdint>
#include <ostream>
#include <vector>

namespace multi {

// The whole set-up: the introduction, the display mode, the classic or custom
// piles, their first drawing, then the final-move rule. It clears nothing and
// makes no pause.
Configuration run_setup_dialog(kit::AnswerReader& reader, kit::RepeatedWriter& writer,
                               const MultiTexts& texts);

// The number of piles, then the size of each, 0 refused at both questions. A
// number above MAX_PILES is refused like a line that is not a number: the
// question comes again. out is the reader's output stream.
std::vector<std::int32_t> ask_custom_piles(kit::AnswerReader& reader, std::ostream& out,
                                           const MultiTexts& texts);

} // namespace multi

/*
 * Builds the single-pile program from the shared program runner: one seeded engine for the whole
 * run, and a callback that plays games in the wording of the chosen language.
 */
#include "single/entry.h"

#include "kit/program_run.h"
#include "kit/random_integer.h"
#include "single/texts.h"
#include "single/turns.h"

namespace single {

int run_onepile(std::istream& in, std::ostream& out, std::ostream& err, std::uint32_t random_seed) {
    // The engine is made once and captured by reference, so every game and replay in the run draws
    // from one continuing sequence.
    kit::RandomEngine random_engine = kit::seeded_engine(random_seed);
    return kit::run_program(in, out, err, "onepile",
                            [&](kit::AnswerReader& reader, kit::Language language) {
                                // texts_in_language returns a reference to a constant table, so
                                // the wording passed on stays valid for every game.
                                play_games(reader, out, texts_in_language(language), random_engine);
                            });
}

} // namespace single

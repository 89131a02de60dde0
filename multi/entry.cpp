/*
 * One engine is seeded for the whole run and captured by reference, so every game of the run draws
 * from one random sequence, in the texts of the chosen language.
 */
#include "multi/entry.h"

#include "kit/program_run.h"
#include "kit/random_integer.h"
#include "multi/texts.h"
#include "multi/turns.h"

namespace multi {

int run_manypiles(std::istream& in, std::ostream& out, std::ostream& err,
                  std::uint32_t random_seed) {
    kit::RandomEngine random_engine = kit::seeded_engine(random_seed);
    return kit::run_program(in, out, err, "manypiles",
                            [&](kit::AnswerReader& reader, kit::Language language) {
                                play_games(reader, out, texts_in_language(language), random_engine);
                            });
}

} // namespace multi

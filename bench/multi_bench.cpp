/*
 * Benchmarks two multi-pile operations with Google Benchmark: the machine's move choice on a
 * position of MAX_PILES large piles, and the drawing of the classic piles with binary help into a
 * stream that throws its bytes away.
 */
#include "kit/random_integer.h"
#include "kit/repeated_output.h"
#include "kit/vocabulary.h"
#include "multi/configuration.h"
#include "multi/display.h"
#include "multi/position.h"
#include "multi/strategy.h"
#include "multi/texts.h"
#include "tests/support/discarding_stream.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

void BM_machine_move_choice_fifty_large_piles(benchmark::State& state) {
    // The fixed seed gives every run the same piles, so timings of separate runs compare.
    std::minstd_rand0 sizes(42);
    // Each pile lies between 2^30 and 2^31 - 1, so every pile has the highest bit a 32-bit size
    // can set.
    std::uniform_int_distribution<std::int32_t> large(1 << 30, 2147483647);
    std::vector<std::int32_t> piles;
    for (std::int32_t pile = 0; pile < multi::MAX_PILES; ++pile) {
        piles.push_back(large(sizes));
    }
    const multi::Position position(piles);
    // The engine is created once, so each iteration goes on from the state the previous one left.
    kit::RandomEngine random_engine = kit::seeded_engine(1);
    for (auto _ : state) {
        const multi::MachineMove choice = multi::choose_machine_move(
            position, kit::LastMatchRule::FINAL_MOVE_WINS, random_engine);
        // DoNotOptimize keeps the choice from being dropped as unused.
        benchmark::DoNotOptimize(choice.move.amount);
    }
}
BENCHMARK(BM_machine_move_choice_fifty_large_piles);

void BM_display_classic_binary_help(benchmark::State& state) {
    support::DiscardingStream out;
    // The writer outlives the loop, so its cached blocks serve every iteration after the first.
    kit::RepeatedWriter writer(out);
    multi::Configuration configuration;
    configuration.display_mode = kit::DisplayMode::WITH_HELP;
    configuration.initial_piles.assign(multi::CLASSIC_PILES.begin(), multi::CLASSIC_PILES.end());
    const multi::Position position(configuration.initial_piles);
    for (auto _ : state) {
        multi::display_position(writer, configuration, position);
    }
}
BENCHMARK(BM_display_classic_binary_help);

} // namespace

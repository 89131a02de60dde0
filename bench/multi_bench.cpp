#include "discarding_stream.h"
#include "game.h"

#include <benchmark/benchmark.h>

#include <random>
#include <sstream>

namespace {

void BM_machine_move_choice_fifty_large_piles(benchmark::State& state) {
    std::istringstream in;
    DiscardingStream out;
    MultiPileGame game(in, out, 1);
    std::minstd_rand0 sizes(42);
    std::uniform_int_distribution<std::int32_t> large(1 << 30, 2147483647);
    game.pile_count = MAX_PILES;
    for (std::int32_t pile = 1; pile <= MAX_PILES; ++pile) {
        game.piles[pile] = large(sizes);
        game.bit_table[pile][0] = game.piles[pile];
    }
    game.max_initial_size = 2147483647;
    game.bit_width = 31;
    for (auto _ : state) {
        game.machine_move_choice();
        benchmark::DoNotOptimize(game.move_amount);
    }
}
BENCHMARK(BM_machine_move_choice_fifty_large_piles);

void BM_display_classic_binary_help(benchmark::State& state) {
    std::istringstream in;
    DiscardingStream out;
    MultiPileGame game(in, out, 1);
    game.setup_classic_piles();
    game.display_mode = DISPLAY_BINARY_HELP;
    for (auto _ : state) {
        game.display_position();
    }
}
BENCHMARK(BM_display_classic_binary_help);

} // namespace

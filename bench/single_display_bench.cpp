#include "discarding_stream.h"
#include "game.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <sstream>
#include <string>

namespace {

struct Drawing {
    std::int32_t display_mode;
    std::int32_t rule;
    std::int32_t start;
    std::int32_t end;
    std::int32_t count;
};

constexpr std::int32_t MILLION = 1000000;
constexpr Drawing PLAIN = {1, 1, MILLION + 1, 1, MILLION};
constexpr Drawing HELP_REMOVING = {2, 1, MILLION + 1, 1, MILLION};
constexpr Drawing HELP_ADDING = {2, 1, 0, MILLION + 1, MILLION};

void set_drawing(SinglePileGame& game, const Drawing& d) {
    game.fill_texts(2);
    game.display_mode = d.display_mode;
    game.last_match_rule = d.rule;
    game.start_count = d.start;
    game.end_count = d.end;
    game.max_per_move = 3;
    game.current_count = d.count;
}

// Draws the position once into the buffer and returns the bytes it took.
std::int64_t draw(const Drawing& d, DiscardingBuffer& buffer) {
    std::ostream out(&buffer);
    std::istringstream in;
    SinglePileGame game(in, out, 1);
    set_drawing(game, d);
    const std::int64_t before = buffer.bytes();
    game.display_position();
    return buffer.bytes() - before;
}

void display_position(benchmark::State& state, Drawing d) {
    DiscardingBuffer buffer;
    std::ostream out(&buffer);
    std::istringstream in;
    SinglePileGame game(in, out, 1);
    set_drawing(game, d);
    for (auto _ : state) {
        game.current_count = d.count;
        game.display_position();
    }
    state.SetBytesProcessed(buffer.bytes());
}

// The same number of bytes as the drawing, written in one call.
void one_write_baseline(benchmark::State& state, Drawing d) {
    DiscardingBuffer measure;
    const std::string bytes(static_cast<std::size_t>(draw(d, measure)), '|');
    DiscardingBuffer buffer;
    std::ostream out(&buffer);
    for (auto _ : state) {
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    state.SetBytesProcessed(buffer.bytes());
}

BENCHMARK_CAPTURE(display_position, plain_1M, PLAIN);
BENCHMARK_CAPTURE(one_write_baseline, plain_1M, PLAIN);
BENCHMARK_CAPTURE(display_position, help_removing_1M, HELP_REMOVING);
BENCHMARK_CAPTURE(one_write_baseline, help_removing_1M, HELP_REMOVING);
BENCHMARK_CAPTURE(display_position, help_adding_1M, HELP_ADDING);
BENCHMARK_CAPTURE(one_write_baseline, help_adding_1M, HELP_ADDING);

} // namespace

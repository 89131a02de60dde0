/*
 * Compares the single-pile display_position with a baseline that writes the same number of bytes
 * in one stream write. It does this for three drawings of a million matches, so the gap between
 * the two is what the drawing costs beyond its bytes. Drawing holds one case, and configuration_of
 * turns it into a single::Configuration with at most 3 matches per move. draw measures one
 * drawing's size for the baseline. Both benchmarks report the discarding buffer's byte count as
 * bytes processed.
 */
#include "single/display.h"
#include "tests/support/discarding_stream.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

namespace {

using kit::DisplayMode;
using kit::LastMatchRule;

// start and end become the configuration's start_count and end_count; count is the count of the
// position that is drawn.
struct Drawing {
    DisplayMode display_mode;
    LastMatchRule rule;
    std::int32_t start;
    std::int32_t end;
    std::int32_t count;
};

constexpr std::int32_t MILLION = 1000000;
constexpr Drawing PLAIN = {DisplayMode::WHOLE_GAME, LastMatchRule::FINAL_MOVE_WINS, MILLION + 1, 1,
                           MILLION};
// Same start as PLAIN, but drawn with help.
constexpr Drawing HELP_REMOVING = {DisplayMode::WITH_HELP, LastMatchRule::FINAL_MOVE_WINS,
                                   MILLION + 1, 1, MILLION};
// Start below end, the reverse of HELP_REMOVING, with the same count of MILLION.
constexpr Drawing HELP_ADDING = {DisplayMode::WITH_HELP, LastMatchRule::FINAL_MOVE_WINS, 0,
                                 MILLION + 1, MILLION};

single::Configuration configuration_of(const Drawing& d) {
    return {.display_mode = d.display_mode,
            .start_count = d.start,
            .end_count = d.end,
            .max_per_move = 3,
            .last_match_rule = d.rule};
}

const single::SingleTexts& english() {
    return single::texts_in_language(kit::Language::ENGLISH);
}

// Draws the position once into the buffer and returns the bytes it took.
std::int64_t draw(const Drawing& d, support::DiscardingBuffer& buffer) {
    std::ostream out(&buffer);
    kit::RepeatedWriter writer(out);
    // bytes() counts everything the buffer ever received, so the difference is this drawing alone.
    const std::int64_t before = buffer.bytes();
    single::display_position(writer, english(), configuration_of(d), {d.count});
    return buffer.bytes() - before;
}

void display_position(benchmark::State& state, Drawing d) {
    support::DiscardingBuffer buffer;
    std::ostream out(&buffer);
    kit::RepeatedWriter writer(out);
    const single::Configuration configuration = configuration_of(d);
    for (auto _ : state) {
        single::display_position(writer, english(), configuration, {d.count});
    }
    // The count covers every iteration, so the reported rate is the total bytes over the total
    // time.
    state.SetBytesProcessed(buffer.bytes());
}

// The same number of bytes as the drawing, written in one call.
void one_write_baseline(benchmark::State& state, Drawing d) {
    support::DiscardingBuffer measure;
    // Only the length matters; the byte value is arbitrary.
    const std::string bytes(static_cast<std::size_t>(draw(d, measure)), '|');
    // A fresh buffer keeps the measuring drawing out of the reported bytes.
    support::DiscardingBuffer buffer;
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

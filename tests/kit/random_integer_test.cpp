#include "kit/random_integer.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <vector>

namespace {

using kit::random_between;
using kit::seed_from_clock;
using kit::seeded_engine;

TEST(RandomBetween, SameSeedGivesSameValues) {
    auto first = seeded_engine(12345);
    auto second = seeded_engine(12345);
    for (int i = 0; i < 100; ++i) {
        const std::int32_t b = 1 + i % 9;
        EXPECT_EQ(random_between(first, 1, b), random_between(second, 1, b));
    }
}

TEST(RandomBetween, SingleValueRangeStillAdvancesTheEngine) {
    auto engine = seeded_engine(777);
    const auto before = engine;
    EXPECT_EQ(random_between(engine, 1, 1), 1);
    EXPECT_NE(engine, before);

    auto stepped = before;
    stepped.discard(1);
    EXPECT_EQ(engine, stepped) << "the following draws are those of the advanced engine";
}

TEST(RandomBetween, OneToThreeIsUniform) {
    auto engine = seeded_engine(2026);
    std::array<int, 5> seen{};
    const int draws = 30000;
    for (int i = 0; i < draws; ++i) {
        const auto r = random_between(engine, 1, 3);
        ASSERT_GE(r, 1);
        ASSERT_LE(r, 3);
        ++seen[static_cast<std::size_t>(r)];
    }
    for (int value = 1; value <= 3; ++value) {
        EXPECT_NEAR(seen[static_cast<std::size_t>(value)], draws / 3, draws / 30) << value;
    }
}

TEST(SeededEngine, StateIsSeedModuloTheModulusOrOne) {
    struct Case {
        std::uint32_t seed;
        std::uint32_t state;
    };
    const std::vector<Case> cases = {
        {0, 1},           {1, 1},           {65535, 65535},   {2147483646u, 2147483646u},
        {2147483647u, 1}, {2147483648u, 1}, {4294967294u, 1}, {4294967295u, 1},
    };
    for (const auto& c : cases) {
        auto engine = seeded_engine(c.seed);
        std::minstd_rand0 expected;
        expected.seed(c.state);
        EXPECT_EQ(engine, expected) << "seed " << c.seed;
        EXPECT_EQ(engine(), static_cast<std::uint32_t>((16807ull * c.state) % 2147483647ull))
            << "seed " << c.seed;
    }
}

TEST(ClockSeed, KeepsTheLow32BitsOfTheNanosecondCount) {
    struct Case {
        std::int64_t nanoseconds;
        std::uint32_t seed;
    };
    const std::vector<Case> cases = {
        {0, 0},
        {0x5678, 0x5678},
        {0x12345678, 0x12345678},
        {0xFFFFFFFFLL, 0xFFFFFFFFu},
        {0x100000000LL, 0},
        {0x7B1D2C3D4E5F6A7BLL, 0x4E5F6A7Bu},
        {1797379200123456789LL, static_cast<std::uint32_t>(1797379200123456789ULL)},
        {-1, 0xFFFFFFFFu},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(seed_from_clock(c.nanoseconds), c.seed) << c.nanoseconds;
    }
}

std::int64_t nanoseconds_now() {
    const auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(since_epoch).count();
}

// The seed lies between the low 32 bits of two nanosecond readings taken
// around it; counted from the first reading modulo 2^32, so that a wrap of
// the low bits in between still brackets it. A clock read in microseconds or
// milliseconds gives a seed nowhere near.
TEST(ClockSeed, ReadsTheSystemClockInNanoseconds) {
    const std::int64_t before = nanoseconds_now();
    const std::uint32_t seed = kit::clock_seed();
    const std::int64_t after = nanoseconds_now();
    const auto since_before = static_cast<std::uint32_t>(seed - seed_from_clock(before));
    EXPECT_LE(since_before, static_cast<std::uint64_t>(after - before))
        << "seed " << seed << " between readings " << before << " and " << after;
}

// The first random choice of a run, over many clock readings: every value of
// the range about as often. Readings a little over a millisecond apart (a
// nanosecond clock), and 100 ns ticks a millisecond apart (a Windows clock).
TEST(ClockSeed, FirstDrawOfARunIsFair) {
    const std::int64_t start = 1797379200000000000LL;
    const std::int64_t steps[] = {1000003, 100 * 10007};
    const int runs = 40000;
    for (const std::int64_t step : steps) {
        for (const std::int32_t b : {3, 4}) {
            std::array<int, 5> seen{};
            for (int i = 0; i < runs; ++i) {
                auto engine = seeded_engine(seed_from_clock(start + i * step));
                ++seen[static_cast<std::size_t>(random_between(engine, 1, b))];
            }
            for (std::int32_t value = 1; value <= b; ++value) {
                EXPECT_NEAR(seen[static_cast<std::size_t>(value)], runs / b, runs / b / 20)
                    << "value " << value << " of 1 to " << b << ", readings " << step
                    << " ns apart";
            }
        }
    }
}

} // namespace

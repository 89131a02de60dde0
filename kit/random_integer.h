#pragma once

#include <cstdint>
#include <random>

namespace kit {

// The minimal-standard engine: multiplier 16807, modulus 2147483647.
using RandomEngine = std::minstd_rand0;

// A value drawn uniformly from a to b inclusive; advances the engine by at
// least one step, also when a equals b.
std::int32_t random_between(RandomEngine& random_engine, std::int32_t a, std::int32_t b);

// The seed of a run taken from a clock reading: the low 32 bits of its count
// of nanoseconds since the epoch. Fewer bits would bias the first draw: with
// 16, the engine's first output is at most 16807 * 65535, under half of its
// range.
std::uint32_t seed_from_clock(std::int64_t nanoseconds_since_epoch);

// seed_from_clock of the system clock now.
std::uint32_t clock_seed();

// An engine whose state is seed mod 2147483647, or 1 where that is 0.
RandomEngine seeded_engine(std::uint32_t seed);

} // namespace kit

#pragma once

#include <cstdint>
#include <random>

// A value drawn uniformly from a to b inclusive; advances the engine by at
// least one step, also when a equals b.
std::int32_t random_between(std::minstd_rand0& random_engine, std::int32_t a, std::int32_t b);

// The low seed_bits bits (16 or 32) of the system clock's count of
// nanoseconds since the epoch.
std::uint32_t clock_seed(int seed_bits);

// An engine whose state is seed mod 2147483647, or 1 where that is 0.
std::minstd_rand0 seeded_engine(std::uint32_t seed);

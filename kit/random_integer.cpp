#include "random_integer.h"

#include <chrono>

std::int32_t random_between(std::minstd_rand0& random_engine, std::int32_t a, std::int32_t b) {
    std::uniform_int_distribution<std::int32_t> distribution(a, b);
    return distribution(random_engine);
}

std::uint32_t clock_seed(int seed_bits) {
    const auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
    const auto nanoseconds =
        std::chrono::duration_cast<std::chrono::nanoseconds>(since_epoch).count();
    const auto low_bits = static_cast<std::uint64_t>(nanoseconds);
    const std::uint64_t mask = seed_bits >= 32 ? 0xFFFFFFFFu : ((1u << seed_bits) - 1u);
    return static_cast<std::uint32_t>(low_bits & mask);
}

std::minstd_rand0 seeded_engine(std::uint32_t seed) {
    // The engine's own seeding already maps 0 (and multiples of the modulus)
    // to the state 1.
    return std::minstd_rand0(seed);
}

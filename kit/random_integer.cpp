#include "kit/random_integer.h"

#include <chrono>

namespace kit {

std::int32_t random_between(RandomEngine& random_engine, std::int32_t a, std::int32_t b) {
    std::uniform_int_distribution<std::int32_t> distribution(a, b);
    return distribution(random_engine);
}

std::uint32_t seed_from_clock(std::int64_t nanoseconds_since_epoch) {
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(nanoseconds_since_epoch));
}

std::uint32_t clock_seed() {
    const auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
    return seed_from_clock(
        std::chrono::duration_cast<std::chrono::nanoseconds>(since_epoch).count());
}

RandomEngine seeded_engine(std::uint32_t seed) {
    // The engine's own seeding already maps 0 (and multiples of the modulus)
    // to the state 1.
    return RandomEngine(seed);
}

} // namespace kit

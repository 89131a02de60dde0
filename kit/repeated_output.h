#pragma once

#include <cstdint>
#include <ostream>
#include <string_view>

// Writes piece count times (nothing when count is 0 or less), in large
// blocks cut from one prepared run, so that a huge count costs its output
// bytes and a small, fixed amount of memory.
void write_repeated(std::ostream& out, std::string_view piece, std::int64_t count);

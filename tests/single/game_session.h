#pragma once

#include "game.h"

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <streambuf>
#include <string>

// A game on string streams, its texts in English unless told otherwise.
struct GameSession {
    std::istringstream in;
    std::ostringstream out;
    SinglePileGame game;

    explicit GameSession(const std::string& input = "", std::int32_t language = 2,
                         std::uint32_t seed = 12345)
        : in(input), game(in, out, seed) {
        game.fill_texts(language);
    }
};

// Puts the game in a position, as a test or a solver may.
inline void set_position(SinglePileGame& game, std::int32_t rule, std::int32_t start,
                         std::int32_t end, std::int32_t max_per_move, std::int32_t count) {
    game.last_match_rule = rule;
    game.start_count = start;
    game.end_count = end;
    game.max_per_move = max_per_move;
    game.current_count = count;
}

inline std::string repeated(const std::string& piece, std::int64_t count) {
    std::string text;
    for (std::int64_t i = 0; i < count; ++i) {
        text += piece;
    }
    return text;
}

inline std::string bars(std::int64_t count) {
    return repeated("|  ", count);
}

// Drops what is written but counts the bytes and the calls that brought them,
// and keeps the last bytes for a look at how the output ended.
class CountingSink : public std::streambuf {
  public:
    std::int64_t bytes = 0;
    std::int64_t calls = 0;
    std::string tail;

  protected:
    std::streamsize xsputn(const char* data, std::streamsize size) override {
        bytes += size;
        ++calls;
        const auto kept = std::min<std::streamsize>(size, TAIL_BYTES);
        tail.append(data + (size - kept), static_cast<std::size_t>(kept));
        if (tail.size() > 2 * TAIL_BYTES) {
            tail.erase(0, tail.size() - TAIL_BYTES);
        }
        return size;
    }
    int_type overflow(int_type c) override {
        if (c != traits_type::eof()) {
            const char byte = traits_type::to_char_type(c);
            xsputn(&byte, 1);
        }
        return traits_type::not_eof(c);
    }

  private:
    static constexpr std::size_t TAIL_BYTES = 4096;
};

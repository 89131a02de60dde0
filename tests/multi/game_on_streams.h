#pragma once

#include "game.h"

#include <cstdint>
#include <initializer_list>
#include <sstream>
#include <string>

// A game on string streams, with English texts and a fixed seed.
struct GameOnStreams {
    std::istringstream in;
    std::ostringstream out;
    MultiPileGame game;

    explicit GameOnStreams(const std::string& input = "", std::uint32_t seed = 1)
        : in(input), game(in, out, seed) {
        game.fill_texts(LANGUAGE_ENGLISH);
    }

    // A configuration whose initial sizes are the current ones.
    void set_piles(std::initializer_list<std::int32_t> sizes) {
        game.pile_count = 0;
        game.max_initial_size = 0;
        for (std::int32_t size : sizes) {
            ++game.pile_count;
            game.piles[game.pile_count] = size;
            game.bit_table[game.pile_count][0] = size;
            if (size > game.max_initial_size) {
                game.max_initial_size = size;
            }
        }
        game.bit_width = 0;
        for (std::int32_t v = game.max_initial_size; v != 0; v /= 2) {
            ++game.bit_width;
        }
        game.compute_pile_bits();
    }
};

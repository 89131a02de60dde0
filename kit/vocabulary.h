#pragma once

#include <cstddef>
#include <cstdint>

// What both games mean alike. The numbers are the answers that choose them.
namespace kit {

enum class Language : std::int32_t {
    FRENCH = 1,
    ENGLISH = 2,
    SPANISH = 3,
    GERMAN = 4,
    PORTUGUESE = 5,
    CHINESE = 6,
    ITALIAN = 7,
};

constexpr std::int32_t LANGUAGE_COUNT = 7;

// 0 for FRENCH to 6 for ITALIAN: where a language stands in a table of
// LANGUAGE_COUNT entries in menu order.
constexpr std::size_t language_index(Language language) {
    return static_cast<std::size_t>(language) - 1;
}

enum class DisplayMode : std::int32_t {
    CURRENT_GAME_ONLY = 0, // the screen is cleared after every move
    WHOLE_GAME = 1,
    WITH_HELP = 2, // the whole game and the arithmetic of the winning move
};

// Whether the one who makes the final move wins or loses.
enum class LastMatchRule : std::int32_t {
    NOT_CHOSEN = 0, // while the set-up still draws the starting position
    FINAL_MOVE_WINS = 1,
    FINAL_MOVE_LOSES = 2,
};

enum class StartConfig : std::int32_t {
    CLASSIC = 1,
    CUSTOM = 2,
};

// Who moves: the answer to the who-plays-first question names one.
enum class Side : std::int32_t {
    PLAYER = 1,
    MACHINE = 2,
};

constexpr Side other_side(Side side) {
    return side == Side::PLAYER ? Side::MACHINE : Side::PLAYER;
}

} // namespace kit

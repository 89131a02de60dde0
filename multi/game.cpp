/*
 * MultiPileGame's question helpers copy each question into prompt_buffer, cut to
 * PROMPT_BUFFER_SIZE - 1 bytes and zero-terminated, then read it through kit. They return kit's
 * menu_choice or parsed_number. ask_number sets kit.refuse_zero for its own question only and then
 * resets it to 0.
 */
#include "game.h"

#include "platform.h"
#include "random_integer.h"

#include <algorithm>
#include <cstring>

MultiPileGame::MultiPileGame(std::istream& in, std::ostream& out, std::uint32_t random_seed)
    : out(out), kit(in, out), random_seed(random_seed), random_engine(seeded_engine(random_seed)) {}

void MultiPileGame::ask(std::int32_t kind, std::string_view question) {
    const std::size_t length =
        std::min(question.size(), static_cast<std::size_t>(PROMPT_BUFFER_SIZE - 1));
    std::memcpy(prompt_buffer, question.data(), length);
    prompt_buffer[length] = 0;
    // call_result keeps what read_answer returned.
    call_result = kit.read_answer(kind, prompt_buffer);
}

std::int32_t MultiPileGame::ask_menu(std::int32_t kind, std::string_view question) {
    ask(kind, question);
    return kit.menu_choice;
}

std::int32_t MultiPileGame::ask_number(std::string_view question, std::int32_t refuse_zero) {
    kit.refuse_zero = refuse_zero;
    ask(INPUT_NUMBER, question);
    // Reset so that later questions accept zero again.
    kit.refuse_zero = 0;
    return kit.parsed_number;
}

void MultiPileGame::pause_for_enter() {
    kit.pause(texts.text_press_enter);
}

void MultiPileGame::clear_screen_in_current_game_mode() {
    // The window is cleared only in DISPLAY_CURRENT_GAME, where only the current game stays on
    // screen.
    if (display_mode == DISPLAY_CURRENT_GAME) {
        clear_console_window(out);
    }
}

/*
 * Implements the small helpers of SinglePileGame: construction from the streams and seed, copying
 * a language's wording into texts, and asking a question through the console kit with the prompt
 * copied into the fixed prompt_buffer first. Every answer lands in kit's fields and each call's
 * result in call_result.
 */
#include "game.h"

#include "random_integer.h"

#include <algorithm>
#include <cstring>

// The engine is seeded from the parameter, so the same seed replays the same machine draws.
SinglePileGame::SinglePileGame(std::istream& in, std::ostream& out, std::uint32_t random_seed)
    : kit(in, out), random_seed(random_seed), random_engine(seeded_engine(random_seed)), out_(out) {
}

std::int32_t SinglePileGame::fill_texts(std::int32_t language) {
    // The wording is copied only when the lookup yields a table; otherwise texts keeps its
    // previous wording.
    if (const SingleTexts* wording = texts_in_language(language)) {
        texts = *wording;
    }
    // Always 0, whatever the language.
    return 0;
}

void SinglePileGame::ask(std::int32_t kind, std::string_view question) {
    // Longer questions are cut to leave room for the terminating zero written next.
    const std::size_t length = std::min(question.size(), sizeof prompt_buffer - 1);
    std::memcpy(prompt_buffer, question.data(), length);
    prompt_buffer[length] = 0;
    // The kit reads from prompt_buffer, not from the view, so the copy above must come first.
    call_result = kit.read_answer(kind, prompt_buffer);
}

void SinglePileGame::ask_number(std::string_view question, std::int32_t refuse_zero) {
    // Zero is refused for this one question only.
    kit.refuse_zero = refuse_zero;
    ask(INPUT_NUMBER, question);
    // Reset so later questions accept zero again.
    kit.refuse_zero = 0;
}

void SinglePileGame::pause() {
    // Waits with the current language's press-enter text.
    kit.pause(texts.text_press_enter);
}

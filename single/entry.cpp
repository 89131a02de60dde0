#include "entry.h"

#include "game.h"
#include "language_menu.h"
#include "platform.h"
#include "program_run.h"

#include <cstring>

namespace {

void play_every_game(SinglePileGame& game, std::ostream& out) {
    game.continue_state = 1;
    game.show_setup = 1;
    game.last_match_rule = 0;
    set_console_output_utf8(out);
    static_assert(sizeof LANGUAGE_MENU <= sizeof game.prompt_buffer);
    std::memcpy(game.prompt_buffer, LANGUAGE_MENU, sizeof LANGUAGE_MENU);
    game.call_result = game.kit.read_answer(INPUT_ONE_TO_SEVEN, game.prompt_buffer);
    game.language = game.kit.menu_choice;
    game.call_result = game.fill_texts(game.language);
    while (game.continue_state == 1) {
        game.call_result = game.run_game();
    }
}

} // namespace

int run_onepile(std::istream& in, std::ostream& out, std::ostream& err, std::uint32_t random_seed) {
    SinglePileGame game(in, out, random_seed);
    return run_program(game.kit, out, err, "onepile", [&] { play_every_game(game, out); });
}

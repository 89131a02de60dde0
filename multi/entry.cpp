#include "entry.h"

#include "language_menu.h"
#include "platform.h"
#include "program_run.h"

#include <cstring>

namespace {

void clear_move(MultiPileGame& game) {
    game.move_pile = 0;
    game.move_amount = 0;
    game.shown_removed = 0;
}

// Before a new configuration. Row 0 of bit_table, the nim-sum, is rewritten
// before it is read and stays.
void clear_pile_tables(MultiPileGame& game) {
    clear_move(game);
    for (game.pile_index = 0; game.pile_index <= MAX_PILES; ++game.pile_index) {
        game.piles[game.pile_index] = 0;
    }
    for (game.pile_index = 1; game.pile_index <= MAX_PILES; ++game.pile_index) {
        for (game.column_index = 0; game.column_index <= MAX_BITS; ++game.column_index) {
            game.bit_table[game.pile_index][game.column_index] = 0;
        }
    }
}

} // namespace

std::int32_t run_manypiles_on(MultiPileGame& game) {
    game.continue_state = 1;
    game.show_setup = 1;
    set_console_output_utf8(game.out);
    std::memcpy(game.prompt_buffer, LANGUAGE_MENU, sizeof(LANGUAGE_MENU));
    game.call_result = game.kit.read_answer(INPUT_ONE_TO_SEVEN, game.prompt_buffer);
    game.language = game.kit.menu_choice;
    game.call_result = game.fill_texts(game.language);

    while (game.continue_state > 0) {
        if (game.continue_state == 1) {
            clear_pile_tables(game);
        }
        game.piles[0] = 0;
        clear_move(game);
        game.call_result = game.run_game();
    }
    return 0;
}

int run_manypiles(std::istream& in, std::ostream& out, std::ostream& err,
                  std::uint32_t random_seed) {
    MultiPileGame game(in, out, random_seed);
    return run_program(game.kit, out, err, "manypiles", [&] { run_manypiles_on(game); });
}

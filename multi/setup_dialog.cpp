#include "game.h"

// The introduction, the display mode, the piles, the rule: the first block of
// a game after a new configuration. It clears nothing and makes no pause.
void MultiPileGame::run_setup_dialog() {
    out << texts.text_resize_hint << texts.text_title << texts.text_credit_line
        << texts.text_intro_games << texts.text_intro_rules << texts.text_intro_film
        << texts.text_intro_piles << texts.text_intro_last_match << texts.text_intro_classic;
    display_mode = ask_menu(INPUT_ZERO_TO_TWO, texts.text_ask_display_mode);

    out << texts.text_intro_players << texts.text_intro_take << texts.text_intro_decide;
    start_config = ask_menu(INPUT_ONE_OR_TWO, texts.text_ask_classic_or_custom);

    move_pile = 0;
    if (start_config == 1) {
        call_result = setup_classic_piles();
    } else {
        call_result = ask_custom_setup();
    }
    call_result = display_position();

    last_match_rule = ask_menu(INPUT_ONE_OR_TWO, texts.text_ask_last_match_rule);
    replay_choice = 2;
}

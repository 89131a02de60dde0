#include "game.h"

#include "platform.h"
#include "random_integer.h"
#include "repeated_output.h"

namespace {

constexpr std::int32_t SEPARATOR_STARS = 94;

} // namespace

std::int32_t MultiPileGame::run_game() {
    if (show_setup == 1) {
        run_setup_dialog();
    }
    while (replay_choice > 0) {
        if (replay_choice == 1) {
            replay_reset();
        }
        turn_state = ask_menu(INPUT_ONE_OR_TWO, texts.text_ask_who_first);
        while (turn_state != NO_GAME_RUNNING) {
            if (turn_state == PLAYER_TO_MOVE) {
                play_player_turn();
                if (turn_state == GAME_INTERRUPTED) {
                    return 0;
                }
            }
            if (turn_state == MACHINE_TO_MOVE) {
                play_machine_turn();
            }
        }
    }
    ask_replay_questions(texts.text_ask_replay_game, texts.text_ask_play_again);
    return 0;
}

void MultiPileGame::replay_reset() {
    if (display_mode == DISPLAY_CURRENT_GAME) {
        clear_console_window(out);
    } else {
        out << " \n \n \n  ";
        write_repeated(out, "*", SEPARATOR_STARS);
        out << " \n ";
    }
    move_pile = 0;
    move_amount = 0;
    shown_removed = 0;
    for (pile_index = 1; pile_index <= MAX_PILES; ++pile_index) {
        piles[pile_index] = bit_table[pile_index][0];
    }
    for (pile_index = 0; pile_index <= MAX_PILES; ++pile_index) {
        for (column_index = 1; column_index <= MAX_BITS; ++column_index) {
            bit_table[pile_index][column_index] = 0;
        }
    }
    call_result = compute_pile_bits();
    call_result = display_position();
}

// The player names the amount first, then the pile by its current size; 0 at
// either question stops the game.
void MultiPileGame::play_player_turn() {
    out << texts.text_player_last_match
        << (last_match_rule == LAST_MATCH_WINS ? texts.text_player_will_win
                                               : texts.text_player_will_lose)
        << texts.text_your_turn;

    largest_pile = 0;
    for (pile_index = 1; pile_index <= pile_count; ++pile_index) {
        if (piles[pile_index] > largest_pile) {
            largest_pile = piles[pile_index];
        }
    }
    // Asked at least once; starting from largest_pile + 1 would overflow for
    // a pile of 2147483647.
    do {
        move_amount = ask_number(texts.text_ask_remove_count, 0);
    } while (move_amount > largest_pile);

    named_size = -1;
    call_result = check_interrupted();
    if (turn_state == GAME_INTERRUPTED) {
        ask_replay_questions(texts.text_ask_replay_game_on_amount_stop,
                             texts.text_ask_play_again_on_amount_stop);
        return;
    }

    size_not_found = 1;
    while (named_size < move_amount || size_not_found == 1) {
        named_size = ask_number(texts.text_ask_pile_by_size, 0);
        call_result = check_interrupted();
        if (turn_state == GAME_INTERRUPTED) {
            ask_replay_questions(texts.text_ask_replay_game_on_size_stop,
                                 texts.text_ask_play_again_on_size_stop);
            return;
        }
        size_not_found = 1;
        for (pile_index = 1; pile_index <= pile_count; ++pile_index) {
            if (piles[pile_index] == named_size) {
                size_not_found = 0;
            }
        }
    }

    candidate_count = 0;
    for (pile_index = 1; pile_index <= pile_count; ++pile_index) {
        if (piles[pile_index] == named_size) {
            pile_candidates[++candidate_count] = pile_index;
        }
    }
    // Drawn even for a single candidate, so that the machine's later draws
    // follow the same sequence.
    picked_candidate = random_between(random_engine, 1, candidate_count);

    report_move(texts.text_player_removes, texts.text_player_match_word,
                texts.text_player_plural_suffix, texts.text_player_from_pile_of, named_size);
    clear_screen_in_current_game_mode();
    move_pile = pile_candidates[picked_candidate];
    apply_move(MACHINE_TO_MOVE);
}

void MultiPileGame::play_machine_turn() {
    out << texts.text_machine_last_match
        << (last_match_rule == LAST_MATCH_WINS ? texts.text_machine_will_win
                                               : texts.text_machine_will_lose)
        << texts.text_machine_will_play;
    pause_for_enter();
    call_result = machine_move_choice();
    call_result = apply_machine_move();
}

std::int32_t MultiPileGame::apply_machine_move() {
    report_move(texts.text_machine_removes, texts.text_machine_match_word,
                texts.text_machine_plural_suffix, texts.text_machine_from_pile_of,
                piles[move_pile]);
    clear_screen_in_current_game_mode();
    apply_move(PLAYER_TO_MOVE);
    return 0;
}

void MultiPileGame::report_move(std::string_view removes, std::string_view match_word,
                                std::string_view plural_suffix, std::string_view from_pile_of,
                                std::int32_t pile_size) {
    out << removes << move_amount << match_word;
    if (move_amount > 1) {
        out << plural_suffix;
    }
    out << from_pile_of << pile_size << " . \n \n ";
    pause_for_enter();
}

// The move is drawn before it is applied: the digits and the drawing show the
// sizes after the move while the pile still holds its size before it.
void MultiPileGame::apply_move(std::int32_t next_mover) {
    shown_removed = move_amount;
    piles[move_pile] -= move_amount;
    call_result = compute_pile_bits();
    piles[move_pile] += move_amount;
    call_result = display_position();
    piles[move_pile] -= move_amount;
    turn_state = next_mover;
    call_result = check_game_over();
}

std::int32_t MultiPileGame::check_game_over() {
    any_pile_left = 0;
    for (pile_index = 1; pile_index <= pile_count && any_pile_left == 0; ++pile_index) {
        if (piles[pile_index] != 0) {
            any_pile_left = 1;
        }
    }
    if (any_pile_left == 1) {
        return 0;
    }
    out << texts.text_game_over;
    const bool last_match_wins = last_match_rule == LAST_MATCH_WINS;
    if (turn_state == PLAYER_TO_MOVE) {
        out << (last_match_wins ? texts.text_player_lost_machine_last
                                : texts.text_player_won_machine_last);
    } else {
        out << (last_match_wins ? texts.text_player_won : texts.text_player_lost);
    }
    turn_state = NO_GAME_RUNNING;
    replay_choice = 0;
    return 0;
}

std::int32_t MultiPileGame::check_interrupted() {
    if (move_amount == 0 || named_size == 0) {
        turn_state = GAME_INTERRUPTED;
        out << texts.text_game_interrupted;
    }
    return 0;
}

void MultiPileGame::ask_replay_questions(std::string_view replay_question,
                                         std::string_view play_again_question) {
    replay_choice = ask_menu(INPUT_YES_NO, replay_question);
    show_setup = 0;
    continue_state = 2;
    if (replay_choice == 0) {
        continue_state = ask_menu(INPUT_YES_NO, play_again_question);
        show_setup = 1;
    }
}

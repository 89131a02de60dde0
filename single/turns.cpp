#include "game.h"

#include "platform.h"

namespace {

// A blank, three line feeds each followed by a blank, one more blank, 94
// asterisks, then a blank, a line feed and a blank: 105 characters.
constexpr std::string_view REPLAY_SEPARATOR =
    " \n \n \n  ********************************************************************************"
    "************** \n ";

} // namespace

std::int32_t SinglePileGame::run_game() {
    if (show_setup == 1) {
        run_setup();
    }
    while (replay_choice > 0) {
        if (replay_choice == 1) {
            reset_for_replay();
        }
        ask(INPUT_ONE_OR_TWO, texts.text_ask_who_first);
        turn_state = kit.menu_choice;
        while (turn_state != 0) {
            if (turn_state == 1) {
                play_player_turn();
            }
            if (turn_state == 2) {
                play_machine_turn();
            }
        }
    }
    ask_replay_questions();
    return 0;
}

void SinglePileGame::reset_for_replay() {
    if (display_mode == 0) {
        clear_console_window(out_);
    } else {
        out_ << REPLAY_SEPARATOR;
    }
    current_count = start_count;
    call_result = display_position();
}

void SinglePileGame::play_player_turn() {
    print_turn_header(player_header_texts());
    out_ << texts.text_your_turn;
    move_amount = max_per_move + 1;
    while (move_amount > max_per_move) {
        ask_number(is_removing_game() ? texts.text_ask_remove_count : texts.text_ask_add_count, 0);
        move_amount = kit.parsed_number;
    }
    call_result = check_interrupted();
    if (turn_state == 1) {
        call_result = apply_move();
    }
}

void SinglePileGame::play_machine_turn() {
    print_turn_header(machine_header_texts());
    out_ << texts.text_machine_will_play;
    pause();
    call_result = choose_machine_move();
    call_result = apply_move();
}

void SinglePileGame::print_turn_header(const TurnHeaderTexts& header) {
    if (end_count == 1) {
        out_ << header.can_remove << max_per_move << header.at_most << header.last_match;
    }
    if (start_count > end_count && end_count > 1) {
        out_ << header.can_remove_2 << max_per_move << header.at_most_2 << header.starts_pile
             << end_count << header.last_matches;
    }
    if (start_count < end_count) {
        out_ << header.can_add << max_per_move << header.at_most_3 << header.reaches << end_count
             << header.th_match;
    }
    out_ << (last_match_rule == 1 ? header.will_win : header.will_lose);
}

TurnHeaderTexts SinglePileGame::player_header_texts() const {
    return {
        .can_remove = texts.text_player_can_remove,
        .at_most = texts.text_player_at_most,
        .last_match = texts.text_player_last_match,
        .can_remove_2 = texts.text_player_can_remove_2,
        .at_most_2 = texts.text_player_at_most_2,
        .starts_pile = texts.text_player_starts_pile,
        .last_matches = texts.text_player_last_matches,
        .can_add = texts.text_player_can_add,
        .at_most_3 = texts.text_player_at_most_3,
        .reaches = texts.text_player_reaches,
        .th_match = texts.text_player_th_match,
        .will_win = texts.text_player_will_win,
        .will_lose = texts.text_player_will_lose,
    };
}

TurnHeaderTexts SinglePileGame::machine_header_texts() const {
    return {
        .can_remove = texts.text_machine_can_remove,
        .at_most = texts.text_machine_at_most,
        .last_match = texts.text_machine_last_match,
        .can_remove_2 = texts.text_machine_can_remove_2,
        .at_most_2 = texts.text_machine_at_most_2,
        .starts_pile = texts.text_machine_starts_pile,
        .last_matches = texts.text_machine_last_matches,
        .can_add = texts.text_machine_can_add,
        .at_most_3 = texts.text_machine_at_most_3,
        .reaches = texts.text_machine_reaches,
        .th_match = texts.text_machine_th_match,
        .will_win = texts.text_machine_will_win,
        .will_lose = texts.text_machine_will_lose,
    };
}

std::int32_t SinglePileGame::check_interrupted() {
    if (move_amount == 0) {
        turn_state = 0;
        show_setup = 0;
        replay_choice = 0;
        out_ << texts.text_game_interrupted;
    }
    return 0;
}

std::int32_t SinglePileGame::apply_move() {
    out_ << "\n \n \t ";
    if (turn_state == 2) {
        out_ << texts.text_machine_will;
    }
    if (turn_state == 1) {
        out_ << texts.text_player_will;
    }
    if (is_removing_game()) {
        out_ << texts.text_remove_verb;
        current_count = current_count - move_amount;
    }
    if (is_adding_game()) {
        out_ << texts.text_add_verb;
        current_count = current_count + move_amount;
    }
    out_ << move_amount << (move_amount > 1 ? texts.text_matches_moved : texts.text_match_moved);
    pause();
    if (display_mode == 0) {
        clear_console_window(out_);
    }
    call_result = display_position();
    call_result = check_game_over();
    if (turn_state != 0) {
        turn_state = (turn_state == 1) ? 2 : 1;
    }
    return 0;
}

std::int32_t SinglePileGame::check_game_over() {
    const bool over = (is_removing_game() && current_count < end_count) ||
                      (is_adding_game() && current_count >= end_count);
    if (!over) {
        return 0;
    }
    out_ << texts.text_game_over;
    if (turn_state == 1) {
        out_ << (last_match_rule == 1 ? texts.text_player_won : texts.text_player_lost);
    }
    if (turn_state == 2) {
        out_ << (last_match_rule == 1 ? texts.text_machine_won : texts.text_machine_lost);
    }
    turn_state = 0;
    replay_choice = 0;
    show_setup = 0;
    return 0;
}

void SinglePileGame::ask_replay_questions() {
    ask(INPUT_YES_NO, texts.text_ask_replay_game);
    replay_choice = kit.menu_choice;
    continue_state = 1;
    show_setup = 0;
    if (replay_choice == 0) {
        ask(INPUT_YES_NO, texts.text_ask_play_again);
        continue_state = kit.menu_choice;
        last_match_rule = 0;
        show_setup = 1;
    }
}

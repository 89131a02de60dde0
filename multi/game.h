#pragma once

#include "answer_reader.h"
#include "texts.h"

#include <cstdint>
#include <istream>
#include <ostream>
#include <random>
#include <string_view>

constexpr std::int32_t MAX_PILES = 50;
constexpr std::int32_t MAX_BITS = 50;

enum DisplayMode : std::int32_t {
    DISPLAY_CURRENT_GAME = 0,
    DISPLAY_ALL_GAMES = 1,
    DISPLAY_BINARY_HELP = 2,
};

enum LastMatchRule : std::int32_t {
    LAST_MATCH_UNCHOSEN = 0,
    LAST_MATCH_WINS = 1,
    LAST_MATCH_LOSES = 2,
};

enum TurnState : std::int32_t {
    NO_GAME_RUNNING = 0,
    PLAYER_TO_MOVE = 1,
    MACHINE_TO_MOVE = 2,
    GAME_INTERRUPTED = 3,
};

// The whole state of one run of the multi-pile game: the position, the
// configuration, the current move, the loop states, the texts, the console kit
// and the random engine. `main` owns one for the whole run.
class MultiPileGame {
  public:
    MultiPileGame(std::istream& in, std::ostream& out, std::uint32_t random_seed);

    // One game: the set-up dialog when due, the turns, the replay questions.
    std::int32_t run_game();

    // The pile table and the set-ups.
    std::int32_t setup_classic_piles();
    std::int32_t ask_custom_setup();
    std::int32_t compute_pile_bits();

    std::int32_t display_position();

    // The machine's move choice: the count of big and single piles, then the
    // endgame rules (with their forecast) or the nim-sum move.
    std::int32_t machine_move_choice();
    std::int32_t compute_nim_sum();
    std::int32_t choose_machine_move();

    std::int32_t check_game_over();
    std::int32_t check_interrupted();
    std::int32_t apply_machine_move();

    std::int32_t fill_texts(std::int32_t chosen_language);

    std::ostream& out;
    ConsoleKit kit;
    std::uint32_t random_seed;
    std::minstd_rand0 random_engine;

    // Position. Row 0 of bit_table holds the nim-sum, column 0 the initial
    // sizes; entry 0 of piles is no pile.
    std::int32_t piles[MAX_PILES + 1] = {};
    std::int32_t bit_table[MAX_PILES + 1][MAX_BITS + 1] = {};
    std::int32_t pile_candidates[MAX_PILES + 1] = {};
    std::int32_t pile_count = 0;
    std::int32_t max_initial_size = 0;
    std::int32_t bit_width = 0;

    // The move being shown and applied.
    std::int32_t move_pile = 0;
    std::int32_t shown_removed = 0;
    std::int32_t move_amount = 0;

    // Shared working variables.
    std::int32_t pile_index = 0;
    std::int32_t column_index = 0;
    std::int32_t work_value = 0;

    // Set-up and loop states.
    std::int32_t display_mode = DISPLAY_CURRENT_GAME;
    std::int32_t start_config = 0;
    std::int32_t last_match_rule = LAST_MATCH_UNCHOSEN;
    std::int32_t turn_state = NO_GAME_RUNNING;
    std::int32_t replay_choice = 0;
    std::int32_t continue_state = 0;
    std::int32_t show_setup = 0;

    // The player's move.
    std::int32_t largest_pile = 0;
    std::int32_t named_size = 0;
    std::int32_t size_not_found = 0;
    std::int32_t picked_candidate = 0;
    std::int32_t any_pile_left = 0;

    // The machine's move choice.
    std::int32_t big_pile_count = 0;
    std::int32_t big_pile = 0;
    std::int32_t single_pile_count = 0;
    std::int32_t single_pile = 0;
    std::int32_t endgame_flag = 0;
    std::int32_t nim_top_bit = 0;
    std::int32_t column_sum = 0;
    std::int32_t candidate_count = 0;
    std::int32_t new_size = 0;

    std::int32_t language = 0;
    char prompt_buffer[PROMPT_BUFFER_SIZE] = {};
    MultiTexts texts = {};
    std::int32_t call_result = 0;

  private:
    // Questions: the text goes into prompt_buffer, the kit reads the answer.
    void ask(std::int32_t kind, std::string_view question);
    std::int32_t ask_menu(std::int32_t kind, std::string_view question);
    std::int32_t ask_number(std::string_view question, std::int32_t refuse_zero);
    void pause_for_enter();
    void clear_screen_in_current_game_mode();

    void run_setup_dialog();
    void replay_reset();
    void play_player_turn();
    void play_machine_turn();
    void play_endgame_rules();
    void apply_move(std::int32_t next_mover);
    void report_move(std::string_view removes, std::string_view match_word,
                     std::string_view plural_suffix, std::string_view from_pile_of,
                     std::int32_t pile_size);
    void ask_replay_questions(std::string_view replay_question,
                              std::string_view play_again_question);
    void write_pile_line(std::int32_t pile);
};

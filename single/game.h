#pragma once

#include "answer_reader.h"
#include "texts.h"

#include <cstdint>
#include <istream>
#include <ostream>
#include <random>
#include <string_view>

constexpr std::int32_t CLASSIC_START_COUNT = 16;
constexpr std::int32_t CLASSIC_END_COUNT = 1;
constexpr std::int32_t CLASSIC_MAX_PER_MOVE = 3;

// The wording of one side's turn header: the player's or the machine's keys.
struct TurnHeaderTexts {
    std::string_view can_remove;
    std::string_view at_most;
    std::string_view last_match;
    std::string_view can_remove_2;
    std::string_view at_most_2;
    std::string_view starts_pile;
    std::string_view last_matches;
    std::string_view can_add;
    std::string_view at_most_3;
    std::string_view reaches;
    std::string_view th_match;
    std::string_view will_win;
    std::string_view will_lose;
};

// The whole state of one run of the single-pile game. Every operation returns
// 0, which callers keep in call_result.
class SinglePileGame {
  public:
    SinglePileGame(std::istream& in, std::ostream& out, std::uint32_t random_seed);

    // One game: the set-up dialog when one is due, the turns, then the replay
    // questions.
    std::int32_t run_game();
    std::int32_t ask_custom_setup();
    std::int32_t check_interrupted();
    std::int32_t apply_move();
    std::int32_t check_game_over();
    std::int32_t display_position();
    // One row of the adding game's help drawing: n bars, grouped from the s
    // start bars by the remainder of (c - s) in groups of d + 1. The game
    // always passes s <= c and d >= 1.
    std::int32_t draw_bar_row(std::int32_t n, std::int32_t s, std::int32_t c, std::int32_t d);
    std::int32_t choose_machine_move();
    // Gives every text the wording of language 1 to 7; other numbers change
    // nothing.
    std::int32_t fill_texts(std::int32_t language);

    ConsoleKit kit;
    std::uint32_t random_seed;
    std::minstd_rand0 random_engine;
    SingleTexts texts{};
    char prompt_buffer[PROMPT_BUFFER_SIZE] = {};
    std::int32_t language = 0;

    std::int32_t display_mode = 0;
    std::int32_t start_config = 0;
    std::int32_t start_count = 0;
    std::int32_t end_count = 0;
    std::int32_t max_per_move = 0;
    std::int32_t current_count = 0;
    std::int32_t last_match_rule = 0;

    std::int32_t turn_state = 0;
    std::int32_t move_amount = 0;
    std::int32_t replay_choice = 0;
    std::int32_t continue_state = 0;
    std::int32_t show_setup = 0;
    std::int32_t call_result = 0;

  private:
    bool is_removing_game() const { return start_count > end_count; }
    bool is_adding_game() const { return start_count < end_count; }

    // Copies the question into prompt_buffer and reads the answer.
    void ask(std::int32_t kind, std::string_view question);
    void ask_number(std::string_view question, std::int32_t refuse_zero);
    void pause();

    void run_setup();
    void print_rule_lead_in();
    std::int32_t ask_max_per_move();

    void reset_for_replay();
    void play_player_turn();
    void play_machine_turn();
    void print_turn_header(const TurnHeaderTexts& header);
    TurnHeaderTexts player_header_texts() const;
    TurnHeaderTexts machine_header_texts() const;
    void ask_replay_questions();

    void draw_plain_form();
    void draw_removing_help();
    void draw_adding_help();
    void draw_bars(std::int64_t count);
    void draw_bar_groups(std::int64_t groups, std::int64_t group_size, std::string_view closing);

    std::ostream& out_;
};

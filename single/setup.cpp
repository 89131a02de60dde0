#include "game.h"

#include <cstdlib>
#include <limits>

namespace {

constexpr std::int64_t LARGEST_COUNT = std::numeric_limits<std::int32_t>::max();

// The turns compute max_per_move + 1 and, in the adding game only, counts up
// to end_count - 1 + max_per_move (a move from just below the end): both must
// stay within 32 bits.
bool move_limit_fits(bool adding_game, std::int32_t end_count, std::int32_t max_per_move) {
    if (static_cast<std::int64_t>(max_per_move) + 1 > LARGEST_COUNT) {
        return false;
    }
    return !adding_game || static_cast<std::int64_t>(end_count) - 1 + max_per_move <= LARGEST_COUNT;
}

} // namespace

void SinglePileGame::run_setup() {
    out_ << texts.text_resize_hint << texts.text_title << texts.text_credit_line
         << texts.text_intro_games << texts.text_intro_rules;
    out_ << " \n \n \t " << texts.text_intro_classic;
    out_ << texts.text_intro_players << texts.text_intro_take << texts.text_intro_decide;

    ask(INPUT_ZERO_TO_TWO, texts.text_ask_display_mode);
    display_mode = kit.menu_choice;
    out_ << texts.text_custom_help;

    ask(INPUT_ONE_OR_TWO, texts.text_ask_classic_or_custom);
    start_config = kit.menu_choice;
    if (start_config == 1) {
        start_count = CLASSIC_START_COUNT;
        end_count = CLASSIC_END_COUNT;
        max_per_move = CLASSIC_MAX_PER_MOVE;
        current_count = CLASSIC_START_COUNT;
    } else {
        call_result = ask_custom_setup();
    }

    last_match_rule = 0;
    call_result = display_position();
    print_rule_lead_in();
    ask(INPUT_ONE_OR_TWO, texts.text_ask_last_match_rule);
    last_match_rule = kit.menu_choice;
    replay_choice = 2;
    if (display_mode == 2) {
        call_result = display_position();
    }
}

void SinglePileGame::print_rule_lead_in() {
    if (end_count == 1) {
        out_ << texts.text_setup_last_match;
    }
    if (start_count > end_count && end_count > 1) {
        out_ << texts.text_setup_starts_pile << end_count << texts.text_setup_last_matches;
    }
    if (start_count < end_count) {
        out_ << texts.text_setup_reaches << end_count << texts.text_setup_th_match;
    }
}

std::int32_t SinglePileGame::ask_custom_setup() {
    ask_number(texts.text_ask_start_count, 0);
    start_count = kit.parsed_number;
    current_count = start_count;
    end_count = start_count;
    // Both answers lie in 0..2147483647, so the difference cannot overflow.
    while (std::abs(start_count - end_count) <= 2) {
        ask_number(texts.text_ask_end_count, 1);
        end_count = kit.parsed_number;
    }
    max_per_move = ask_max_per_move();
    return 0;
}

// A largest move that would push the turns' arithmetic past 32 bits is
// refused like a bad line: the question comes again, with no message.
std::int32_t SinglePileGame::ask_max_per_move() {
    const std::string_view question =
        is_adding_game() ? texts.text_ask_max_add : texts.text_ask_max_remove;
    do {
        ask_number(question, 1);
    } while (!move_limit_fits(is_adding_game(), end_count, kit.parsed_number));
    return kit.parsed_number;
}

/*
 * Declares every language-dependent string of the multi-pile game as string_view members of one
 * struct, and a lookup that returns the instance for a kit::Language. Player and machine keys come
 * in parallel sets that side_texts packs into a SideTexts, so both sides' turns share the same
 * printing code. The forecast keys are indexed by rule, pile shape and parity, and the replay
 * questions come in pairs per way a game ended.
 */
#pragma once

#include "kit/vocabulary.h"

#include <cstdint>
#include <string_view>

namespace multi {

// Every text the multi-pile game shows after the language menu, one member
// per key. A language is one constexpr instance of this struct.
struct MultiTexts {
    std::string_view text_game_over;
    // Chosen by verdict when the player is to move next after the last match is taken and the
    // final move wins; text_player_won_machine_last is chosen in the same case under the other
    // rule.
    std::string_view text_player_lost_machine_last;
    std::string_view text_player_won_machine_last;
    std::string_view text_player_won;
    std::string_view text_player_lost;
    std::string_view text_game_interrupted;
    std::string_view text_ask_pile_count;
    std::string_view text_pile_label;
    std::string_view text_ask_pile_size;
    // Printed in this order by print_move_report, with the amount after text_machine_removes and
    // the pile size after text_machine_from_pile_of; the plural suffix appears only when more than
    // one match is taken.
    std::string_view text_machine_removes;
    std::string_view text_machine_match_word;
    std::string_view text_machine_plural_suffix;
    std::string_view text_machine_from_pile_of;
    std::string_view text_resize_hint;
    std::string_view text_title;
    std::string_view text_credit_line;
    std::string_view text_intro_games;
    std::string_view text_intro_rules;
    std::string_view text_intro_film;
    std::string_view text_intro_piles;
    std::string_view text_intro_last_match;
    std::string_view text_intro_classic;
    std::string_view text_ask_display_mode;
    std::string_view text_intro_players;
    std::string_view text_intro_take;
    std::string_view text_intro_decide;
    std::string_view text_ask_classic_or_custom;
    std::string_view text_ask_last_match_rule;
    std::string_view text_ask_who_first;
    std::string_view text_player_last_match;
    std::string_view text_player_will_win;
    std::string_view text_player_will_lose;
    std::string_view text_your_turn;
    std::string_view text_ask_remove_count;
    // Asked after the player stops by answering 0 to the amount; the size-stop pair follows an
    // answer of 0 to the pile size, and the pair without a suffix follows a finished game.
    std::string_view text_ask_replay_game_on_amount_stop;
    std::string_view text_ask_play_again_on_amount_stop;
    std::string_view text_ask_pile_by_size;
    std::string_view text_ask_replay_game_on_size_stop;
    std::string_view text_ask_play_again_on_size_stop;
    std::string_view text_player_removes;
    std::string_view text_player_match_word;
    std::string_view text_player_plural_suffix;
    std::string_view text_player_from_pile_of;
    std::string_view text_machine_last_match;
    std::string_view text_machine_will_win;
    std::string_view text_machine_will_lose;
    // Fills the machine's turn line in SideTexts, the slot text_your_turn fills for the player.
    std::string_view text_machine_will_play;
    // forecast_text picks one of these eight by the rule, then by one big pile or singles, then by
    // odd or even singles.
    std::string_view text_forecast_win_rule_big_pile_odd;
    std::string_view text_forecast_win_rule_big_pile_even;
    std::string_view text_forecast_win_rule_singles_odd;
    std::string_view text_forecast_win_rule_singles_even;
    std::string_view text_forecast_lose_rule_big_pile_odd;
    std::string_view text_forecast_lose_rule_big_pile_even;
    std::string_view text_forecast_lose_rule_singles_odd;
    std::string_view text_forecast_lose_rule_singles_even;
    std::string_view text_ask_replay_game;
    std::string_view text_ask_play_again;
    std::string_view text_press_enter;
};

// Matches the 58 members above, so adding or removing a key means changing it too.
constexpr std::int32_t TEXT_COUNT = 58;

// The wording of a language.
const MultiTexts& texts_in_language(kit::Language language);

} // namespace multi

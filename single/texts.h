/*
 * Declares the single-pile game's wording table: one string_view member per text key, a lookup
 * that returns the table for a kit::Language, and a keyed listing of every member. Printing code
 * reads members straight from the returned table, and the turn texts pick the player or machine
 * variants from it. TEXT_COUNT fixes the size of the keyed listing, so it must change whenever a
 * member is added or removed.
 */
#pragma once

#include "kit/vocabulary.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace single {

// Equals the number of SingleTexts members, 74, counted one per line below; named_texts returns an
// array of exactly this size.
constexpr std::int32_t TEXT_COUNT = 74;

// Every word the single-pile game shows after the language menu, one member
// per text key. A language is one constexpr instance of this struct.
struct SingleTexts {
    // Printed just before the verdict when a move ends the game; the four won and lost members
    // below are that verdict, chosen by the mover and the last-match rule.
    std::string_view text_game_over;
    std::string_view text_player_lost;
    std::string_view text_player_won;
    std::string_view text_machine_won;
    std::string_view text_machine_lost;
    // Printed in place of a verdict when the player answers 0 to the move question.
    std::string_view text_game_interrupted;
    std::string_view text_ask_start_count;
    std::string_view text_ask_end_count;
    std::string_view text_ask_max_add;
    std::string_view text_ask_max_remove;
    std::string_view text_count_label;
    std::string_view text_count_label_plural;
    std::string_view text_count_label_singular;
    std::string_view text_in_progress_label;
    std::string_view text_at_end_label;
    std::string_view text_machine_will;
    std::string_view text_player_will;
    std::string_view text_remove_verb;
    std::string_view text_add_verb;
    // print_move_report uses the plural text when the amount is above 1 and the singular one
    // otherwise, so an amount of 3 gives text_matches_moved.
    std::string_view text_matches_moved;
    std::string_view text_match_moved;
    std::string_view text_resize_hint;
    std::string_view text_title;
    std::string_view text_credit_line;
    std::string_view text_intro_games;
    std::string_view text_intro_rules;
    std::string_view text_intro_classic;
    std::string_view text_intro_players;
    std::string_view text_intro_take;
    std::string_view text_intro_decide;
    std::string_view text_custom_help;
    std::string_view text_ask_classic_or_custom;
    std::string_view text_setup_last_match;
    std::string_view text_setup_starts_pile;
    std::string_view text_setup_last_matches;
    std::string_view text_setup_reaches;
    std::string_view text_setup_th_match;
    std::string_view text_ask_last_match_rule;
    // Asked as a one-or-two menu whose answer is cast straight to kit::Side to choose the first
    // mover.
    std::string_view text_ask_who_first;
    // The thirteen player turn-header pieces, from here through text_player_will_lose, are copied
    // by turn_header_texts into a TurnHeaderTexts. The machine block below mirrors them one for
    // one.
    std::string_view text_player_can_remove;
    std::string_view text_player_at_most;
    std::string_view text_player_last_match;
    std::string_view text_player_can_remove_2;
    std::string_view text_player_at_most_2;
    std::string_view text_player_starts_pile;
    std::string_view text_player_last_matches;
    std::string_view text_player_can_add;
    std::string_view text_player_at_most_3;
    std::string_view text_player_reaches;
    std::string_view text_player_th_match;
    std::string_view text_player_will_win;
    std::string_view text_player_will_lose;
    std::string_view text_your_turn;
    std::string_view text_ask_remove_count;
    std::string_view text_ask_add_count;
    std::string_view text_machine_can_remove;
    std::string_view text_machine_at_most;
    std::string_view text_machine_last_match;
    std::string_view text_machine_can_remove_2;
    std::string_view text_machine_at_most_2;
    std::string_view text_machine_starts_pile;
    std::string_view text_machine_last_matches;
    std::string_view text_machine_can_add;
    std::string_view text_machine_at_most_3;
    std::string_view text_machine_reaches;
    std::string_view text_machine_th_match;
    std::string_view text_machine_will_win;
    std::string_view text_machine_will_lose;
    std::string_view text_machine_will_play;
    std::string_view text_ask_replay_game;
    std::string_view text_ask_play_again;
    std::string_view text_ask_display_mode;
    std::string_view text_plus_one_and;
    // Pause prompt shown before the machine's move is reported and after every move.
    std::string_view text_press_enter;
};

// The wording of a language.
const SingleTexts& texts_in_language(kit::Language language);

// A single text paired with its key, so checks can walk all of them in table order.
struct NamedText {
    std::string_view key;
    std::string_view wording;
};

// The table's entries with their keys, in the table's order, for checks that
// walk every text.
std::array<NamedText, TEXT_COUNT> named_texts(const SingleTexts& texts);

} // namespace single

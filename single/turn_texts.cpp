/*
 * Builds turn headers, move reports and end verdicts from a language's wording table.
 * turn_header_texts picks the player or machine block of keys once, so print_turn_header prints
 * either side's reminder with the same code. print_move_report and verdict read SingleTexts
 * directly and choose keys by mover, game direction and amount. Each function only writes or
 * returns views into the table, so the table must outlive what is returned.
 */
#include "single/turn_texts.h"

namespace single {

// Any side other than kit::Side::PLAYER gets the machine wording.
TurnHeaderTexts turn_header_texts(const SingleTexts& texts, kit::Side side) {
    if (side == kit::Side::PLAYER) {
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

void print_turn_header(std::ostream& out, const Configuration& configuration,
                       const TurnHeaderTexts& header) {
    const std::int32_t max_per_move = configuration.max_per_move;
    const std::int32_t end_count = configuration.end_count;
    // The three checks are independent. With an end_count of 1 the last-match line is printed for
    // both adding and removing games. A removing game with an end_count of 2 or more prints the
    // pile-end line instead. An adding game always adds its reaches line, so an adding game with
    // an end_count of 1 prints two lines.
    if (end_count == 1) {
        out << header.can_remove << max_per_move << header.at_most << header.last_match;
    }
    if (configuration.is_removing_game() && end_count > 1) {
        out << header.can_remove_2 << max_per_move << header.at_most_2 << header.starts_pile
            << end_count << header.last_matches;
    }
    if (configuration.is_adding_game()) {
        out << header.can_add << max_per_move << header.at_most_3 << header.reaches << end_count
            << header.th_match;
    }
    // Any rule other than FINAL_MOVE_WINS prints the losing wording.
    out << (configuration.last_match_rule == kit::LastMatchRule::FINAL_MOVE_WINS
                ? header.will_win
                : header.will_lose);
}

void print_move_report(std::ostream& out, const SingleTexts& texts,
                       const Configuration& configuration, kit::Side mover, std::int32_t amount) {
    // The blank lines and tab set each report apart from the output before it.
    out << "\n \n \t "
        << (mover == kit::Side::PLAYER ? texts.text_player_will : texts.text_machine_will);
    if (configuration.is_removing_game()) {
        out << texts.text_remove_verb;
    }
    if (configuration.is_adding_game()) {
        out << texts.text_add_verb;
    }
    // An amount of 1 or less takes the singular wording, and 2 or more takes the plural.
    out << amount << (amount > 1 ? texts.text_matches_moved : texts.text_match_moved);
}

// Judges the side that made the ending move. Under FINAL_MOVE_WINS a player's ending move gives
// text_player_won, and under any other rule it gives text_player_lost. The machine's keys work the
// same way.
std::string_view verdict(const SingleTexts& texts, kit::Side mover, kit::LastMatchRule rule) {
    const bool final_move_wins = rule == kit::LastMatchRule::FINAL_MOVE_WINS;
    if (mover == kit::Side::PLAYER) {
        return final_move_wins ? texts.text_player_won : texts.text_player_lost;
    }
    return final_move_wins ? texts.text_machine_won : texts.text_machine_lost;
}

} // namespace single

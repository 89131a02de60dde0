/*
 * Turns a language's MultiTexts into the wording of turns and results. side_texts packs one side's
 * eight keys into a SideTexts, which the header and move-report printers then use for either side
 * alike. forecast_text and verdict only choose among fixed keys by the rule and the game state.
 */
#include "multi/turn_texts.h"

namespace multi {

// Any side other than PLAYER gets the machine's keys; each brace list follows the SideTexts field
// order.
SideTexts side_texts(const MultiTexts& texts, kit::Side side) {
    if (side == kit::Side::PLAYER) {
        return {texts.text_player_last_match,    texts.text_player_will_win,
                texts.text_player_will_lose,     texts.text_your_turn,
                texts.text_player_removes,       texts.text_player_match_word,
                texts.text_player_plural_suffix, texts.text_player_from_pile_of};
    }
    return {texts.text_machine_last_match,    texts.text_machine_will_win,
            texts.text_machine_will_lose,     texts.text_machine_will_play,
            texts.text_machine_removes,       texts.text_machine_match_word,
            texts.text_machine_plural_suffix, texts.text_machine_from_pile_of};
}

void print_turn_header(std::ostream& out, const SideTexts& words, kit::LastMatchRule rule) {
    // The win or lose key is chosen by the rule alone, not by the side.
    out << words.last_match
        << (rule == kit::LastMatchRule::FINAL_MOVE_WINS ? words.will_win : words.will_lose)
        << words.turn_line;
}

void print_move_report(std::ostream& out, const SideTexts& words, Move move,
                       std::int32_t pile_size) {
    out << words.removes << move.amount << words.match_word;
    // For 3 matches from a pile of 5: removes, 3, match word, suffix, from-pile-of, 5; with 1
    // match the suffix is left out.
    if (move.amount > 1) {
        out << words.plural_suffix;
    }
    out << words.from_pile_of << pile_size << " . \n \n ";
}

// Any rule other than FINAL_MOVE_WINS takes the lose-rule texts.
std::string_view forecast_text(const MultiTexts& texts, const EndgameForecast& forecast) {
    const bool odd = forecast.odd_singles;
    if (forecast.rule == kit::LastMatchRule::FINAL_MOVE_WINS) {
        if (forecast.one_big_pile) {
            return odd ? texts.text_forecast_win_rule_big_pile_odd
                       : texts.text_forecast_win_rule_big_pile_even;
        }
        return odd ? texts.text_forecast_win_rule_singles_odd
                   : texts.text_forecast_win_rule_singles_even;
    }
    if (forecast.one_big_pile) {
        return odd ? texts.text_forecast_lose_rule_big_pile_odd
                   : texts.text_forecast_lose_rule_big_pile_even;
    }
    return odd ? texts.text_forecast_lose_rule_singles_odd
               : texts.text_forecast_lose_rule_singles_even;
}

// next_mover is the side after the one that took the last match: if it is PLAYER, the machine
// moved last, so under FINAL_MOVE_WINS the player lost.
std::string_view verdict(const MultiTexts& texts, kit::Side next_mover, kit::LastMatchRule rule) {
    const bool last_match_wins = rule == kit::LastMatchRule::FINAL_MOVE_WINS;
    if (next_mover == kit::Side::PLAYER) {
        return last_match_wins ? texts.text_player_lost_machine_last
                               : texts.text_player_won_machine_last;
    }
    return last_match_wins ? texts.text_player_won : texts.text_player_lost;
}

} // namespace multi

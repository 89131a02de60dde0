#include "game.h"

#include "random_integer.h"

std::int32_t MultiPileGame::machine_move_choice() {
    big_pile_count = 0;
    single_pile_count = 0;
    endgame_flag = 0;
    for (pile_index = 1; pile_index <= pile_count; ++pile_index) {
        if (piles[pile_index] > 1) {
            ++big_pile_count;
            big_pile = pile_index;
        }
        if (piles[pile_index] == 1) {
            ++single_pile_count;
            single_pile = pile_index;
        }
    }
    if (big_pile_count <= 1) {
        endgame_flag = 1;
    }
    if (endgame_flag == 1) {
        play_endgame_rules();
    } else {
        call_result = compute_pile_bits();
        call_result = compute_nim_sum();
        call_result = choose_machine_move();
    }
    return 0;
}

// At most one pile holds more than one match: a fixed table decides, by the
// rule and the parity of the single-match piles, and says who will win.
void MultiPileGame::play_endgame_rules() {
    const bool odd_singles = single_pile_count % 2 == 1;
    const bool last_match_wins = last_match_rule == LAST_MATCH_WINS;
    std::string_view forecast;
    if (big_pile_count == 1) {
        // Leave one match where that leaves the player an even number of
        // single piles to face under the winning rule, odd under the losing one.
        const bool leave_one = (last_match_wins == odd_singles);
        move_amount = leave_one ? piles[big_pile] - 1 : piles[big_pile];
        move_pile = big_pile;
        if (last_match_wins) {
            forecast = odd_singles ? texts.text_forecast_win_rule_big_pile_odd
                                   : texts.text_forecast_win_rule_big_pile_even;
        } else {
            forecast = odd_singles ? texts.text_forecast_lose_rule_big_pile_odd
                                   : texts.text_forecast_lose_rule_big_pile_even;
        }
    } else {
        move_amount = 1;
        move_pile = single_pile;
        if (last_match_wins) {
            forecast = odd_singles ? texts.text_forecast_win_rule_singles_odd
                                   : texts.text_forecast_win_rule_singles_even;
        } else {
            forecast = odd_singles ? texts.text_forecast_lose_rule_singles_odd
                                   : texts.text_forecast_lose_rule_singles_even;
        }
    }
    out << forecast;
}

std::int32_t MultiPileGame::compute_nim_sum() {
    for (column_index = 1; column_index <= bit_width; ++column_index) {
        column_sum = 0;
        for (pile_index = 1; pile_index <= pile_count; ++pile_index) {
            column_sum += bit_table[pile_index][column_index];
        }
        bit_table[0][column_index] = (column_sum % 2 == 1) ? 1 : 0;
    }
    bit_table[0][0] = 0;
    nim_top_bit = 0;
    for (column_index = 1; column_index <= bit_width; ++column_index) {
        bit_table[0][0] += bit_table[0][column_index];
        if (bit_table[0][column_index] == 1) {
            nim_top_bit = column_index;
        }
    }
    return 0;
}

std::int32_t MultiPileGame::choose_machine_move() {
    candidate_count = 0;
    if (bit_table[0][0] != 0) {
        // Winning move: a pile with a 1 under the nim-sum's highest 1, its
        // digits flipped wherever the nim-sum has a 1.
        for (pile_index = 1; pile_index <= pile_count; ++pile_index) {
            if (bit_table[pile_index][nim_top_bit] == 1) {
                pile_candidates[++candidate_count] = pile_index;
            }
        }
        move_pile = pile_candidates[random_between(random_engine, 1, candidate_count)];
        std::int64_t size_after = 0;
        for (column_index = 1; column_index <= bit_width; ++column_index) {
            if (bit_table[0][column_index] == 1) {
                bit_table[move_pile][column_index] = 1 - bit_table[move_pile][column_index];
            }
            if (bit_table[move_pile][column_index] == 1) {
                size_after += std::int64_t{1} << (column_index - 1);
            }
        }
        new_size = static_cast<std::int32_t>(size_after);
        move_amount = piles[move_pile] - new_size;
    } else {
        for (pile_index = 1; pile_index <= pile_count; ++pile_index) {
            if (piles[pile_index] != 0) {
                pile_candidates[++candidate_count] = pile_index;
            }
        }
        move_pile = pile_candidates[random_between(random_engine, 1, candidate_count)];
        move_amount = random_between(random_engine, 1, piles[move_pile]);
    }
    return 0;
}

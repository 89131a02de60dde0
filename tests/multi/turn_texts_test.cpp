#include "kit/vocabulary.h"
#include "multi/position.h"
#include "multi/strategy.h"
#include "multi/texts.h"
#include "multi/turn_texts.h"
#include "tests/multi/test_values.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using multi_test::english;

const auto WINS = kit::LastMatchRule::FINAL_MOVE_WINS;
const auto LOSES = kit::LastMatchRule::FINAL_MOVE_LOSES;

TEST(Verdict, FollowsTheNextMoverAndTheRule) {
    struct Case {
        kit::Side next_mover;
        kit::LastMatchRule rule;
        std::string_view verdict;
    };
    const std::vector<Case> cases = {
        {kit::Side::PLAYER, WINS, "\n The player lost."},
        {kit::Side::PLAYER, LOSES, "\n The player won."},
        {kit::Side::MACHINE, WINS, "\n The player won."},
        {kit::Side::MACHINE, LOSES, "\n The player lost."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(multi::verdict(english(), c.next_mover, c.rule), c.verdict)
            << "next mover " << static_cast<int>(c.next_mover) << " rule "
            << static_cast<int>(c.rule);
    }
}

// Every language's forecast for each rule, kind of endgame and parity of the
// single piles.
TEST(Forecast, IsWordedFromWhatTheEndgameRulesDecided) {
    using multi::MultiTexts;
    struct Case {
        multi::EndgameForecast forecast;
        std::string_view MultiTexts::*text;
    };
    const std::vector<Case> cases = {
        {{WINS, true, true}, &MultiTexts::text_forecast_win_rule_big_pile_odd},
        {{WINS, true, false}, &MultiTexts::text_forecast_win_rule_big_pile_even},
        {{WINS, false, true}, &MultiTexts::text_forecast_win_rule_singles_odd},
        {{WINS, false, false}, &MultiTexts::text_forecast_win_rule_singles_even},
        {{LOSES, true, true}, &MultiTexts::text_forecast_lose_rule_big_pile_odd},
        {{LOSES, true, false}, &MultiTexts::text_forecast_lose_rule_big_pile_even},
        {{LOSES, false, true}, &MultiTexts::text_forecast_lose_rule_singles_odd},
        {{LOSES, false, false}, &MultiTexts::text_forecast_lose_rule_singles_even},
    };
    for (int language = 1; language <= 7; ++language) {
        const MultiTexts& texts = multi::texts_in_language(static_cast<kit::Language>(language));
        for (const auto& c : cases) {
            EXPECT_EQ(multi::forecast_text(texts, c.forecast), texts.*c.text)
                << "language " << language << " rule " << static_cast<int>(c.forecast.rule)
                << " one big pile " << c.forecast.one_big_pile << " odd singles "
                << c.forecast.odd_singles;
        }
    }
}

// Each side's own words (in Italian the two reports name the pile apart), the
// plural suffix from 2 matches on, and the size given.
TEST(MoveReport, NamesTheSideTheAmountAndTheSize) {
    const multi::MultiTexts& it = multi::texts_in_language(kit::Language::ITALIAN);
    const auto words = [](std::initializer_list<std::string_view> pieces) {
        std::string text;
        for (const std::string_view piece : pieces) {
            text += piece;
        }
        return text;
    };
    struct Case {
        kit::Side mover;
        multi::Move move;
        std::int32_t pile_size;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {kit::Side::PLAYER,
         {2, 1},
         5,
         words({it.text_player_removes, "1", it.text_player_match_word, it.text_player_from_pile_of,
                "5 . \n \n "})},
        {kit::Side::MACHINE,
         {0, 3},
         7,
         words({it.text_machine_removes, "3", it.text_machine_match_word,
                it.text_machine_plural_suffix, it.text_machine_from_pile_of, "7 . \n \n "})},
    };
    for (const auto& c : cases) {
        std::ostringstream out;
        multi::print_move_report(out, multi::side_texts(it, c.mover), c.move, c.pile_size);
        EXPECT_EQ(out.str(), c.expected) << "mover " << static_cast<int>(c.mover);
    }
}

TEST(TurnHeader, SaysWhatTheFinalMoveDoesAndWhoseTurnItIs) {
    const multi::MultiTexts& t = english();
    struct Case {
        kit::Side side;
        kit::LastMatchRule rule;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {kit::Side::PLAYER, WINS,
         std::string(t.text_player_last_match) + "wins." + std::string(t.text_your_turn)},
        {kit::Side::PLAYER, LOSES,
         std::string(t.text_player_last_match) + "loses." + std::string(t.text_your_turn)},
        {kit::Side::MACHINE, WINS,
         std::string(t.text_machine_last_match) + "wins." + std::string(t.text_machine_will_play)},
        {kit::Side::MACHINE, LOSES,
         std::string(t.text_machine_last_match) + "loses." + std::string(t.text_machine_will_play)},
    };
    for (const auto& c : cases) {
        std::ostringstream out;
        multi::print_turn_header(out, multi::side_texts(t, c.side), c.rule);
        EXPECT_EQ(out.str(), c.expected)
            << "side " << static_cast<int>(c.side) << " rule " << static_cast<int>(c.rule);
    }
}

} // namespace

#include "answer_reader.h"
#include "texts.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using TextKey = std::string_view MultiTexts::*;

struct Key {
    const char* name;
    TextKey member;
};

#define KEY(name)                                                                                  \
    { #name, &MultiTexts::name }

const std::vector<Key> ALL_KEYS = {
    KEY(text_game_over),
    KEY(text_player_lost_machine_last),
    KEY(text_player_won_machine_last),
    KEY(text_player_won),
    KEY(text_player_lost),
    KEY(text_game_interrupted),
    KEY(text_ask_pile_count),
    KEY(text_pile_label),
    KEY(text_ask_pile_size),
    KEY(text_machine_removes),
    KEY(text_machine_match_word),
    KEY(text_machine_plural_suffix),
    KEY(text_machine_from_pile_of),
    KEY(text_resize_hint),
    KEY(text_title),
    KEY(text_credit_line),
    KEY(text_intro_games),
    KEY(text_intro_rules),
    KEY(text_intro_film),
    KEY(text_intro_piles),
    KEY(text_intro_last_match),
    KEY(text_intro_classic),
    KEY(text_ask_display_mode),
    KEY(text_intro_players),
    KEY(text_intro_take),
    KEY(text_intro_decide),
    KEY(text_ask_classic_or_custom),
    KEY(text_ask_last_match_rule),
    KEY(text_ask_who_first),
    KEY(text_player_last_match),
    KEY(text_player_will_win),
    KEY(text_player_will_lose),
    KEY(text_your_turn),
    KEY(text_ask_remove_count),
    KEY(text_ask_replay_game_on_amount_stop),
    KEY(text_ask_play_again_on_amount_stop),
    KEY(text_ask_pile_by_size),
    KEY(text_ask_replay_game_on_size_stop),
    KEY(text_ask_play_again_on_size_stop),
    KEY(text_player_removes),
    KEY(text_player_match_word),
    KEY(text_player_plural_suffix),
    KEY(text_player_from_pile_of),
    KEY(text_machine_last_match),
    KEY(text_machine_will_win),
    KEY(text_machine_will_lose),
    KEY(text_machine_will_play),
    KEY(text_forecast_win_rule_big_pile_odd),
    KEY(text_forecast_win_rule_big_pile_even),
    KEY(text_forecast_win_rule_singles_odd),
    KEY(text_forecast_win_rule_singles_even),
    KEY(text_forecast_lose_rule_big_pile_odd),
    KEY(text_forecast_lose_rule_big_pile_even),
    KEY(text_forecast_lose_rule_singles_odd),
    KEY(text_forecast_lose_rule_singles_even),
    KEY(text_ask_replay_game),
    KEY(text_ask_play_again),
    KEY(text_press_enter),
};

const std::vector<TextKey> QUESTIONS = {
    &MultiTexts::text_ask_pile_count,
    &MultiTexts::text_ask_pile_size,
    &MultiTexts::text_ask_display_mode,
    &MultiTexts::text_ask_classic_or_custom,
    &MultiTexts::text_ask_last_match_rule,
    &MultiTexts::text_ask_who_first,
    &MultiTexts::text_ask_remove_count,
    &MultiTexts::text_ask_pile_by_size,
    &MultiTexts::text_ask_replay_game_on_amount_stop,
    &MultiTexts::text_ask_play_again_on_amount_stop,
    &MultiTexts::text_ask_replay_game_on_size_stop,
    &MultiTexts::text_ask_play_again_on_size_stop,
    &MultiTexts::text_ask_replay_game,
    &MultiTexts::text_ask_play_again,
};

const std::vector<std::vector<TextKey>> SHARED_WORDINGS = {
    {&MultiTexts::text_player_lost_machine_last, &MultiTexts::text_player_lost},
    {&MultiTexts::text_player_won_machine_last, &MultiTexts::text_player_won},
    {&MultiTexts::text_machine_match_word, &MultiTexts::text_player_match_word},
    {&MultiTexts::text_machine_plural_suffix, &MultiTexts::text_player_plural_suffix},
    {&MultiTexts::text_player_will_win, &MultiTexts::text_machine_will_win},
    {&MultiTexts::text_player_will_lose, &MultiTexts::text_machine_will_lose},
    {&MultiTexts::text_ask_replay_game_on_amount_stop,
     &MultiTexts::text_ask_replay_game_on_size_stop, &MultiTexts::text_ask_replay_game},
    {&MultiTexts::text_ask_play_again_on_amount_stop, &MultiTexts::text_ask_play_again_on_size_stop,
     &MultiTexts::text_ask_play_again},
    {&MultiTexts::text_forecast_win_rule_big_pile_odd,
     &MultiTexts::text_forecast_win_rule_big_pile_even,
     &MultiTexts::text_forecast_win_rule_singles_odd,
     &MultiTexts::text_forecast_lose_rule_big_pile_odd,
     &MultiTexts::text_forecast_lose_rule_big_pile_even,
     &MultiTexts::text_forecast_lose_rule_singles_even},
};

const std::int32_t ALL_LANGUAGES[] = {LANGUAGE_FRENCH, LANGUAGE_ENGLISH,    LANGUAGE_SPANISH,
                                      LANGUAGE_GERMAN, LANGUAGE_PORTUGUESE, LANGUAGE_CHINESE,
                                      LANGUAGE_ITALIAN};

// The line feeds and tabs of a text, in order.
std::string layout_of(std::string_view text) {
    std::string layout;
    for (char c : text) {
        if (c == '\n' || c == '\t') {
            layout += c;
        }
    }
    return layout;
}

TEST(Texts, TableHoldsFiftyEightKeys) {
    static_assert(sizeof(MultiTexts) == TEXT_COUNT * sizeof(std::string_view));
    EXPECT_EQ(ALL_KEYS.size(), static_cast<std::size_t>(TEXT_COUNT));
}

TEST(Texts, EveryKeyIsFilledWithTheEnglishLineFeedsAndTabs) {
    const MultiTexts& english = multi_texts(LANGUAGE_ENGLISH);
    for (std::int32_t language : ALL_LANGUAGES) {
        const MultiTexts& texts = multi_texts(language);
        for (const auto& key : ALL_KEYS) {
            const std::string_view text = texts.*key.member;
            EXPECT_FALSE(text.empty()) << key.name << " in language " << language;
            std::string expected = layout_of(english.*key.member);
            if (language == LANGUAGE_GERMAN && key.member == &MultiTexts::text_game_interrupted) {
                expected.erase(0, 1);
            }
            if (language == LANGUAGE_CHINESE &&
                (key.member == &MultiTexts::text_ask_last_match_rule ||
                 key.member == &MultiTexts::text_ask_who_first)) {
                expected = "\n" + expected;
            }
            EXPECT_EQ(layout_of(text), expected) << key.name << " in language " << language;
        }
    }
}

TEST(Texts, EveryQuestionFitsThePromptBuffer) {
    for (std::int32_t language : ALL_LANGUAGES) {
        for (TextKey question : QUESTIONS) {
            EXPECT_LT(((multi_texts(language)).*question).size(),
                      static_cast<std::size_t>(PROMPT_BUFFER_SIZE))
                << "language " << language;
        }
    }
}

TEST(Texts, SharedWordingsAndTheMachineHeaderOneLineLower) {
    for (std::int32_t language : ALL_LANGUAGES) {
        const MultiTexts& texts = multi_texts(language);
        for (const auto& group : SHARED_WORDINGS) {
            for (TextKey key : group) {
                EXPECT_EQ(texts.*key, texts.*group.front()) << "language " << language;
            }
        }
        EXPECT_EQ(std::string(texts.text_machine_last_match),
                  "\n " + std::string(texts.text_player_last_match))
            << "language " << language;
        EXPECT_NE(texts.text_forecast_win_rule_singles_even,
                  texts.text_forecast_win_rule_big_pile_odd);
        EXPECT_NE(texts.text_forecast_lose_rule_singles_odd,
                  texts.text_forecast_win_rule_big_pile_odd);
        EXPECT_NE(texts.text_player_removes, texts.text_machine_removes);

        const bool one_question = language == LANGUAGE_ENGLISH || language == LANGUAGE_GERMAN;
        EXPECT_EQ(texts.text_ask_replay_game == texts.text_ask_play_again, one_question)
            << "language " << language;
        EXPECT_EQ(texts.text_player_from_pile_of == texts.text_machine_from_pile_of,
                  language != LANGUAGE_ITALIAN)
            << "language " << language;

        EXPECT_TRUE(texts.text_credit_line.starts_with(" \n \n \t ")) << "language " << language;
        EXPECT_FALSE(texts.text_credit_line.ends_with("\n")) << "language " << language;
        EXPECT_NE(texts.text_intro_film.find("Orvan Quelmar"), std::string_view::npos);
    }
}

// The film, by the title it is known by in each language, in that
// language's quotation marks.
TEST(Texts, FilmGoesByItsTitleInEachLanguage) {
    const std::vector<std::pair<std::int32_t, std::string_view>> titles = {
        {LANGUAGE_FRENCH, "«\u00A0L’Année dernière à Marienbad\u00A0»"},
        {LANGUAGE_ENGLISH, "'Last Year at Marienbad'"},
        {LANGUAGE_SPANISH, "«El año pasado en Marienbad»"},
        {LANGUAGE_GERMAN, "„Letztes Jahr in Marienbad“"},
        {LANGUAGE_PORTUGUESE, "«O Último Ano em Marienbad»"},
        {LANGUAGE_CHINESE, "《去年在马里昂巴德》"},
        {LANGUAGE_ITALIAN, "«L'anno scorso a Marienbad»"},
    };
    for (const auto& [language, title] : titles) {
        EXPECT_NE(multi_texts(language).text_intro_film.find(title), std::string_view::npos)
            << "language " << language;
    }
}

// A number printed right after these texts is set apart by their last blank.
TEST(Texts, TextsBeforeANumberEndWithABlank) {
    const TextKey before_a_number[] = {
        &MultiTexts::text_pile_label,           &MultiTexts::text_machine_removes,
        &MultiTexts::text_machine_from_pile_of, &MultiTexts::text_player_removes,
        &MultiTexts::text_player_from_pile_of,
    };
    for (std::int32_t language : ALL_LANGUAGES) {
        for (TextKey key : before_a_number) {
            EXPECT_TRUE((multi_texts(language).*key).ends_with(' '))
                << "language " << language << ": '" << multi_texts(language).*key << "'";
        }
    }
}

struct FixedWording {
    std::int32_t language;
    TextKey key;
    std::string_view wording;
};

TEST(Texts, WordingsThatAreGivenWordForWord) {
    const std::vector<FixedWording> fixed = {
        {LANGUAGE_FRENCH, &MultiTexts::text_player_match_word, "  allumette"},
        {LANGUAGE_FRENCH, &MultiTexts::text_player_plural_suffix, "s"},
        {LANGUAGE_ENGLISH, &MultiTexts::text_player_match_word, " matchstick"},
        {LANGUAGE_ENGLISH, &MultiTexts::text_player_plural_suffix, "s"},
        {LANGUAGE_SPANISH, &MultiTexts::text_player_match_word, " cerilla"},
        {LANGUAGE_SPANISH, &MultiTexts::text_player_plural_suffix, "s"},
        {LANGUAGE_GERMAN, &MultiTexts::text_player_match_word, " Streichholz"},
        {LANGUAGE_GERMAN, &MultiTexts::text_player_plural_suffix, "e"},
        {LANGUAGE_PORTUGUESE, &MultiTexts::text_player_match_word, " fósforo"},
        {LANGUAGE_PORTUGUESE, &MultiTexts::text_player_plural_suffix, "s"},
        {LANGUAGE_CHINESE, &MultiTexts::text_player_match_word, "  根火柴"},
        {LANGUAGE_CHINESE, &MultiTexts::text_player_plural_suffix, "s"},
        {LANGUAGE_ITALIAN, &MultiTexts::text_player_match_word, " fiammifero"},
        {LANGUAGE_ITALIAN, &MultiTexts::text_player_plural_suffix, "i"},
        {LANGUAGE_ITALIAN, &MultiTexts::text_player_from_pile_of, ", da un mucchio di "},
        {LANGUAGE_ITALIAN, &MultiTexts::text_machine_from_pile_of, ", da un mazzo di "},
        {LANGUAGE_GERMAN, &MultiTexts::text_game_interrupted,
         " \n \t DAS SPIEL WURDE UNTERBROCHEN !"},
        {LANGUAGE_FRENCH, &MultiTexts::text_ask_replay_game,
         " \n \n \t Voulez-vous rejouer cette partie : Oui[1]  /  Non[0]  ?   "},
        {LANGUAGE_FRENCH, &MultiTexts::text_ask_play_again,
         " \n \n \t Voulez-vous rejouer à ce jeu :  Oui[1] /  Non[0] ?  "},
        {LANGUAGE_ENGLISH, &MultiTexts::text_ask_replay_game,
         " \n \n \t Do you want to replay this game: Yes[1] / No[0]? "},
        {LANGUAGE_SPANISH, &MultiTexts::text_ask_replay_game,
         " \n \n \t ¿Quieres volver a jugar esta partida: Sí[1] / No[0]? "},
        {LANGUAGE_SPANISH, &MultiTexts::text_ask_play_again,
         " \n \n \t ¿Quieres volver a jugar a este juego: Sí[1] / No[0]? "},
        {LANGUAGE_GERMAN, &MultiTexts::text_ask_replay_game,
         " \n \n \t Möchten Sie dieses Spiel erneut spielen: Ja[1] / Nein[0] ? "},
        {LANGUAGE_PORTUGUESE, &MultiTexts::text_ask_replay_game,
         " \n \n \t Quer jogar novamente esta partida: Sim[1] / Não[0] ? "},
        {LANGUAGE_PORTUGUESE, &MultiTexts::text_ask_play_again,
         " \n \n \t Quer jogar novamente este jogo: Sim[1] / Não[0] ? "},
        {LANGUAGE_CHINESE, &MultiTexts::text_ask_replay_game,
         " \n \n \t 是否重新玩这一局：是 [1] / 否 [0]？ "},
        {LANGUAGE_CHINESE, &MultiTexts::text_ask_play_again,
         " \n \n \t 是否重新开始游戏：是 [1] / 否 [0]？ "},
        {LANGUAGE_ITALIAN, &MultiTexts::text_ask_replay_game,
         " \n \n \t Vuoi rigiocare questa partita : Sì[1] / No[0] ? "},
        {LANGUAGE_ITALIAN, &MultiTexts::text_ask_play_again,
         " \n \n \t Vuoi rigiocare a questo gioco : Sì[1] / No[0] ? "},
    };
    for (const auto& f : fixed) {
        EXPECT_EQ(multi_texts(f.language).*f.key, f.wording) << "language " << f.language;
    }
    EXPECT_TRUE(multi_texts(LANGUAGE_CHINESE).text_ask_last_match_rule.starts_with("\n \n \n \t "));
    EXPECT_TRUE(multi_texts(LANGUAGE_CHINESE).text_ask_who_first.starts_with("\n \n \n \t "));
}

} // namespace

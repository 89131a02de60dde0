/*
 * Checks the multi-pile game's table of texts in every language through texts_in_language. Texts
 * are reached through pointers to members of MultiTexts, so one list of keys drives checks over
 * all languages. Each text must be filled and keep the English layout of line feeds and tabs. Each
 * question must fit the prompt buffer, grouped texts must share a wording, and menus must offer
 * their answers in a set order. The last tests pin exact wordings, capitals in Portuguese, and the
 * names each text must hold.
 */
#include "kit/answer_reader.h"
#include "kit/vocabulary.h"
#include "multi/texts.h"
#include "tests/support/text_helpers.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using multi::MultiTexts;
using multi::TEXT_COUNT;
using multi::texts_in_language;

using TextKey = std::string_view MultiTexts::*;

// A key's printable name for failure messages, next to the member it reads.
struct Key {
    const char* name;
    TextKey member;
};

// Turns the member name into a string, so the message name and the pointer always name the same
// member.
#define KEY(name)                                                                                  \
    { #name, &MultiTexts::name }

// Lists the members of MultiTexts. With the static_assert on the struct's size and the length
// check against TEXT_COUNT, a text added to the struct fails one of the two checks unless it is
// added here too.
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

// The texts printed just before an answer is read; each must stay shorter than
// kit::PROMPT_BUFFER_SIZE.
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

// Groups whose texts must all equal the group's first, in every language, such as the three
// wordings of the replay question. In the last group, six of the eight forecasts share one
// wording, and the other two are checked to differ from it.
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

// The seven languages that every loop below runs over.
const kit::Language ALL_LANGUAGES[] = {kit::Language::FRENCH,     kit::Language::ENGLISH,
                                       kit::Language::SPANISH,    kit::Language::GERMAN,
                                       kit::Language::PORTUGUESE, kit::Language::CHINESE,
                                       kit::Language::ITALIAN};

// For the failure messages: the language's number.
int number_of(kit::Language language) {
    return static_cast<int>(language);
}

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
    // The struct must be exactly TEXT_COUNT string_views, so a list that matches TEXT_COUNT in
    // length matches the struct's member count.
    static_assert(sizeof(MultiTexts) == TEXT_COUNT * sizeof(std::string_view));
    EXPECT_EQ(ALL_KEYS.size(), static_cast<std::size_t>(TEXT_COUNT));
}

TEST(Texts, EveryKeyIsFilledWithTheEnglishLineFeedsAndTabs) {
    const MultiTexts& english = texts_in_language(kit::Language::ENGLISH);
    for (const kit::Language language : ALL_LANGUAGES) {
        const MultiTexts& texts = texts_in_language(language);
        for (const auto& key : ALL_KEYS) {
            // Reads the member through its pointer; an empty text in any language fails here.
            const std::string_view text = texts.*key.member;
            EXPECT_FALSE(text.empty()) << key.name << " in language " << number_of(language);
            std::string expected = layout_of(english.*key.member);
            // German's interrupted-game text drops the first layout character of the English text;
            // its exact wording is pinned below, starting with " \n \t".
            if (language == kit::Language::GERMAN &&
                key.member == &MultiTexts::text_game_interrupted) {
                expected.erase(0, 1);
            }
            if (language == kit::Language::CHINESE &&
                (key.member == &MultiTexts::text_ask_last_match_rule ||
                 key.member == &MultiTexts::text_ask_who_first)) {
                // Chinese starts these two questions one line feed lower; the wording test below
                // checks that they begin with three line feeds.
                expected = "\n" + expected;
            }
            EXPECT_EQ(layout_of(text), expected)
                << key.name << " in language " << number_of(language);
        }
    }
}

TEST(Texts, EveryQuestionFitsThePromptBuffer) {
    for (const kit::Language language : ALL_LANGUAGES) {
        for (TextKey question : QUESTIONS) {
            // Strictly less than the buffer size, for each question in each language.
            EXPECT_LT(((texts_in_language(language)).*question).size(),
                      static_cast<std::size_t>(kit::PROMPT_BUFFER_SIZE))
                << "language " << number_of(language);
        }
    }
}

TEST(Texts, SharedWordingsAndTheMachineHeaderOneLineLower) {
    for (const kit::Language language : ALL_LANGUAGES) {
        const MultiTexts& texts = texts_in_language(language);
        for (const auto& group : SHARED_WORDINGS) {
            // Each member is compared with the group's first, so the first is also compared with
            // itself.
            for (TextKey key : group) {
                EXPECT_EQ(texts.*key, texts.*group.front()) << "language " << number_of(language);
            }
        }
        // The machine's last-match header is the player's with a line feed and a blank in front,
        // so it prints one line lower.
        EXPECT_EQ(std::string(texts.text_machine_last_match),
                  "\n " + std::string(texts.text_player_last_match))
            << "language " << number_of(language);
        // These two forecasts stay out of the shared forecast group and must not match its
        // wording.
        EXPECT_NE(texts.text_forecast_win_rule_singles_even,
                  texts.text_forecast_win_rule_big_pile_odd);
        EXPECT_NE(texts.text_forecast_lose_rule_singles_odd,
                  texts.text_forecast_win_rule_big_pile_odd);
        EXPECT_NE(texts.text_player_removes, texts.text_machine_removes);

        // English and German use one wording for replaying the game and for playing again, and
        // every other language has two.
        const bool one_question =
            language == kit::Language::ENGLISH || language == kit::Language::GERMAN;
        EXPECT_EQ(texts.text_ask_replay_game == texts.text_ask_play_again, one_question)
            << "language " << number_of(language);
        // Only Italian words the pile differently for the player's move and the machine's move.
        EXPECT_EQ(texts.text_player_from_pile_of == texts.text_machine_from_pile_of,
                  language != kit::Language::ITALIAN)
            << "language " << number_of(language);

        // The credit line opens with blanks, two line feeds and a tab, and must not end with a
        // line feed.
        EXPECT_TRUE(texts.text_credit_line.starts_with(" \n \n \t "))
            << "language " << number_of(language);
        EXPECT_FALSE(texts.text_credit_line.ends_with("\n")) << "language " << number_of(language);
        // The film introduction must contain the same fixed name in every language.
        EXPECT_NE(texts.text_intro_film.find("Orvan Quelmar"), std::string_view::npos);
    }
}

// The film, by the title it is known by in each language, in that
// language's quotation marks.
TEST(Texts, FilmGoesByItsTitleInEachLanguage) {
    // Each title sits in its language's own quotation marks, and the French marks hold no-break
    // spaces (U+00A0) inside them.
    const std::vector<std::pair<kit::Language, std::string_view>> titles = {
        {kit::Language::FRENCH, "«\u00A0L’Année dernière à Marienbad\u00A0»"},
        {kit::Language::ENGLISH, "'Last Year at Marienbad'"},
        {kit::Language::SPANISH, "«El año pasado en Marienbad»"},
        {kit::Language::GERMAN, "„Letztes Jahr in Marienbad“"},
        {kit::Language::PORTUGUESE, "«O Último Ano em Marienbad»"},
        {kit::Language::CHINESE, "《去年在马里昂巴德》"},
        {kit::Language::ITALIAN, "«L'anno scorso a Marienbad»"},
    };
    // find is a plain substring search, so the title may sit anywhere in the film introduction.
    for (const auto& [language, title] : titles) {
        EXPECT_NE(texts_in_language(language).text_intro_film.find(title), std::string_view::npos)
            << "language " << number_of(language);
    }
}

// Each menu question offers the answers it takes, in the order of the English
// wording: the display modes 0, 1, 2; the two set-ups, rules and first
// movers 1, 2; yes 1 before no 0.
TEST(Texts, MenuQuestionsOfferTheirChoicesInTheEnglishOrder) {
    // The expected answer digits, in the order the text offers them, as read by
    // support::offered_choices.
    const std::vector<std::pair<TextKey, std::string>> menus = {
        {&MultiTexts::text_ask_display_mode, "012"},
        {&MultiTexts::text_ask_classic_or_custom, "12"},
        {&MultiTexts::text_ask_last_match_rule, "12"},
        {&MultiTexts::text_ask_who_first, "12"},
        {&MultiTexts::text_ask_replay_game_on_amount_stop, "10"},
        {&MultiTexts::text_ask_play_again_on_amount_stop, "10"},
        {&MultiTexts::text_ask_replay_game_on_size_stop, "10"},
        {&MultiTexts::text_ask_play_again_on_size_stop, "10"},
        {&MultiTexts::text_ask_replay_game, "10"},
        {&MultiTexts::text_ask_play_again, "10"},
    };
    for (const kit::Language language : ALL_LANGUAGES) {
        for (const auto& [key, choices] : menus) {
            // On failure the text itself is printed, so a menu in the wrong order can be seen.
            EXPECT_EQ(support::offered_choices(texts_in_language(language).*key), choices)
                << "language " << number_of(language) << ": '" << texts_in_language(language).*key
                << "'";
        }
    }
}

// A number printed right after these texts is set apart by their last blank.
TEST(Texts, TextsBeforeANumberEndWithABlank) {
    // The texts right after which the program prints a number; each must end in a blank to keep
    // the number apart from the word.
    const TextKey before_a_number[] = {
        &MultiTexts::text_pile_label,           &MultiTexts::text_machine_removes,
        &MultiTexts::text_machine_from_pile_of, &MultiTexts::text_player_removes,
        &MultiTexts::text_player_from_pile_of,
    };
    for (const kit::Language language : ALL_LANGUAGES) {
        for (TextKey key : before_a_number) {
            EXPECT_TRUE((texts_in_language(language).*key).ends_with(' '))
                << "language " << number_of(language) << ": '" << texts_in_language(language).*key
                << "'";
        }
    }
}

// Chinese sets no blank between words: the turn header's two texts join
// into one sentence, as in the single-pile game.
TEST(Texts, ChineseTurnHeaderIsOneSentence) {
    const MultiTexts& chinese = texts_in_language(kit::Language::CHINESE);
    // The player's header and the win wording join with no blank between them, into one sentence.
    EXPECT_EQ(std::string(chinese.text_player_last_match) +
                  std::string(chinese.text_player_will_win),
              "\n \t 拿走最后一根火柴的人获胜。");
}

// Portuguese running text keeps a small letter after a comma or a colon, but
// for the given "Sim[1]" and the opponent's name.
TEST(Texts, PortugueseLowerCaseAfterACommaOrColon) {
    const MultiTexts& portuguese = texts_in_language(kit::Language::PORTUGUESE);
    // Any word reported by support::words_capitalised_after_a_comma_or_colon must be one of the
    // two allowed exceptions.
    for (const Key& key : ALL_KEYS) {
        for (const std::string& word :
             support::words_capitalised_after_a_comma_or_colon(portuguese.*key.member)) {
            EXPECT_TRUE(word == "Sim" || word == "Máquina") << key.name << ": " << word;
        }
    }
}

// Texts of one layout could trade places unseen: each is told by the names
// it holds in its language (the machine's, the player's, a pile's, the classic
// piles').
TEST(Texts, EachTextNamesWhatItSpeaksOf) {
    struct Names {
        kit::Language language;
        std::string_view machine;
        std::string_view player;
        std::string_view pile;
    };
    // The words for the machine, the player and a pile in each language, searched for as plain
    // substrings.
    const std::vector<Names> names = {
        {kit::Language::FRENCH, "machine", "joueur", "tas"},
        {kit::Language::ENGLISH, "machine", "player", "pile"},
        {kit::Language::SPANISH, "máquina", "jugador", "montón"},
        {kit::Language::GERMAN, "Maschine", "Spieler", "Haufen"},
        {kit::Language::PORTUGUESE, "máquina", "jogador", "monte"},
        {kit::Language::CHINESE, "机器", "玩家", "堆"},
        {kit::Language::ITALIAN, "macchina", "giocatore", "mucchio"},
    };
    // Texts about the machine must hold its word and not the player's; the next list asks the
    // reverse.
    const TextKey of_the_machine[] = {
        &MultiTexts::text_machine_removes,
        &MultiTexts::text_machine_will_play,
        &MultiTexts::text_forecast_win_rule_big_pile_odd,
        &MultiTexts::text_forecast_lose_rule_singles_odd,
    };
    const TextKey of_the_player[] = {
        &MultiTexts::text_player_removes,
        &MultiTexts::text_forecast_win_rule_singles_even,
        &MultiTexts::text_player_won,
        &MultiTexts::text_player_lost,
    };
    const auto holds = [](std::string_view text, std::string_view name) {
        return text.find(name) != std::string_view::npos;
    };
    for (const auto& n : names) {
        const MultiTexts& texts = texts_in_language(n.language);
        const std::string where = "language " + std::to_string(number_of(n.language));
        for (TextKey key : of_the_machine) {
            EXPECT_TRUE(holds(texts.*key, n.machine)) << where << ": " << texts.*key;
            EXPECT_FALSE(holds(texts.*key, n.player)) << where << ": " << texts.*key;
        }
        for (TextKey key : of_the_player) {
            EXPECT_TRUE(holds(texts.*key, n.player)) << where << ": " << texts.*key;
            EXPECT_FALSE(holds(texts.*key, n.machine)) << where << ": " << texts.*key;
        }
        // The pile-by-size question must hold the pile word and the remove-count question must
        // not. The classic sizes "7 - 5 - 3 - 1" must appear in the classic introduction and not
        // in the games introduction.
        EXPECT_TRUE(holds(texts.text_ask_pile_by_size, n.pile)) << where;
        EXPECT_FALSE(holds(texts.text_ask_remove_count, n.pile)) << where;
        EXPECT_TRUE(holds(texts.text_intro_classic, "7 - 5 - 3 - 1")) << where;
        EXPECT_FALSE(holds(texts.text_intro_games, "7 - 5 - 3 - 1")) << where;
    }
}

// One text of one language and the exact wording it must have.
struct FixedWording {
    kit::Language language;
    TextKey key;
    std::string_view wording;
};

TEST(Texts, WordingsThatAreGivenWordForWord) {
    // Note the exact blanks: the French and Chinese match words begin with two blanks and the
    // others with one. Italian uses "mucchio" for the player's pile and "mazzo" for the machine's.
    const std::vector<FixedWording> fixed = {
        {kit::Language::FRENCH, &MultiTexts::text_player_match_word, "  allumette"},
        {kit::Language::FRENCH, &MultiTexts::text_player_plural_suffix, "s"},
        {kit::Language::ENGLISH, &MultiTexts::text_player_match_word, " matchstick"},
        {kit::Language::ENGLISH, &MultiTexts::text_player_plural_suffix, "s"},
        {kit::Language::SPANISH, &MultiTexts::text_player_match_word, " cerilla"},
        {kit::Language::SPANISH, &MultiTexts::text_player_plural_suffix, "s"},
        {kit::Language::GERMAN, &MultiTexts::text_player_match_word, " Streichholz"},
        {kit::Language::GERMAN, &MultiTexts::text_player_plural_suffix, "e"},
        {kit::Language::PORTUGUESE, &MultiTexts::text_player_match_word, " fósforo"},
        {kit::Language::PORTUGUESE, &MultiTexts::text_player_plural_suffix, "s"},
        {kit::Language::CHINESE, &MultiTexts::text_player_match_word, "  根火柴"},
        {kit::Language::CHINESE, &MultiTexts::text_player_plural_suffix, "s"},
        {kit::Language::ITALIAN, &MultiTexts::text_player_match_word, " fiammifero"},
        {kit::Language::ITALIAN, &MultiTexts::text_player_plural_suffix, "i"},
        {kit::Language::ITALIAN, &MultiTexts::text_player_from_pile_of, ", da un mucchio di "},
        {kit::Language::ITALIAN, &MultiTexts::text_machine_from_pile_of, ", da un mazzo di "},
        {kit::Language::GERMAN, &MultiTexts::text_game_interrupted,
         " \n \t DAS SPIEL WURDE UNTERBROCHEN !"},
        {kit::Language::FRENCH, &MultiTexts::text_ask_replay_game,
         " \n \n \t Voulez-vous rejouer cette partie : Oui[1]  /  Non[0]  ?   "},
        {kit::Language::FRENCH, &MultiTexts::text_ask_play_again,
         " \n \n \t Voulez-vous rejouer à ce jeu :  Oui[1] /  Non[0] ?  "},
        {kit::Language::ENGLISH, &MultiTexts::text_ask_replay_game,
         " \n \n \t Do you want to replay this game: Yes[1] / No[0]? "},
        {kit::Language::SPANISH, &MultiTexts::text_ask_replay_game,
         " \n \n \t ¿Quieres volver a jugar esta partida: Sí[1] / No[0]? "},
        {kit::Language::SPANISH, &MultiTexts::text_ask_play_again,
         " \n \n \t ¿Quieres volver a jugar a este juego: Sí[1] / No[0]? "},
        {kit::Language::GERMAN, &MultiTexts::text_ask_replay_game,
         " \n \n \t Möchten Sie dieses Spiel erneut spielen: Ja[1] / Nein[0] ? "},
        {kit::Language::PORTUGUESE, &MultiTexts::text_ask_replay_game,
         " \n \n \t Quer jogar novamente esta partida: Sim[1] / Não[0] ? "},
        {kit::Language::PORTUGUESE, &MultiTexts::text_ask_play_again,
         " \n \n \t Quer jogar novamente este jogo: Sim[1] / Não[0] ? "},
        {kit::Language::CHINESE, &MultiTexts::text_ask_replay_game,
         " \n \n \t 是否重新玩这一局：是 [1] / 否 [0]？ "},
        {kit::Language::CHINESE, &MultiTexts::text_ask_play_again,
         " \n \n \t 是否重新开始游戏：是 [1] / 否 [0]？ "},
        {kit::Language::ITALIAN, &MultiTexts::text_ask_replay_game,
         " \n \n \t Vuoi rigiocare questa partita : Sì[1] / No[0] ? "},
        {kit::Language::ITALIAN, &MultiTexts::text_ask_play_again,
         " \n \n \t Vuoi rigiocare a questo gioco : Sì[1] / No[0] ? "},
    };
    for (const auto& f : fixed) {
        // Compares the whole text, blanks and punctuation included.
        EXPECT_EQ(texts_in_language(f.language).*f.key, f.wording)
            << "language " << number_of(f.language);
    }
    // The Chinese rule and first-mover questions begin with three line feeds, the extra one being
    // the line feed the layout test allows for these two.
    EXPECT_TRUE(texts_in_language(kit::Language::CHINESE)
                    .text_ask_last_match_rule.starts_with("\n \n \n \t "));
    EXPECT_TRUE(
        texts_in_language(kit::Language::CHINESE).text_ask_who_first.starts_with("\n \n \n \t "));
}

} // namespace

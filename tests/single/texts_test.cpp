/*
 * Checks the per-language text tables of the single-pile game. Each test walks the languages by
 * number from 1 to kit::LANGUAGE_COUNT, fetches that language's SingleTexts through texts_of, and
 * reads its wordings either as the (key, wording) list from named_texts or directly through
 * pointers to members. The tests check the line-feed and tab layout, prompt length, wordings that
 * must match, exact wordings, telltale words that keep paired texts apart, menu choice order,
 * trailing blanks, label widths and Portuguese capitals. The tests share no state and can run in
 * any order.
 */
#include "single/texts.h"

#include "kit/answer_reader.h"
#include "tests/support/text_helpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace {

using single::named_texts;
using single::SingleTexts;

// The enum values as plain integers, so that they compare with the loop counters that run from 1
// to kit::LANGUAGE_COUNT and index the seven-wording arrays at language - 1.
constexpr std::int32_t ENGLISH = static_cast<std::int32_t>(kit::Language::ENGLISH);
constexpr std::int32_t GERMAN = static_cast<std::int32_t>(kit::Language::GERMAN);
constexpr std::int32_t CHINESE = static_cast<std::int32_t>(kit::Language::CHINESE);
constexpr std::int32_t ITALIAN = static_cast<std::int32_t>(kit::Language::ITALIAN);

// Languages by the numbers that choose them, 1 to 7.
const SingleTexts& texts_of(std::int32_t language) {
    // The cast is only meaningful for the numbers the loops pass, 1 to kit::LANGUAGE_COUNT.
    return single::texts_in_language(static_cast<kit::Language>(language));
}

// The line feeds and tabs of a text, in order: the layout every language keeps.
std::string layout_of(std::string_view text) {
    // Keeps only the line feeds and tabs, so two wordings can differ in every word yet still match
    // here; for example " \n \n \t A player can remove " reduces to "\n\n\t".
    std::string layout;
    for (const char c : text) {
        if (c == '\n' || c == '\t') {
            layout += c;
        }
    }
    return layout;
}

// Wordings in other languages may use any words, but each must be non-empty and place its line
// feeds and tabs exactly as the English one does.
TEST(Texts, EveryLanguageHasEveryTextWithTheEnglishLayout) {
    // The English list is taken once and compared position by position, so named_texts must list
    // the same keys in the same order for every language.
    const auto english = named_texts(texts_of(ENGLISH));
    for (std::int32_t language = 1; language <= kit::LANGUAGE_COUNT; ++language) {
        const auto texts = named_texts(texts_of(language));
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const auto& [key, wording] = texts[i];
            EXPECT_FALSE(wording.empty()) << "language " << language << " " << key;
            // The Italian resize hint is the one exemption from the English layout; it only has to
            // open with " \n \t \t ", and continue skips the layout comparison for it.
            if (language == ITALIAN && key == "text_resize_hint") {
                EXPECT_TRUE(wording.starts_with(" \n \t \t ")) << wording;
                continue;
            }
            EXPECT_EQ(layout_of(wording), layout_of(english[i].wording))
                << "language " << language << " " << key;
        }
    }
}

// A question must fit the prompt buffer with one byte to spare: its size plus one may not exceed
// kit::PROMPT_BUFFER_SIZE, so a wording exactly as long as the buffer fails.
TEST(Texts, EveryQuestionFitsThePromptBuffer) {
    for (std::int32_t language = 1; language <= kit::LANGUAGE_COUNT; ++language) {
        int questions = 0;
        for (const auto& [key, wording] : named_texts(texts_of(language))) {
            // Questions are picked out by the "text_ask" prefix of their key names.
            if (key.starts_with("text_ask")) {
                ++questions;
                EXPECT_LE(wording.size() + 1, static_cast<std::size_t>(kit::PROMPT_BUFFER_SIZE))
                    << "language " << language << " " << key;
            }
        }
        // Pinning the count at 12 means a question whose key loses the "text_ask" prefix cannot
        // slip past the length check unnoticed.
        EXPECT_EQ(questions, 12) << "language " << language;
    }
}

TEST(Texts, KeysThatShareAWordingShareItInEveryLanguage) {
    using Key = std::string_view SingleTexts::*;
    // Each group lists keys whose wordings must be identical within one language; every member is
    // compared with the group's first member.
    const std::vector<std::vector<Key>> groups = {
        {&SingleTexts::text_count_label, &SingleTexts::text_count_label_plural},
        {&SingleTexts::text_setup_starts_pile, &SingleTexts::text_player_starts_pile,
         &SingleTexts::text_machine_starts_pile},
        {&SingleTexts::text_setup_reaches, &SingleTexts::text_player_reaches,
         &SingleTexts::text_machine_reaches},
        {&SingleTexts::text_player_can_remove, &SingleTexts::text_player_can_remove_2,
         &SingleTexts::text_machine_can_remove, &SingleTexts::text_machine_can_remove_2},
        {&SingleTexts::text_player_at_most, &SingleTexts::text_player_at_most_2,
         &SingleTexts::text_machine_at_most, &SingleTexts::text_machine_at_most_2},
        {&SingleTexts::text_player_can_add, &SingleTexts::text_machine_can_add},
        {&SingleTexts::text_player_at_most_3, &SingleTexts::text_machine_at_most_3},
        {&SingleTexts::text_player_last_match, &SingleTexts::text_machine_last_match},
        {&SingleTexts::text_player_last_matches, &SingleTexts::text_machine_last_matches},
        {&SingleTexts::text_player_th_match, &SingleTexts::text_machine_th_match},
        {&SingleTexts::text_player_will_win, &SingleTexts::text_machine_will_win},
        {&SingleTexts::text_player_will_lose, &SingleTexts::text_machine_will_lose},
    };
    for (std::int32_t language = 1; language <= kit::LANGUAGE_COUNT; ++language) {
        const SingleTexts& texts = texts_of(language);
        for (std::size_t g = 0; g < groups.size(); ++g) {
            for (const Key key : groups[g]) {
                // Comparing each key with the group's front also compares the front with itself,
                // which always passes and keeps the loop uniform.
                EXPECT_EQ(texts.*key, texts.*groups[g].front())
                    << "language " << language << " group " << g;
            }
        }
    }
}

// The credit line opens with the same blank lines and tab as the title, and it must not end in a
// line feed.
TEST(Texts, CreditLineIsFramedLikeTheTitle) {
    for (std::int32_t language = 1; language <= kit::LANGUAGE_COUNT; ++language) {
        const std::string_view credit = texts_of(language).text_credit_line;
        // Two space-and-line-feed pairs, then a tab and a space, in every language.
        EXPECT_TRUE(credit.starts_with(" \n \n \t ")) << language;
        EXPECT_FALSE(credit.ends_with("\n")) << language;
    }
}

// A text as given in every language (French, English, Spanish, German,
// Portuguese, Chinese, Italian), word for word.
struct Given {
    // The member to compare, read in each language through texts_of(language).*key.
    std::string_view SingleTexts::*key;
    // Indexed by language - 1, so the listed order (French first, Italian seventh) is also the
    // order of the language numbers.
    std::array<std::string_view, 7> wordings;
};

// Compares every given wording byte for byte with the table of the language whose number matches
// its position in the array.
void expect_word_for_word(const std::vector<Given>& given) {
    for (const auto& g : given) {
        for (std::int32_t language = 1; language <= kit::LANGUAGE_COUNT; ++language) {
            // An extra or missing blank, or a wrong accent, fails here, because the comparison is
            // exact.
            EXPECT_EQ(texts_of(language).*g.key, g.wordings[static_cast<std::size_t>(language - 1)])
                << "language " << language;
        }
    }
}

// The texts that frame a number.
TEST(Texts, FramingTextsAreGivenWordForWordInEveryLanguage) {
    // The Chinese singular and plural labels are given as the same text, which
    // LanguageSpecificSharing also requires.
    const std::vector<Given> given = {
        {&SingleTexts::text_count_label,
         {"  allumettes : \n \n", " matches : \n \n", " cerillas : \n \n",
          "  Streichhölzer : \n \n", " fósforos : \n \n", "  根火柴：\n \n",
          " fiammiferi : \n \n"}},
        {&SingleTexts::text_count_label_singular,
         {"  allumette  :  \n \n", " match : \n \n", " cerilla : \n \n", "  Streichholz  :  \n \n",
          " fósforo : \n \n", "  根火柴：\n \n", " fiammifero : \n \n"}},
        {&SingleTexts::text_matches_moved,
         {"  allumettes  \n \n", " matches \n \n", " cerillas \n \n", "  Streichhölzer  \n \n",
          " fósforos \n \n", "  根火柴  \n \n", " fiammiferi \n \n"}},
        {&SingleTexts::text_match_moved,
         {"  allumette  \n \n", " match \n \n", " cerilla \n \n", "  Streichholz  \n \n",
          " fósforo \n \n", "  根火柴  \n \n", " fiammifero \n \n"}},
        {&SingleTexts::text_player_can_remove,
         {" \n \n \t Un joueur peut enlever ", " \n \n \t A player can remove ",
          " \n \n \t Un jugador puede quitar ", " \n \n \t Ein Spieler darf maximal ",
          " \n \n \t Um jogador pode retirar ", " \n \n \t 玩家每次最多可以移除 ",
          " \n \n \t Un giocatore può rimuovere "}},
        {&SingleTexts::text_player_at_most,
         {" allumettes au maximum.", " matches at most.", " cerillas como máximo.",
          " Streichhölzer entfernen.", " fósforos no máximo.", " 根火柴。",
          " fiammiferi al massimo."}},
        {&SingleTexts::text_player_can_add,
         {" \n \n \t Un joueur peut ajouter ", " \n \n \t A player can add ",
          " \n \n \t Un jugador puede añadir ", " \n \n \t Ein Spieler darf maximal ",
          " \n \n \t Um jogador pode adicionar ", " \n \n \t 玩家每次最多可以增加 ",
          " \n \n \t Un giocatore può aggiungere "}},
        {&SingleTexts::text_player_at_most_3,
         {" allumettes au maximum.", " matches at most.", " cerillas como máximo.",
          " Streichhölzer hinzufügen.", " fósforos no máximo.", " 根火柴。",
          " fiammiferi al massimo."}},
        {&SingleTexts::text_setup_starts_pile,
         {"\n \n \t Celui qui entamera le tas des ", "\n \n \t The one who starts the pile of ",
          "\n \n \t Quien comience el montón de las ", "\n \n \t Derjenige, der den Haufen der ",
          "\n \n \t Quem iniciar o monte dos ", "\n \n \t 触及最后 ",
          "\n \n \t Chi inizierà il mucchio delle "}},
        {&SingleTexts::text_setup_last_matches,
         {" dernières allumettes :  ", " last matches: ", " últimas cerillas : ",
          " letzten Streichhölzer beginnt :  ", " últimos fósforos: ", " 根火柴堆的人：  ",
          " ultime fiammiferi : "}},
        {&SingleTexts::text_setup_reaches,
         {"\n \n \t Celui qui atteindra la ", "\n \n \t The one who reaches the ",
          "\n \n \t Quien alcance la ", "\n \n \t Derjenige, der das ", "\n \n \t Quem alcançar o ",
          "\n \n \t 达到第 ", "\n \n \t Chi raggiungerà il "}},
        {&SingleTexts::text_setup_th_match,
         {" ème allumette :   ", "th match: ", "ª cerilla : ", "te Streichholz erreicht :   ",
          "º fósforo: ", " 根火柴的人：   ", "° fiammifero : "}},
        {&SingleTexts::text_player_last_matches,
         {" dernières allumettes  ", " last matches ", " últimas cerillas ",
          " letzten Streichhölzer beginnt  ", " últimos fósforos ", " 根火柴的人  ",
          " ultime fiammiferi "}},
        {&SingleTexts::text_player_th_match,
         {" ème allumette  ", "th match ", "ª cerilla ", "te Streichholz erreicht  ", "º fósforo ",
          " 根火柴的人  ", "° fiammifero "}},
        {&SingleTexts::text_plus_one_and,
         {" + 1    et     ", " + 1 and ", " + 1 y ", " + 1    und     ", " + 1 e ",
          " + 1    和     ", " + 1 e "}},
    };
    // Runs the exact comparison for all fifteen framing texts in all seven languages.
    expect_word_for_word(given);
}

// The texts that name who moved, which way, and who won: one traded for its
// partner would tell the user the opposite.
TEST(Texts, SidesWaysAndVerdictsAreGivenWordForWordInEveryLanguage) {
    // A wording moved to its partner's key, for example the "won" text placed under
    // text_player_lost, fails at once against these exact strings.
    const std::vector<Given> given = {
        {&SingleTexts::text_player_won,
         {"\n \n \t Le joueur a gagné.", "\n \n \t The player has won.",
          "\n \n \t El jugador ha ganado.", "\n \n \t Der Spieler hat gewonnen.",
          "\n \n \t O jogador ganhou.", "\n \n \t 玩家赢了。", "\n \n \t Il giocatore ha vinto."}},
        {&SingleTexts::text_player_lost,
         {"\n \n \t Le joueur a perdu.", "\n \n \t The player has lost.",
          "\n \n \t El jugador ha perdido.", "\n \n \t Der Spieler hat verloren.",
          "\n \n \t O jogador perdeu.", "\n \n \t 玩家输了。", "\n \n \t Il giocatore ha perso."}},
        {&SingleTexts::text_machine_won,
         {"\n \n \t La machine a gagné.", "\n \n \t The machine has won.",
          "\n \n \t La máquina ha ganado.", "\n \n \t Die Maschine hat gewonnen.",
          "\n \n \t A máquina ganhou.", "\n \n \t 机器赢了。", "\n \n \t La macchina ha vinto."}},
        {&SingleTexts::text_machine_lost,
         {"\n \n \t La machine a perdu.", "\n \n \t The machine has lost.",
          "\n \n \t La máquina ha perdido.", "\n \n \t Die Maschine hat verloren.",
          "\n \n \t A máquina perdeu.", "\n \n \t 机器输了。", "\n \n \t La macchina ha perso."}},
        {&SingleTexts::text_player_will,
         {" Le joueur va ", " The player will ", " El jugador va a ", " Der Spieler ",
          " O jogador vai ", " 玩家将", " Il giocatore "}},
        {&SingleTexts::text_machine_will,
         {" La machine va ", " The machine will ", " La máquina va a ", " Die Maschine ",
          " A máquina vai ", " 机器将", " La macchina "}},
        {&SingleTexts::text_remove_verb,
         {"enlever ", "remove ", "quitar ", "entfernt ", "retirar ", "移除 ", "rimuoverà "}},
        {&SingleTexts::text_add_verb,
         {"ajouter ", "add ", "añadir ", "ergänzt ", "adicionar ", "增加 ", "aggiungerà "}},
        {&SingleTexts::text_player_will_win,
         {"gagnera.", "will win.", "ganará.", "gewinnt.", "ganhará.", "将获胜。", "vincerà."}},
        {&SingleTexts::text_player_will_lose,
         {"perdra.", "will lose.", "perderá.", "verliert.", "perderá.", "将失败。", "perderà."}},
    };
    // Runs the exact comparison for the verdicts, subjects and verbs.
    expect_word_for_word(given);
}

// Longer texts that come in pairs (start and end, adding and removing, the
// same set-up or a new one): each side of a pair holds, in every language, a
// word that the other side lacks, so the two cannot trade places unnoticed.
TEST(Texts, EachSideOfAPairHoldsAWordTheOtherLacks) {
    using Key = std::string_view SingleTexts::*;
    // A pair of key lists with one telltale word per language for each side, indexed like the
    // other seven-wording arrays.
    struct Pair {
        // Keys that must hold first_words[language - 1] and must not hold the word for the second
        // side.
        std::vector<Key> first;
        // Keys that must hold second_words[language - 1] and must not hold the word for the first
        // side.
        std::vector<Key> second;
        std::array<std::string_view, 7> first_words;
        std::array<std::string_view, 7> second_words;
    };
    const std::vector<Pair> pairs = {
        {{&SingleTexts::text_ask_start_count},
         {&SingleTexts::text_ask_end_count},
         {"début", "start", "inicio", "Beginn", "início", "开始", "inizio"},
         {"fin", "end", "final", "Ende", "fim", "结束", "fine"}},
        {{&SingleTexts::text_ask_max_add, &SingleTexts::text_ask_add_count},
         {&SingleTexts::text_ask_max_remove, &SingleTexts::text_ask_remove_count},
         {"ajouter", "add", "añadir", "hinzu", "adiciona", "增加", "aggiungere"},
         {"enlever", "remove", "quitar", "entfern", "retira", "移除", "rimuovere"}},
        {{&SingleTexts::text_ask_replay_game},
         {&SingleTexts::text_ask_play_again},
         {"cette partie", "replay", "esta partida", "erneut", "esta partida", "这一局",
          "questa partita"},
         {"ce jeu", "again", "este juego", "neues", "este jogo", "开始游戏", "questo gioco"}},
        {{&SingleTexts::text_in_progress_label},
         {&SingleTexts::text_at_end_label},
         {"cours", "progress", "curso", "Aktuell", "curso", "当前", "Adesso"},
         {"fin", "end", "final", "Ende", "final", "终点", "Finale"}},
    };
    // A plain byte substring search, so a word found inside a longer word also counts; "end" would
    // be found inside "ending".
    const auto holds = [](std::string_view text, std::string_view word) {
        return text.find(word) != std::string_view::npos;
    };
    for (std::int32_t language = 1; language <= kit::LANGUAGE_COUNT; ++language) {
        const SingleTexts& texts = texts_of(language);
        // Turns the language number into the array position, so language 1 reads the French words.
        const auto index = static_cast<std::size_t>(language - 1);
        for (const auto& pair : pairs) {
            const std::string_view first_word = pair.first_words[index];
            const std::string_view second_word = pair.second_words[index];
            // For the English start and end pair, text_ask_start_count must contain "start" and
            // not "end", and text_ask_end_count the reverse.
            const auto expect_side = [&](const std::vector<Key>& keys, std::string_view own,
                                         std::string_view other) {
                for (const Key key : keys) {
                    EXPECT_TRUE(holds(texts.*key, own) && !holds(texts.*key, other))
                        << "language " << language << ": '" << texts.*key << "'";
                }
            };
            // Checks both sides, so swapping two wordings breaks both checks rather than one.
            expect_side(pair.first, first_word, second_word);
            expect_side(pair.second, second_word, first_word);
        }
    }
}

// Each menu question offers the answers it takes, in the order of the English
// wording: the display modes 0, 1, 2; the two set-ups, rules and first
// movers 1, 2; yes 1 before no 0.
TEST(Texts, MenuQuestionsOfferTheirChoicesInTheEnglishOrder) {
    // Each string lists the answer digits in the order the question must present them; "10" for
    // replay means yes [1] is offered before no [0].
    const std::vector<std::pair<std::string_view SingleTexts::*, std::string>> menus = {
        {&SingleTexts::text_ask_display_mode, "012"},
        {&SingleTexts::text_ask_classic_or_custom, "12"},
        {&SingleTexts::text_ask_last_match_rule, "12"},
        {&SingleTexts::text_ask_who_first, "12"},
        {&SingleTexts::text_ask_replay_game, "10"},
        {&SingleTexts::text_ask_play_again, "10"},
    };
    for (std::int32_t language = 1; language <= kit::LANGUAGE_COUNT; ++language) {
        for (const auto& [key, choices] : menus) {
            // The digits found by support::offered_choices in the wording must match the expected
            // string in full, in the same order and with no extras.
            EXPECT_EQ(support::offered_choices(texts_of(language).*key), choices)
                << "language " << language << ": '" << texts_of(language).*key << "'";
        }
    }
}

// A number printed right after these texts is set apart by their last blank.
TEST(Texts, TextsBeforeANumberEndWithABlank) {
    // Texts that are printed directly before a number; the final blank is the only thing keeping
    // the number apart from the last word.
    const std::vector<std::string_view SingleTexts::*> before_a_number = {
        &SingleTexts::text_setup_starts_pile,    &SingleTexts::text_setup_reaches,
        &SingleTexts::text_player_can_remove,    &SingleTexts::text_player_can_remove_2,
        &SingleTexts::text_player_starts_pile,   &SingleTexts::text_player_can_add,
        &SingleTexts::text_player_reaches,       &SingleTexts::text_machine_can_remove,
        &SingleTexts::text_machine_can_remove_2, &SingleTexts::text_machine_starts_pile,
        &SingleTexts::text_machine_can_add,      &SingleTexts::text_machine_reaches,
        &SingleTexts::text_remove_verb,          &SingleTexts::text_add_verb,
        &SingleTexts::text_plus_one_and,
    };
    for (std::int32_t language = 1; language <= kit::LANGUAGE_COUNT; ++language) {
        for (const auto key : before_a_number) {
            // The test checks a single space character, so a trailing tab or no-break space would
            // fail.
            EXPECT_TRUE((texts_of(language).*key).ends_with(' '))
                << "language " << language << ": '" << texts_of(language).*key << "'";
        }
    }
}

// The adding game's help view sets the end row above the current row: their
// labels take one width, so that the bars sit above each other. (The given
// English pair differs by one column.)
TEST(Texts, HelpLabelsOfTheAddingGameShareAWidth) {
    // Counts UTF-8 code points, not bytes: "é" is 0xC3 0xA9, where 0xC3 & 0xC0 gives 0xC0 and
    // counts, and 0xA9 & 0xC0 gives 0x80 and is skipped, so the pair counts once. Each Chinese
    // character likewise counts once, whatever width it takes on screen.
    const auto characters = [](std::string_view text) {
        // UTF-8: every byte but a continuation byte starts a character.
        return std::count_if(text.begin(), text.end(),
                             [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
    };
    for (std::int32_t language = 1; language <= kit::LANGUAGE_COUNT; ++language) {
        // English is skipped because its two labels are known to differ by one column.
        if (language == ENGLISH) {
            continue;
        }
        const SingleTexts& texts = texts_of(language);
        // Equal code point counts line up the bars only where every character takes one column.
        EXPECT_EQ(characters(texts.text_at_end_label), characters(texts.text_in_progress_label))
            << "language " << language << ": '" << texts.text_at_end_label << "', '"
            << texts.text_in_progress_label << "'";
    }
}

// Portuguese running text keeps a small letter after a comma or a colon, but
// for the answer "Sim [1]", written like the many-pile game's given "Sim[1]",
// and the opponent's name.
TEST(Texts, PortugueseLowerCaseAfterACommaOrColon) {
    // Scans only the Portuguese table for words that start with a capital letter after a comma or
    // a colon.
    const std::int32_t portuguese = static_cast<std::int32_t>(kit::Language::PORTUGUESE);
    for (const auto& [key, wording] : named_texts(texts_of(portuguese))) {
        for (const std::string& word : support::words_capitalised_after_a_comma_or_colon(wording)) {
            // Only "Sim" and "Máquina" may start with a capital letter there; any other
            // capitalised word fails and is reported with its key.
            EXPECT_TRUE(word == "Sim" || word == "Máquina") << key << ": " << word;
        }
    }
}

TEST(Texts, LanguageSpecificSharing) {
    // Chinese uses one wording where the other languages have singular and plural forms.
    const SingleTexts& chinese = texts_of(CHINESE);
    EXPECT_EQ(chinese.text_count_label_singular, chinese.text_count_label);
    EXPECT_EQ(chinese.text_match_moved, chinese.text_matches_moved);
    // In Chinese, the "th match" phrase and the "last matches" phrase of the player messages share
    // a wording.
    EXPECT_EQ(chinese.text_player_th_match, chinese.text_player_last_matches);

    // German puts the verb after the number, so both lead-ins are one text.
    const SingleTexts& german = texts_of(GERMAN);
    // The German lead-in stops at "darf maximal ", so adding and removing share it.
    EXPECT_EQ(german.text_player_can_add, german.text_player_can_remove);
    // The German endings must differ, because they carry the verb: "hinzufügen." for adding and
    // "entfernen." for removing.
    EXPECT_NE(german.text_player_at_most_3, german.text_player_at_most);
}

} // namespace

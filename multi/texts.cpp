/*
 * Holds the player-facing messages of the multi-pile game in one constant table per language, all
 * of the same MultiTexts type. texts_in_language returns one table by reference. Every string
 * carries its own newlines, tabs and spaces, so callers can write texts back to back with nothing
 * in between, as the set-up dialog does with its introduction. A caller prints a number right
 * after the pieces that end in a space, such as the pile label followed by its pile number.
 */
#include "multi/texts.h"

namespace multi {

namespace {

// Designated initializers must name the fields in the order MultiTexts declares them, or the table
// does not compile. A field left out takes its default, so a missing entry prints nothing instead
// of failing. This table is first in TABLES, so it is returned for language index 0. Its
// typographic apostrophes and guillemets are non-ASCII characters kept in the literal as they
// stand.
constexpr MultiTexts FRENCH = {
    .text_game_over = "\n \n La partie est terminée. \n ",
    .text_player_lost_machine_last = "\n Le joueur a perdu.",
    .text_player_won_machine_last = "\n Le joueur a gagné.",
    .text_player_won = "\n Le joueur a gagné.",
    .text_player_lost = "\n Le joueur a perdu.",
    .text_game_interrupted = "\n \n \t LA PARTIE A ÉTÉ INTERROMPUE !",
    .text_ask_pile_count = " \n \t Combien de tas d’allumettes ? : ",
    .text_pile_label = " \n \n \t \t Tas ",
    .text_ask_pile_size = " \n \t \t Combien d’allumettes dans ce tas ? : ",
    .text_machine_removes = "\n \n \t La machine va enlever ",
    .text_machine_match_word = "  allumette",
    .text_machine_plural_suffix = "s",
    .text_machine_from_pile_of = ", d’un tas de ",
    .text_resize_hint = " \n POUR CHANGER LA TAILLE DU TEXTE ET DE LA FENÊTRE : [TOUCHE CTRL] + "
                        "[MOLETTE DE LA SOURIS]. ",
    .text_title = " \n \n \t JEU DE NIM - Type Marienbad. \n",
    .text_credit_line = " \n \n \t Écrit par l’équipe des jeux de Nim en console.",
    .text_intro_games = " \n \n \t De nombreux jeux de Nim se jouent avec un ou plusieurs tas "
                        "d’objets (par exemple des allumettes).",
    .text_intro_rules =
        " \n \t Chaque joueur modifie un ou plusieurs tas selon les règles choisies.",
    .text_intro_film =
        " \n \n \t Le jeu de Nim classique, ou jeu de Marienbad, a été rendu célèbre "
        "par le film de 1961 d’Orvan Quelmar : « L’Année dernière à Marienbad ».",
    .text_intro_piles = " \n \t Il se compose de plusieurs tas. Chaque joueur choisit un tas et y "
                        "prend autant d’allumettes qu’il le souhaite.",
    .text_intro_last_match =
        " \n \t Le joueur qui prend la dernière allumette « perd » ou « gagne », "
        "selon la règle choisie au départ.",
    .text_intro_classic =
        " \n \n \t Avec ce programme, vous pouvez jouer avec la configuration classique "
        "(tas de 7 - 5 - 3 - 1 allumettes) ou choisir une autre configuration.",
    .text_ask_display_mode = "\n \n \n \t Voulez-vous afficher : la partie en cours seulement [0], "
                             "toutes les parties [1], l’aide binaire [2] ? : ",
    .text_intro_players = " \n \n \t Il y a 2 joueurs : vous et la Machine.",
    .text_intro_take = " \n \t Chaque joueur, à son tour, prend autant d’allumettes qu’il veut, "
                       "mais dans un seul tas. ",
    .text_intro_decide = " \n \t Avant le début de la partie, on décide si le joueur qui prend la "
                         "dernière allumette gagne ou perd. ",
    .text_ask_classic_or_custom =
        "\n \n \n \t Partie classique [1], configuration personnalisée [2] ? ",
    .text_ask_last_match_rule =
        "\n \n \t Le joueur qui prend la dernière allumette : gagne [1], perd [2] ? ",
    .text_ask_who_first = "\n \n \t Qui joue en premier : le joueur [1], la machine [2] ? ",
    .text_player_last_match = "\n \t Celui qui prend la dernière allumette ",
    .text_player_will_win = "gagne.",
    .text_player_will_lose = "perd.",
    .text_your_turn = "\n \n \n C’est à vous de jouer : \n ",
    .text_ask_remove_count =
        " \n \n \t Combien d’allumettes voulez-vous enlever [0 pour arrêter la partie] ? : ",
    .text_ask_replay_game_on_amount_stop =
        " \n \n \t Voulez-vous rejouer cette partie : Oui[1]  /  Non[0]  ?   ",
    .text_ask_play_again_on_amount_stop =
        " \n \n \t Voulez-vous rejouer à ce jeu :  Oui[1] /  Non[0] ?  ",
    .text_ask_pile_by_size =
        " \n \n \t Dans un tas de combien d’allumettes [0 pour arrêter la partie] ? : ",
    .text_ask_replay_game_on_size_stop =
        " \n \n \t Voulez-vous rejouer cette partie : Oui[1]  /  Non[0]  ?   ",
    .text_ask_play_again_on_size_stop =
        " \n \n \t Voulez-vous rejouer à ce jeu :  Oui[1] /  Non[0] ?  ",
    .text_player_removes = "\n \n \t Le joueur va enlever ",
    .text_player_match_word = "  allumette",
    .text_player_plural_suffix = "s",
    .text_player_from_pile_of = ", d’un tas de ",
    .text_machine_last_match = "\n \n \t Celui qui prend la dernière allumette ",
    .text_machine_will_win = "gagne.",
    .text_machine_will_lose = "perd.",
    .text_machine_will_play = "\n \n \n La machine va jouer. \n \n ",
    .text_forecast_win_rule_big_pile_odd = "\n \n \t La machine va gagner.",
    .text_forecast_win_rule_big_pile_even = "\n \n \t La machine va gagner.",
    .text_forecast_win_rule_singles_odd = "\n \n \t La machine va gagner.",
    .text_forecast_win_rule_singles_even = "\n \n \t Le joueur va gagner.",
    .text_forecast_lose_rule_big_pile_odd = "\n \n \t La machine va gagner.",
    .text_forecast_lose_rule_big_pile_even = "\n \n \t La machine va gagner.",
    .text_forecast_lose_rule_singles_odd = "\n \n \t La machine va perdre.",
    .text_forecast_lose_rule_singles_even = "\n \n \t La machine va gagner.",
    .text_ask_replay_game = " \n \n \t Voulez-vous rejouer cette partie : Oui[1]  /  Non[0]  ?   ",
    .text_ask_play_again = " \n \n \t Voulez-vous rejouer à ce jeu :  Oui[1] /  Non[0] ?  ",
    .text_press_enter = " \n \n Appuyez sur [ENTRÉE] pour continuer...",
};

// The eight forecast fields are named after the EndgameForecast fields: the rule, then a larger
// pile or singles only, then the parity of the singles. With only singles, the machine takes one
// and the count alternates, so it takes the last match exactly when the singles are odd. That is
// why the singles-even entry under the winning rule and the singles-odd entry under the losing
// rule are the two that name a machine loss or a player win. This table is returned for index 1.
constexpr MultiTexts ENGLISH = {
    .text_game_over = "\n \n The game is over. \n ",
    .text_player_lost_machine_last = "\n The player lost.",
    .text_player_won_machine_last = "\n The player won.",
    .text_player_won = "\n The player won.",
    .text_player_lost = "\n The player lost.",
    .text_game_interrupted = "\n \n \t THE GAME WAS INTERRUPTED!",
    .text_ask_pile_count = " \n \t How many matchstick piles? : ",
    .text_pile_label = " \n \n \t \t Pile ",
    .text_ask_pile_size = " \n \t \t How many matchsticks in this pile? : ",
    .text_machine_removes = "\n \n \t The machine will remove ",
    .text_machine_match_word = " matchstick",
    .text_machine_plural_suffix = "s",
    .text_machine_from_pile_of = ", from a pile of ",
    .text_resize_hint = " \n TO CHANGE TEXT AND WINDOW SIZE: [CTRL KEY] + [MOUSE WHEEL]. ",
    .text_title = " \n \n \t NIM GAME - Marienbad type. \n",
    .text_credit_line = " \n \n \t Written by the Nim console games team.",
    .text_intro_games = " \n \n \t Many Nim games are played with one or more piles of objects "
                        "(such as matchsticks).",
    .text_intro_rules =
        " \n \t Each player modifies one or more piles according to the chosen rules.",
    .text_intro_film =
        " \n \n \t The classic Nim game, or Marienbad game, was made famous by Orvan "
        "Quelmar’ 1961 film: 'Last Year at Marienbad'.",
    .text_intro_piles =
        " \n \t It consists of several piles. Each player chooses a pile and takes as "
        "many matchsticks as they want from it.",
    .text_intro_last_match = " \n \t The player who takes the last matchstick either 'loses' or "
                             "'wins', depending on the rule chosen at the start.",
    .text_intro_classic = " \n \n \t With this program, you can play the classic configuration "
                          "(piles of 7 - 5 - 3 - 1 matchsticks) or choose another configuration.",
    .text_ask_display_mode = "\n \n \n \t Do you want to display: Current game only [0], All games "
                             "[1], Binary help [2]? : ",
    .text_intro_players = " \n \n \t There are 2 players: You and the Machine.",
    .text_intro_take = " \n \t Each player, on their turn, takes as many matchsticks as they want, "
                       "but from only one pile. ",
    .text_intro_decide =
        " \n \t Before the game starts, it is decided whether the player who takes "
        "the last matchstick wins or loses. ",
    .text_ask_classic_or_custom = "\n \n \n \t Classic game [1], Custom configuration [2]? ",
    .text_ask_last_match_rule =
        "\n \n \t The player who takes the last matchstick: Wins [1], Loses [2]? ",
    .text_ask_who_first = "\n \n \t Who plays first: The Player [1], The Machine [2]? ",
    .text_player_last_match = "\n \t The one who takes the last matchstick ",
    .text_player_will_win = "wins.",
    .text_player_will_lose = "loses.",
    .text_your_turn = "\n \n \n It's your turn: \n ",
    .text_ask_remove_count =
        " \n \n \t How many matchsticks do you want to remove [0 to stop the game]? : ",
    .text_ask_replay_game_on_amount_stop =
        " \n \n \t Do you want to replay this game: Yes[1] / No[0]? ",
    .text_ask_play_again_on_amount_stop =
        " \n \n \t Do you want to replay this game: Yes[1] / No[0]? ",
    .text_ask_pile_by_size = " \n \n \t In a pile containing how many [0 to stop the game]? : ",
    .text_ask_replay_game_on_size_stop =
        " \n \n \t Do you want to replay this game: Yes[1] / No[0]? ",
    .text_ask_play_again_on_size_stop =
        " \n \n \t Do you want to replay this game: Yes[1] / No[0]? ",
    .text_player_removes = "\n \n \t The player will remove ",
    .text_player_match_word = " matchstick",
    .text_player_plural_suffix = "s",
    .text_player_from_pile_of = ", from a pile of ",
    .text_machine_last_match = "\n \n \t The one who takes the last matchstick ",
    .text_machine_will_win = "wins.",
    .text_machine_will_lose = "loses.",
    .text_machine_will_play = "\n \n \n The machine will play. \n \n ",
    .text_forecast_win_rule_big_pile_odd = "\n \n \t The machine will win.",
    .text_forecast_win_rule_big_pile_even = "\n \n \t The machine will win.",
    .text_forecast_win_rule_singles_odd = "\n \n \t The machine will win.",
    .text_forecast_win_rule_singles_even = "\n \n \t The player will win.",
    .text_forecast_lose_rule_big_pile_odd = "\n \n \t The machine will win.",
    .text_forecast_lose_rule_big_pile_even = "\n \n \t The machine will win.",
    .text_forecast_lose_rule_singles_odd = "\n \n \t The machine will lose.",
    .text_forecast_lose_rule_singles_even = "\n \n \t The machine will win.",
    .text_ask_replay_game = " \n \n \t Do you want to replay this game: Yes[1] / No[0]? ",
    .text_ask_play_again = " \n \n \t Do you want to replay this game: Yes[1] / No[0]? ",
    .text_press_enter = " \n \n Press [ENTER] to continue...",
};

// The removal report is assembled from pieces printed around the amount and the pile size. The
// lead piece ends in a space for the amount that follows, and the pile piece begins with a comma
// and ends in a space for the size. A translation must keep those edges, or words and numbers run
// together. The word and its plural suffix are separate fields, so each language supplies its own
// ending. This table is returned for index 2.
constexpr MultiTexts SPANISH = {
    .text_game_over = "\n \n La partida ha terminado. \n ",
    .text_player_lost_machine_last = "\n El jugador ha perdido.",
    .text_player_won_machine_last = "\n El jugador ha ganado.",
    .text_player_won = "\n El jugador ha ganado.",
    .text_player_lost = "\n El jugador ha perdido.",
    .text_game_interrupted = "\n \n \t ¡LA PARTIDA HA SIDO INTERRUMPIDA!",
    .text_ask_pile_count = " \n \t ¿Cuántos montones de cerillas quieres? : ",
    .text_pile_label = " \n \n \t \t Montón ",
    .text_ask_pile_size = " \n \t \t ¿Cuántas cerillas quieres en este montón? : ",
    .text_machine_removes = "\n \n \t La máquina quitará ",
    .text_machine_match_word = " cerilla",
    .text_machine_plural_suffix = "s",
    .text_machine_from_pile_of = ", de un montón de ",
    .text_resize_hint = " \n PARA CAMBIAR EL TAMAÑO DEL TEXTO Y DE LA VENTANA: [TECLA CTRL] + "
                        "[RUEDA DEL RATÓN]. ",
    .text_title = " \n \n \t JUEGO DE NIM - tipo Marienbad. \n",
    .text_credit_line = " \n \n \t Desarrollado por el equipo de los juegos de Nim para consola.",
    .text_intro_games = " \n \n \t Muchos juegos de Nim se juegan con uno o varios montones de "
                        "objetos (por ejemplo, cerillas).",
    .text_intro_rules =
        " \n \t Cada jugador modifica uno o varios montones según las reglas elegidas.",
    .text_intro_film =
        " \n \n \t El juego de Nim clásico, o juego de Marienbad, se hizo famoso gracias a la "
        "película de 1961 de Orvan Quelmar: «El año pasado en Marienbad».",
    .text_intro_piles =
        " \n \t Consta de varios montones. Cada jugador elige un montón y toma de él "
        "tantas cerillas como quiera.",
    .text_intro_last_match = " \n \t El jugador que toma la última cerilla «pierde» o «gana», "
                             "según la regla elegida al principio.",
    .text_intro_classic = " \n \n \t Con este programa puedes jugar con la configuración clásica "
                          "(montones de 7 - 5 - 3 - 1 cerillas) o elegir otra configuración.",
    .text_ask_display_mode = "\n \n \n \t ¿Qué quieres mostrar: solo la partida actual [0], todas "
                             "las partidas [1], ayuda binaria [2]? : ",
    .text_intro_players = " \n \n \t Hay 2 jugadores: tú y la Máquina.",
    .text_intro_take =
        " \n \t Cada jugador, en su turno, toma tantas cerillas como quiera, pero de "
        "un solo montón. ",
    .text_intro_decide = " \n \t Antes de empezar la partida se decide si el jugador que tome la "
                         "última cerilla gana o pierde. ",
    .text_ask_classic_or_custom =
        "\n \n \n \t ¿Partida clásica [1] o configuración personalizada [2]? ",
    .text_ask_last_match_rule =
        "\n \n \t El jugador que tome la última cerilla: ¿gana [1] o pierde [2]? ",
    .text_ask_who_first = "\n \n \t ¿Quién juega primero: el Jugador [1] o la Máquina [2]? ",
    .text_player_last_match = "\n \t Quien tome la última cerilla ",
    .text_player_will_win = "gana.",
    .text_player_will_lose = "pierde.",
    .text_your_turn = "\n \n \n Te toca jugar: \n ",
    .text_ask_remove_count =
        " \n \n \t ¿Cuántas cerillas quieres quitar [0 para detener la partida]? : ",
    .text_ask_replay_game_on_amount_stop =
        " \n \n \t ¿Quieres volver a jugar esta partida: Sí[1] / No[0]? ",
    .text_ask_play_again_on_amount_stop =
        " \n \n \t ¿Quieres volver a jugar a este juego: Sí[1] / No[0]? ",
    .text_ask_pile_by_size = " \n \n \t ¿Cuántas cerillas tiene el montón del que quieres "
                             "quitarlas [0 para detener la partida]? : ",
    .text_ask_replay_game_on_size_stop =
        " \n \n \t ¿Quieres volver a jugar esta partida: Sí[1] / No[0]? ",
    .text_ask_play_again_on_size_stop =
        " \n \n \t ¿Quieres volver a jugar a este juego: Sí[1] / No[0]? ",
    .text_player_removes = "\n \n \t El jugador quitará ",
    .text_player_match_word = " cerilla",
    .text_player_plural_suffix = "s",
    .text_player_from_pile_of = ", de un montón de ",
    .text_machine_last_match = "\n \n \t Quien tome la última cerilla ",
    .text_machine_will_win = "gana.",
    .text_machine_will_lose = "pierde.",
    .text_machine_will_play = "\n \n \n La máquina va a jugar. \n \n ",
    .text_forecast_win_rule_big_pile_odd = "\n \n \t La máquina ganará.",
    .text_forecast_win_rule_big_pile_even = "\n \n \t La máquina ganará.",
    .text_forecast_win_rule_singles_odd = "\n \n \t La máquina ganará.",
    .text_forecast_win_rule_singles_even = "\n \n \t El jugador ganará.",
    .text_forecast_lose_rule_big_pile_odd = "\n \n \t La máquina ganará.",
    .text_forecast_lose_rule_big_pile_even = "\n \n \t La máquina ganará.",
    .text_forecast_lose_rule_singles_odd = "\n \n \t La máquina perderá.",
    .text_forecast_lose_rule_singles_even = "\n \n \t La máquina ganará.",
    .text_ask_replay_game = " \n \n \t ¿Quieres volver a jugar esta partida: Sí[1] / No[0]? ",
    .text_ask_play_again = " \n \n \t ¿Quieres volver a jugar a este juego: Sí[1] / No[0]? ",
    .text_press_enter = " \n \n Pulsa [INTRO] para continuar...",
};

// Separate fields serve the replay and play-again questions asked after a stop at the amount
// question, after a stop at the size question, and at the end of a game. This lets each be worded
// on its own, although in this table several hold the same words. The last-match lead ends with a
// comma and a space because its clause comes before the verb, and the win or lose fragment
// completes it. This table is returned for index 3.
constexpr MultiTexts GERMAN = {
    .text_game_over = "\n \n Das Spiel ist vorbei. \n ",
    .text_player_lost_machine_last = "\n Der Spieler hat verloren.",
    .text_player_won_machine_last = "\n Der Spieler hat gewonnen.",
    .text_player_won = "\n Der Spieler hat gewonnen.",
    .text_player_lost = "\n Der Spieler hat verloren.",
    .text_game_interrupted = " \n \t DAS SPIEL WURDE UNTERBROCHEN !",
    .text_ask_pile_count = " \n \t Wie viele Streichholzhaufen? : ",
    .text_pile_label = " \n \n \t \t Haufen ",
    .text_ask_pile_size = " \n \t \t Wie viele Streichhölzer in diesem Haufen? : ",
    .text_machine_removes = "\n \n \t Die Maschine nimmt ",
    .text_machine_match_word = " Streichholz",
    .text_machine_plural_suffix = "e",
    .text_machine_from_pile_of = ", und zwar aus einem Haufen mit ",
    .text_resize_hint = " \n TEXT- UND FENSTERGRÖSSE ÄNDERN: [STRG-TASTE] + [MAUSRAD]. ",
    .text_title = " \n \n \t NIM-SPIEL - Typ Marienbad. \n",
    .text_credit_line = " \n \n \t Geschrieben vom Team der Nim-Konsolenspiele.",
    .text_intro_games = " \n \n \t Viele Nim-Spiele werden mit einem oder mehreren Haufen von "
                        "Gegenständen (zum Beispiel Streichhölzern) gespielt.",
    .text_intro_rules =
        " \n \t Jeder Spieler verändert einen oder mehrere Haufen nach den gewählten Regeln.",
    .text_intro_film =
        " \n \n \t Das klassische Nim-Spiel, auch Marienbad-Spiel genannt, wurde durch den "
        "Film „Letztes Jahr in Marienbad“ von Orvan Quelmar aus dem Jahr 1961 berühmt.",
    .text_intro_piles =
        " \n \t Es besteht aus mehreren Haufen. Jeder Spieler wählt einen Haufen und "
        "nimmt daraus so viele Streichhölzer, wie er möchte.",
    .text_intro_last_match =
        " \n \t Der Spieler, der das letzte Streichholz nimmt, „verliert“ oder "
        "„gewinnt“, je nach der zu Beginn gewählten Regel.",
    .text_intro_classic =
        " \n \n \t Mit diesem Programm können Sie die klassische Aufstellung (Haufen "
        "mit 7 - 5 - 3 - 1 Streichhölzern) spielen oder eine andere Aufstellung "
        "wählen.",
    .text_ask_display_mode =
        "\n \n \n \t Was möchten Sie anzeigen: nur das aktuelle Spiel [0], alle "
        "Spiele [1], Spielhilfe mit Binärzahlen [2]? : ",
    .text_intro_players = " \n \n \t Es gibt 2 Spieler: Sie und die Maschine.",
    .text_intro_take = " \n \t Jeder Spieler nimmt, wenn er am Zug ist, so viele Streichhölzer, "
                       "wie er möchte, aber nur aus einem Haufen. ",
    .text_intro_decide = " \n \t Vor Spielbeginn wird festgelegt, ob der Spieler, der das letzte "
                         "Streichholz nimmt, gewinnt oder verliert. ",
    .text_ask_classic_or_custom = "\n \n \n \t Klassisches Spiel [1], eigene Aufstellung [2]? ",
    .text_ask_last_match_rule =
        "\n \n \t Der Spieler, der das letzte Streichholz nimmt: gewinnt [1], verliert [2]? ",
    .text_ask_who_first = "\n \n \t Wer beginnt: der Spieler [1], die Maschine [2]? ",
    .text_player_last_match = "\n \t Wer das letzte Streichholz nimmt, ",
    .text_player_will_win = "gewinnt.",
    .text_player_will_lose = "verliert.",
    .text_your_turn = "\n \n \n Sie sind am Zug: \n ",
    .text_ask_remove_count =
        " \n \n \t Wie viele Streichhölzer möchten Sie nehmen [0 beendet das Spiel]? : ",
    .text_ask_replay_game_on_amount_stop =
        " \n \n \t Möchten Sie dieses Spiel erneut spielen: Ja[1] / Nein[0] ? ",
    .text_ask_play_again_on_amount_stop =
        " \n \n \t Möchten Sie dieses Spiel erneut spielen: Ja[1] / Nein[0] ? ",
    .text_ask_pile_by_size = " \n \n \t Wie viele Streichhölzer enthält der Haufen, aus dem "
                             "Sie nehmen möchten [0 beendet das Spiel]? : ",
    .text_ask_replay_game_on_size_stop =
        " \n \n \t Möchten Sie dieses Spiel erneut spielen: Ja[1] / Nein[0] ? ",
    .text_ask_play_again_on_size_stop =
        " \n \n \t Möchten Sie dieses Spiel erneut spielen: Ja[1] / Nein[0] ? ",
    .text_player_removes = "\n \n \t Der Spieler nimmt ",
    .text_player_match_word = " Streichholz",
    .text_player_plural_suffix = "e",
    .text_player_from_pile_of = ", und zwar aus einem Haufen mit ",
    .text_machine_last_match = "\n \n \t Wer das letzte Streichholz nimmt, ",
    .text_machine_will_win = "gewinnt.",
    .text_machine_will_lose = "verliert.",
    .text_machine_will_play = "\n \n \n Die Maschine ist am Zug. \n \n ",
    .text_forecast_win_rule_big_pile_odd = "\n \n \t Die Maschine wird gewinnen.",
    .text_forecast_win_rule_big_pile_even = "\n \n \t Die Maschine wird gewinnen.",
    .text_forecast_win_rule_singles_odd = "\n \n \t Die Maschine wird gewinnen.",
    .text_forecast_win_rule_singles_even = "\n \n \t Der Spieler wird gewinnen.",
    .text_forecast_lose_rule_big_pile_odd = "\n \n \t Die Maschine wird gewinnen.",
    .text_forecast_lose_rule_big_pile_even = "\n \n \t Die Maschine wird gewinnen.",
    .text_forecast_lose_rule_singles_odd = "\n \n \t Die Maschine wird verlieren.",
    .text_forecast_lose_rule_singles_even = "\n \n \t Die Maschine wird gewinnen.",
    .text_ask_replay_game = " \n \n \t Möchten Sie dieses Spiel erneut spielen: Ja[1] / Nein[0] ? ",
    .text_ask_play_again = " \n \n \t Möchten Sie dieses Spiel erneut spielen: Ja[1] / Nein[0] ? ",
    .text_press_enter = " \n \n Drücken Sie [ENTER], um fortzufahren...",
};

// Each last-match lead, for the player's turn and the machine's, is followed by one of two verb
// fragments, so the lead must read as a sentence with its verb still to come. The stop prompts put
// the 0 that ends the game inside the question, and the reading code is what treats a 0 answer as
// a stop. This table is returned for index 4.
constexpr MultiTexts PORTUGUESE = {
    .text_game_over = "\n \n A partida terminou. \n ",
    .text_player_lost_machine_last = "\n O jogador perdeu.",
    .text_player_won_machine_last = "\n O jogador ganhou.",
    .text_player_won = "\n O jogador ganhou.",
    .text_player_lost = "\n O jogador perdeu.",
    .text_game_interrupted = "\n \n \t A PARTIDA FOI INTERROMPIDA!",
    .text_ask_pile_count = " \n \t Quantos montes de fósforos? : ",
    .text_pile_label = " \n \n \t \t Monte ",
    .text_ask_pile_size = " \n \t \t Quantos fósforos neste monte? : ",
    .text_machine_removes = "\n \n \t A máquina vai retirar ",
    .text_machine_match_word = " fósforo",
    .text_machine_plural_suffix = "s",
    .text_machine_from_pile_of = ", de um monte de ",
    .text_resize_hint = " \n PARA MUDAR O TAMANHO DO TEXTO E DA JANELA: [TECLA CTRL] + [RODA DO "
                        "RATO]. ",
    .text_title = " \n \n \t JOGO DE NIM - tipo Marienbad. \n",
    .text_credit_line = " \n \n \t Escrito pela equipa dos jogos de Nim para consola.",
    .text_intro_games = " \n \n \t Muitos jogos de Nim jogam-se com um ou mais montes de objetos "
                        "(por exemplo, fósforos).",
    .text_intro_rules =
        " \n \t Cada jogador altera um ou mais montes segundo as regras escolhidas.",
    .text_intro_film = " \n \n \t O jogo de Nim clássico, ou jogo de Marienbad, tornou-se famoso "
                       "graças ao filme de 1961 de Orvan Quelmar: «O Último Ano em Marienbad».",
    .text_intro_piles = " \n \t É composto por vários montes. Cada jogador escolhe um monte e "
                        "retira dele quantos fósforos quiser.",
    .text_intro_last_match = " \n \t O jogador que retirar o último fósforo «perde» ou «ganha», "
                             "conforme a regra escolhida no início.",
    .text_intro_classic = " \n \n \t Com este programa, pode jogar com a configuração clássica "
                          "(montes de 7 - 5 - 3 - 1 fósforos) ou escolher outra configuração.",
    .text_ask_display_mode = "\n \n \n \t O que quer mostrar: só a partida atual [0], todas as "
                             "partidas [1], ajuda binária [2]? : ",
    .text_intro_players = " \n \n \t Há 2 jogadores: você e a Máquina.",
    .text_intro_take =
        " \n \t Cada jogador, na sua vez, retira quantos fósforos quiser, mas de um só monte. ",
    .text_intro_decide = " \n \t Antes do início da partida, decide-se se o jogador que retirar o "
                         "último fósforo ganha ou perde. ",
    .text_ask_classic_or_custom = "\n \n \n \t Jogo clássico [1], configuração personalizada [2]? ",
    .text_ask_last_match_rule =
        "\n \n \t O jogador que retirar o último fósforo: ganha [1], perde [2]? ",
    .text_ask_who_first = "\n \n \t Quem joga primeiro: o jogador [1], a Máquina [2]? ",
    .text_player_last_match = "\n \t Quem retira o último fósforo ",
    .text_player_will_win = "ganha.",
    .text_player_will_lose = "perde.",
    .text_your_turn = "\n \n \n É a sua vez: \n ",
    .text_ask_remove_count =
        " \n \n \t Quantos fósforos quer retirar [0 para interromper a partida]? : ",
    .text_ask_replay_game_on_amount_stop =
        " \n \n \t Quer jogar novamente esta partida: Sim[1] / Não[0] ? ",
    .text_ask_play_again_on_amount_stop =
        " \n \n \t Quer jogar novamente este jogo: Sim[1] / Não[0] ? ",
    .text_ask_pile_by_size =
        " \n \n \t De um monte com quantos fósforos [0 para interromper a partida]? : ",
    .text_ask_replay_game_on_size_stop =
        " \n \n \t Quer jogar novamente esta partida: Sim[1] / Não[0] ? ",
    .text_ask_play_again_on_size_stop =
        " \n \n \t Quer jogar novamente este jogo: Sim[1] / Não[0] ? ",
    .text_player_removes = "\n \n \t O jogador vai retirar ",
    .text_player_match_word = " fósforo",
    .text_player_plural_suffix = "s",
    .text_player_from_pile_of = ", de um monte de ",
    .text_machine_last_match = "\n \n \t Quem retira o último fósforo ",
    .text_machine_will_win = "ganha.",
    .text_machine_will_lose = "perde.",
    .text_machine_will_play = "\n \n \n A máquina vai jogar. \n \n ",
    .text_forecast_win_rule_big_pile_odd = "\n \n \t A máquina vai ganhar.",
    .text_forecast_win_rule_big_pile_even = "\n \n \t A máquina vai ganhar.",
    .text_forecast_win_rule_singles_odd = "\n \n \t A máquina vai ganhar.",
    .text_forecast_win_rule_singles_even = "\n \n \t O jogador vai ganhar.",
    .text_forecast_lose_rule_big_pile_odd = "\n \n \t A máquina vai ganhar.",
    .text_forecast_lose_rule_big_pile_even = "\n \n \t A máquina vai ganhar.",
    .text_forecast_lose_rule_singles_odd = "\n \n \t A máquina vai perder.",
    .text_forecast_lose_rule_singles_even = "\n \n \t A máquina vai ganhar.",
    .text_ask_replay_game = " \n \n \t Quer jogar novamente esta partida: Sim[1] / Não[0] ? ",
    .text_ask_play_again = " \n \n \t Quer jogar novamente este jogo: Sim[1] / Não[0] ? ",
    .text_press_enter = " \n \n Prima [ENTER] para continuar...",
};

// These strings are non-ASCII, stored in the compiler's narrow execution character set. The
// terminal must use the same encoding to show them, as it must for the accents of the other
// tables. Several prompts end in a full-width question mark and a space, with no colon, which is
// where the answer is typed. This table is returned for index 5.
constexpr MultiTexts CHINESE = {
    .text_game_over = "\n \n 本局结束。 \n ",
    .text_player_lost_machine_last = "\n 玩家输了。",
    .text_player_won_machine_last = "\n 玩家赢了。",
    .text_player_won = "\n 玩家赢了。",
    .text_player_lost = "\n 玩家输了。",
    .text_game_interrupted = "\n \n \t 本局已中断！",
    .text_ask_pile_count = " \n \t 一共有多少堆火柴？ ",
    .text_pile_label = " \n \n \t \t 火柴堆 ",
    .text_ask_pile_size = " \n \t \t 这一堆有多少根火柴？ ",
    .text_machine_removes = "\n \n \t 机器将移除 ",
    .text_machine_match_word = "  根火柴",
    .text_machine_plural_suffix = "s",
    .text_machine_from_pile_of = "，所在堆原有火柴数为 ",
    .text_resize_hint = " \n 调整文字和窗口大小：[CTRL 键] + [鼠标滚轮]。 ",
    .text_title = " \n \n \t 尼姆游戏 - 马里昂巴德版 \n",
    .text_credit_line = " \n \n \t 由尼姆控制台游戏团队编写。",
    .text_intro_games = " \n \n \t 许多尼姆类游戏都是用一堆或多堆物品（例如火柴）来玩的。",
    .text_intro_rules = " \n \t 每位玩家按照选定的规则，改变一堆或多堆物品的数量。",
    .text_intro_film = " \n \n \t 经典的尼姆游戏，又称马里昂巴德游戏，因 Orvan Quelmar 1961 "
                       "年执导的电影《去年在马里昂巴德》而闻名。",
    .text_intro_piles = " \n \t 这种游戏有若干堆火柴。每位玩家选择一堆，并从中拿走任意数量的火柴。",
    .text_intro_last_match =
        " \n \t 拿走最后一根火柴的玩家是“输”还是“赢”，取决于开局时选定的规则。",
    .text_intro_classic = " \n \n \t 使用本程序，您可以按经典配置来玩（各堆分别有 7 - 5 - 3 - 1 "
                          "根火柴），也可以选择其他配置。",
    .text_ask_display_mode =
        "\n \n \n \t 您想显示什么：仅当前局面 [0]，全部对局 [1]，二进制帮助 [2]？ ",
    .text_intro_players = " \n \n \t 共有 2 位玩家：您和机器。",
    .text_intro_take = " \n \t 每位玩家在轮到自己时，可以拿走任意数量的火柴，但只能取自同一堆。 ",
    .text_intro_decide = " \n \t 开局前，先约定拿走最后一根火柴的玩家是赢还是输。 ",
    .text_ask_classic_or_custom = "\n \n \n \t 经典配置 [1]，自定义配置 [2]？ ",
    .text_ask_last_match_rule = "\n \n \n \t 拿走最后一根火柴的玩家：获胜 [1]，失败 [2]？ ",
    .text_ask_who_first = "\n \n \n \t 谁先开始：玩家 [1]，机器 [2]？ ",
    .text_player_last_match = "\n \t 拿走最后一根火柴的人",
    .text_player_will_win = "获胜。",
    .text_player_will_lose = "失败。",
    .text_your_turn = "\n \n \n 轮到您了： \n ",
    .text_ask_remove_count = " \n \n \t 您要移除多少根火柴 [输入 0 中断本局]？ ",
    .text_ask_replay_game_on_amount_stop = " \n \n \t 是否重新玩这一局：是 [1] / 否 [0]？ ",
    .text_ask_play_again_on_amount_stop = " \n \n \t 是否重新开始游戏：是 [1] / 否 [0]？ ",
    .text_ask_pile_by_size = " \n \n \t 您要从现有多少根火柴的那一堆中移除 [输入 0 中断本局]？ ",
    .text_ask_replay_game_on_size_stop = " \n \n \t 是否重新玩这一局：是 [1] / 否 [0]？ ",
    .text_ask_play_again_on_size_stop = " \n \n \t 是否重新开始游戏：是 [1] / 否 [0]？ ",
    .text_player_removes = "\n \n \t 玩家将移除 ",
    .text_player_match_word = "  根火柴",
    .text_player_plural_suffix = "s",
    .text_player_from_pile_of = "，所在堆原有火柴数为 ",
    .text_machine_last_match = "\n \n \t 拿走最后一根火柴的人",
    .text_machine_will_win = "获胜。",
    .text_machine_will_lose = "失败。",
    .text_machine_will_play = "\n \n \n 轮到机器了。 \n \n ",
    .text_forecast_win_rule_big_pile_odd = "\n \n \t 机器将获胜。",
    .text_forecast_win_rule_big_pile_even = "\n \n \t 机器将获胜。",
    .text_forecast_win_rule_singles_odd = "\n \n \t 机器将获胜。",
    .text_forecast_win_rule_singles_even = "\n \n \t 玩家将获胜。",
    .text_forecast_lose_rule_big_pile_odd = "\n \n \t 机器将获胜。",
    .text_forecast_lose_rule_big_pile_even = "\n \n \t 机器将获胜。",
    .text_forecast_lose_rule_singles_odd = "\n \n \t 机器将失败。",
    .text_forecast_lose_rule_singles_even = "\n \n \t 机器将获胜。",
    .text_ask_replay_game = " \n \n \t 是否重新玩这一局：是 [1] / 否 [0]？ ",
    .text_ask_play_again = " \n \n \t 是否重新开始游戏：是 [1] / 否 [0]？ ",
    .text_press_enter = " \n \n 按 [ENTER] 键继续……",
};

// Last in TABLES, so it is returned for index 6. Adding a language takes a new table here and its
// address in TABLES at the index kit::language_index gives that language, with LANGUAGE_COUNT
// large enough to hold it. The strings keep the same spacing conventions as the other tables, so
// layout code need not change per language.
constexpr MultiTexts ITALIAN = {
    .text_game_over = "\n \n La partita è finita. \n ",
    .text_player_lost_machine_last = "\n Il giocatore ha perso.",
    .text_player_won_machine_last = "\n Il giocatore ha vinto.",
    .text_player_won = "\n Il giocatore ha vinto.",
    .text_player_lost = "\n Il giocatore ha perso.",
    .text_game_interrupted = "\n \n \t LA PARTITA È STATA INTERROTTA!",
    .text_ask_pile_count = " \n \t Quanti mucchi di fiammiferi? : ",
    .text_pile_label = " \n \n \t \t Mucchio ",
    .text_ask_pile_size = " \n \t \t Quanti fiammiferi in questo mucchio? : ",
    .text_machine_removes = "\n \n \t La macchina rimuoverà ",
    .text_machine_match_word = " fiammifero",
    .text_machine_plural_suffix = "i",
    .text_machine_from_pile_of = ", da un mazzo di ",
    .text_resize_hint = " \n PER CAMBIARE LA DIMENSIONE DEL TESTO E DELLA FINESTRA: [TASTO CTRL] + "
                        "[ROTELLINA DEL MOUSE]. ",
    .text_title = " \n \n \t GIOCO DI NIM - Tipo Marienbad. \n",
    .text_credit_line = " \n \n \t Realizzato dal gruppo dei giochi di Nim per console.",
    .text_intro_games = " \n \n \t Molti giochi di Nim si giocano con uno o più mucchi di oggetti "
                        "(come i fiammiferi).",
    .text_intro_rules = " \n \t Ogni giocatore modifica uno o più mucchi secondo le regole scelte.",
    .text_intro_film =
        " \n \n \t Il classico gioco di Nim, o gioco di Marienbad, è stato reso famoso dal "
        "film di Orvan Quelmar del 1961, «L'anno scorso a Marienbad».",
    .text_intro_piles =
        " \n \t Si gioca con diversi mucchi. Ogni giocatore sceglie un mucchio e da questo "
        "prende quanti fiammiferi vuole.",
    .text_intro_last_match =
        " \n \t Il giocatore che prende l'ultimo fiammifero «perde» o «vince», "
        "a seconda della regola scelta all'inizio.",
    .text_intro_classic = " \n \n \t Con questo programma puoi usare la configurazione classica "
                          "(mucchi di 7 - 5 - 3 - 1 fiammiferi) o sceglierne un'altra.",
    .text_ask_display_mode = "\n \n \n \t Cosa vuoi visualizzare: solo la partita in corso [0], "
                             "tutte le partite [1], aiuto binario [2]? : ",
    .text_intro_players = " \n \n \t Ci sono 2 giocatori: tu e la Macchina.",
    .text_intro_take =
        " \n \t Ogni giocatore, al suo turno, prende quanti fiammiferi vuole, ma da un "
        "solo mucchio. ",
    .text_intro_decide =
        " \n \t Prima dell'inizio della partita si decide se il giocatore che prende "
        "l'ultimo fiammifero vince o perde. ",
    .text_ask_classic_or_custom =
        "\n \n \n \t Partita classica [1], configurazione personalizzata [2]? ",
    .text_ask_last_match_rule =
        "\n \n \t Il giocatore che prende l'ultimo fiammifero: vince [1], perde [2]? ",
    .text_ask_who_first = "\n \n \t Chi gioca per primo: il giocatore [1], la macchina [2]? ",
    .text_player_last_match = "\n \t Chi prende l'ultimo fiammifero ",
    .text_player_will_win = "vince.",
    .text_player_will_lose = "perde.",
    .text_your_turn = "\n \n \n Tocca a te: \n ",
    .text_ask_remove_count =
        " \n \n \t Quanti fiammiferi vuoi rimuovere [0 per interrompere la partita]? : ",
    .text_ask_replay_game_on_amount_stop =
        " \n \n \t Vuoi rigiocare questa partita : Sì[1] / No[0] ? ",
    .text_ask_play_again_on_amount_stop =
        " \n \n \t Vuoi rigiocare a questo gioco : Sì[1] / No[0] ? ",
    .text_ask_pile_by_size = " \n \n \t Quanti fiammiferi contiene il mucchio da cui vuoi "
                             "rimuoverli [0 per interrompere la partita]? : ",
    .text_ask_replay_game_on_size_stop =
        " \n \n \t Vuoi rigiocare questa partita : Sì[1] / No[0] ? ",
    .text_ask_play_again_on_size_stop =
        " \n \n \t Vuoi rigiocare a questo gioco : Sì[1] / No[0] ? ",
    .text_player_removes = "\n \n \t Il giocatore rimuoverà ",
    .text_player_match_word = " fiammifero",
    .text_player_plural_suffix = "i",
    .text_player_from_pile_of = ", da un mucchio di ",
    .text_machine_last_match = "\n \n \t Chi prende l'ultimo fiammifero ",
    .text_machine_will_win = "vince.",
    .text_machine_will_lose = "perde.",
    .text_machine_will_play = "\n \n \n Tocca alla macchina. \n \n ",
    .text_forecast_win_rule_big_pile_odd = "\n \n \t La macchina vincerà.",
    .text_forecast_win_rule_big_pile_even = "\n \n \t La macchina vincerà.",
    .text_forecast_win_rule_singles_odd = "\n \n \t La macchina vincerà.",
    .text_forecast_win_rule_singles_even = "\n \n \t Il giocatore vincerà.",
    .text_forecast_lose_rule_big_pile_odd = "\n \n \t La macchina vincerà.",
    .text_forecast_lose_rule_big_pile_even = "\n \n \t La macchina vincerà.",
    .text_forecast_lose_rule_singles_odd = "\n \n \t La macchina perderà.",
    .text_forecast_lose_rule_singles_even = "\n \n \t La macchina vincerà.",
    .text_ask_replay_game = " \n \n \t Vuoi rigiocare questa partita : Sì[1] / No[0] ? ",
    .text_ask_play_again = " \n \n \t Vuoi rigiocare a questo gioco : Sì[1] / No[0] ? ",
    .text_press_enter = " \n \n Premi [INVIO] per continuare...",
};

} // namespace

// The reference points to a table with static storage, so it stays valid for the whole run and can
// be kept by callers.
const MultiTexts& texts_in_language(kit::Language language) {
    // Built at compile time. Each table's place in this list must be the index kit::language_index
    // gives its language, or the texts of one language show up under another.
    static constexpr const MultiTexts* TABLES[kit::LANGUAGE_COUNT] = {
        &FRENCH, &ENGLISH, &SPANISH, &GERMAN, &PORTUGUESE, &CHINESE, &ITALIAN,
    };
    // language_index must return a value below LANGUAGE_COUNT, since the array is indexed without
    // a check.
    return *TABLES[kit::language_index(language)];
}

} // namespace multi

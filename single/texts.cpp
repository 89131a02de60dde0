/*
 * Holds the single-pile wording in seven constant SingleTexts tables, one per language, a lookup
 * from kit::Language to a table, and a listing that pairs every field with its name. Each table
 * uses designated initializers, which C++ requires in the struct's declaration order, so a new
 * field must be placed at the same position in every table. Every text carries its own line
 * breaks, tabs and spaces, and callers print it right next to numbers, so the spacing inside a
 * string is part of the screen layout. Most sentences that take a number are split into two
 * fields, one before the number and one after.
 */
#include "single/texts.h"

namespace single {

namespace {

// French wording. text_count_label and text_count_label_plural are equal here, as in every table:
// the display uses the first in the plain form and the second in the help form, and
// text_count_label_singular for any count of 1 or less, including 0. The wide gaps in
// text_plus_one_and line the help arithmetic up after the group size, so "4 = 3" is followed by "
// + 1    et     " and then the count.
constexpr SingleTexts FRENCH = {
    .text_game_over = "\n \n \t La partie est terminée. \n ",
    .text_player_lost = "\n \n \t Le joueur a perdu.",
    .text_player_won = "\n \n \t Le joueur a gagné.",
    .text_machine_won = "\n \n \t La machine a gagné.",
    .text_machine_lost = "\n \n \t La machine a perdu.",
    .text_game_interrupted = "\n \n \t LA PARTIE A ÉTÉ INTERROMPUE ! ",
    .text_ask_start_count = " \n \t \t Combien d’allumettes au début de la partie ? : ",
    .text_ask_end_count = " \n \t \t Combien d’allumettes à la fin de la partie ? : ",
    .text_ask_max_add =
        " \n \t \t Quel est le nombre maximum d’allumettes que l’on peut ajouter par tour ? : ",
    .text_ask_max_remove =
        " \n \t \t Quel est le nombre maximum d’allumettes que l’on peut enlever par tour ? : ",
    .text_count_label = "  allumettes : \n \n",
    .text_count_label_plural = "  allumettes : \n \n",
    .text_count_label_singular = "  allumette  :  \n \n",
    .text_in_progress_label = "En cours : ",
    .text_at_end_label = "À la fin : ",
    .text_machine_will = " La machine va ",
    .text_player_will = " Le joueur va ",
    .text_remove_verb = "enlever ",
    .text_add_verb = "ajouter ",
    .text_matches_moved = "  allumettes  \n \n",
    .text_match_moved = "  allumette  \n \n",
    .text_resize_hint = " \n POUR CHANGER LA TAILLE DU TEXTE ET DE LA FENÊTRE : [TOUCHE CTRL] + "
                        "[MOLETTE DE LA SOURIS]. ",
    .text_title = " \n \n \t JEU DE NIM - Version de base. \n",
    .text_credit_line = " \n \n \t Écrit par l’équipe des jeux de Nim en console.",
    .text_intro_games = " \n \n \t De nombreux jeux de Nim se jouent avec un ou plusieurs tas "
                        "d’objets (des allumettes par exemple).",
    .text_intro_rules =
        " \n \t Chaque joueur modifie un ou plusieurs tas selon les règles choisies.",
    .text_intro_classic =
        " \n \n \t La configuration classique est celle d’un tas initial de 16 allumettes. ",
    .text_intro_players = " \n \n \t Il y a 2 joueurs : vous et la Machine.",
    .text_intro_take = " \n \t Chaque joueur prend, à son tour, un nombre d’allumettes inférieur "
                       "ou égal à 3. ",
    .text_intro_decide = " \n \t Avant le début de la partie, on décide si celui qui prend la "
                         "dernière allumette perd ou gagne. ",
    .text_custom_help =
        " \n \n \t Les configurations personnalisées permettent de faire varier le nombre "
        "d’allumettes au début et à la fin, \n \t ainsi que le nombre maximum d’allumettes que "
        "l’on peut enlever par tour. Si vous choisissez un nombre de départ \n \t inférieur au "
        "nombre d’arrivée, les joueurs ajouteront des allumettes au lieu d’en enlever. ",
    .text_ask_classic_or_custom =
        "\n \n \n \t Partie classique [1], configuration personnalisée [2] ? ",
    .text_setup_last_match = "\n \n \t Celui qui prendra la dernière allumette :  ",
    .text_setup_starts_pile = "\n \n \t Celui qui entamera le tas des ",
    .text_setup_last_matches = " dernières allumettes :  ",
    .text_setup_reaches = "\n \n \t Celui qui atteindra la ",
    .text_setup_th_match = " ème allumette :   ",
    .text_ask_last_match_rule = "\n \n \t \t \t Gagnera [1], perdra [2] ? ",
    .text_ask_who_first = "\n \n \t Qui joue en premier : le joueur [1], la machine [2] ? ",
    .text_player_can_remove = " \n \n \t Un joueur peut enlever ",
    .text_player_at_most = " allumettes au maximum.",
    .text_player_last_match = "\n \n \t Celui qui prendra la dernière allumette ",
    .text_player_can_remove_2 = " \n \n \t Un joueur peut enlever ",
    .text_player_at_most_2 = " allumettes au maximum.",
    .text_player_starts_pile = "\n \n \t Celui qui entamera le tas des ",
    .text_player_last_matches = " dernières allumettes  ",
    .text_player_can_add = " \n \n \t Un joueur peut ajouter ",
    .text_player_at_most_3 = " allumettes au maximum.",
    .text_player_reaches = "\n \n \t Celui qui atteindra la ",
    .text_player_th_match = " ème allumette  ",
    .text_player_will_win = "gagnera.",
    .text_player_will_lose = "perdra.",
    .text_your_turn = "\n \n \n C’est à vous de jouer : \n ",
    .text_ask_remove_count =
        " \n \n \t Combien d’allumettes voulez-vous enlever [0 pour arrêter la partie] ? : ",
    .text_ask_add_count =
        " \n \n \t Combien d’allumettes voulez-vous ajouter [0 pour arrêter la partie] ? : ",
    .text_machine_can_remove = " \n \n \t Un joueur peut enlever ",
    .text_machine_at_most = " allumettes au maximum.",
    .text_machine_last_match = "\n \n \t Celui qui prendra la dernière allumette ",
    .text_machine_can_remove_2 = " \n \n \t Un joueur peut enlever ",
    .text_machine_at_most_2 = " allumettes au maximum.",
    .text_machine_starts_pile = "\n \n \t Celui qui entamera le tas des ",
    .text_machine_last_matches = " dernières allumettes  ",
    .text_machine_can_add = " \n \n \t Un joueur peut ajouter ",
    .text_machine_at_most_3 = " allumettes au maximum.",
    .text_machine_reaches = "\n \n \t Celui qui atteindra la ",
    .text_machine_th_match = " ème allumette  ",
    .text_machine_will_win = "gagnera.",
    .text_machine_will_lose = "perdra.",
    .text_machine_will_play = "\n \n \n La machine va jouer. \n \n ",
    .text_ask_replay_game = " \n \n \t Voulez-vous rejouer cette partie : Oui [1] / Non [0] ? ",
    .text_ask_play_again = " \n \n \t Voulez-vous rejouer à ce jeu : Oui [1] / Non [0] ? ",
    .text_ask_display_mode = "\n \n \n \t Voulez-vous afficher : la partie en cours seulement [0], "
                             "la partie entière [1], l’aide pour jouer [2] ? : ",
    .text_plus_one_and = " + 1    et     ",
    .text_press_enter = " \n \n Appuyez sur [ENTRÉE] pour continuer...",
};

// English wording. The help line for the classic pile under the final-move rule reads "4 = 3 + 1
// and 16 = ( 1 - 1 )   + 4 X 4 + 0", with text_plus_one_and between the group size and the count.
// text_intro_classic and text_intro_take spell out 16 and 3 in words of their own, so they do not
// follow CLASSIC_START_COUNT or CLASSIC_MAX_PER_MOVE if those change; the same holds in every
// table. The player and machine header fields carry the same wording, so both turn headers read
// alike.
constexpr SingleTexts ENGLISH = {
    .text_game_over = "\n \n \t The game is over. \n ",
    .text_player_lost = "\n \n \t The player has lost.",
    .text_player_won = "\n \n \t The player has won.",
    .text_machine_won = "\n \n \t The machine has won.",
    .text_machine_lost = "\n \n \t The machine has lost.",
    .text_game_interrupted = "\n \n \t THE GAME HAS BEEN INTERRUPTED! ",
    .text_ask_start_count = " \n \t \t How many matches at the start of the game? : ",
    .text_ask_end_count = " \n \t \t How many matches at the end of the game? : ",
    .text_ask_max_add =
        " \n \t \t What is the maximum number of matches that can be added per turn? : ",
    .text_ask_max_remove =
        " \n \t \t What is the maximum number of matches that can be removed per turn? : ",
    .text_count_label = " matches : \n \n",
    .text_count_label_plural = " matches : \n \n",
    .text_count_label_singular = " match : \n \n",
    .text_in_progress_label = "In progress : ",
    .text_at_end_label = "At the end : ",
    .text_machine_will = " The machine will ",
    .text_player_will = " The player will ",
    .text_remove_verb = "remove ",
    .text_add_verb = "add ",
    .text_matches_moved = " matches \n \n",
    .text_match_moved = " match \n \n",
    .text_resize_hint = " \n TO CHANGE TEXT AND WINDOW SIZE: [CTRL KEY] + [MOUSE WHEEL]. ",
    .text_title = " \n \n \t NIM GAME - Basic. \n",
    .text_credit_line = " \n \n \t Written by the Nim console games team.",
    .text_intro_games = " \n \n \t Many Nim games are played with one or more piles of objects "
                        "(matches for example).",
    .text_intro_rules =
        " \n \t Each player modifies one or more piles according to the chosen rules.",
    .text_intro_classic =
        " \n \n \t the classic configuration is the one with an initial pile of 16 matches. ",
    .text_intro_players = " \n \n \t There are 2 players: You and the Machine.",
    .text_intro_take = " \n \t Each player takes, when it is their turn, a number of matches less "
                       "than or equal to 3. ",
    .text_intro_decide = " \n \t Before the start of the game, it is decided whether the one who "
                         "takes the last match loses or wins. ",
    .text_custom_help =
        " \n \n \t Custom configurations allow you to vary the number of matches at the start and "
        "end, \n \t as well as the maximum number of matches that can be removed per turn. By "
        "choosing a starting number \n \t lower than the ending number, the game will be played "
        "by adding matches instead of removing them. ",
    .text_ask_classic_or_custom = "\n \n \n \t Classic game [1], Custom configuration [2]? ",
    .text_setup_last_match = "\n \n \t The one who takes the last match: ",
    .text_setup_starts_pile = "\n \n \t The one who starts the pile of ",
    .text_setup_last_matches = " last matches: ",
    .text_setup_reaches = "\n \n \t The one who reaches the ",
    .text_setup_th_match = "th match: ",
    .text_ask_last_match_rule = "\n \n \t \t \t Will win [1], Will lose [2]? ",
    .text_ask_who_first = "\n \n \t Who plays first: Player [1], Machine [2]? ",
    .text_player_can_remove = " \n \n \t A player can remove ",
    .text_player_at_most = " matches at most.",
    .text_player_last_match = "\n \n \t The one who takes the last match ",
    .text_player_can_remove_2 = " \n \n \t A player can remove ",
    .text_player_at_most_2 = " matches at most.",
    .text_player_starts_pile = "\n \n \t The one who starts the pile of ",
    .text_player_last_matches = " last matches ",
    .text_player_can_add = " \n \n \t A player can add ",
    .text_player_at_most_3 = " matches at most.",
    .text_player_reaches = "\n \n \t The one who reaches the ",
    .text_player_th_match = "th match ",
    .text_player_will_win = "will win.",
    .text_player_will_lose = "will lose.",
    .text_your_turn = "\n \n \n It is your turn to play: \n ",
    .text_ask_remove_count =
        " \n \n \t How many matches do you want to remove [0 to stop the game]? : ",
    .text_ask_add_count = " \n \n \t How many matches do you want to add [0 to stop the game]? : ",
    .text_machine_can_remove = " \n \n \t A player can remove ",
    .text_machine_at_most = " matches at most.",
    .text_machine_last_match = "\n \n \t The one who takes the last match ",
    .text_machine_can_remove_2 = " \n \n \t A player can remove ",
    .text_machine_at_most_2 = " matches at most.",
    .text_machine_starts_pile = "\n \n \t The one who starts the pile of ",
    .text_machine_last_matches = " last matches ",
    .text_machine_can_add = " \n \n \t A player can add ",
    .text_machine_at_most_3 = " matches at most.",
    .text_machine_reaches = "\n \n \t The one who reaches the ",
    .text_machine_th_match = "th match ",
    .text_machine_will_win = "will win.",
    .text_machine_will_lose = "will lose.",
    .text_machine_will_play = "\n \n \n The machine will play. \n \n ",
    .text_ask_replay_game = " \n \n \t Do you want to replay this game: Yes [1] / No [0]? ",
    .text_ask_play_again = " \n \n \t Do you want to play this game again: Yes [1] / No [0]? ",
    .text_ask_display_mode = "\n \n \n \t Do you want to display: Current game only [0], Entire "
                             "game [1], Help for playing [2]? : ",
    .text_plus_one_and = " + 1 and ",
    .text_press_enter = " \n \n Press [ENTER] to continue...",
};

// Spanish wording. The ordinal mark sits in text_setup_th_match and text_player_th_match, so an
// end count of 20 prints "Quien alcance la " 20 "ª cerilla : ". The menu questions list their
// numbers in the same order as the other tables: display mode 0 to 2, classic 1 and custom 2, win
// 1 and lose 2, and yes 1, no 0 for both replay questions. Those numbers are what the set-up and
// the turns read back, so a table must not reorder them.
constexpr SingleTexts SPANISH = {
    .text_game_over = "\n \n \t La partida ha terminado. \n ",
    .text_player_lost = "\n \n \t El jugador ha perdido.",
    .text_player_won = "\n \n \t El jugador ha ganado.",
    .text_machine_won = "\n \n \t La máquina ha ganado.",
    .text_machine_lost = "\n \n \t La máquina ha perdido.",
    .text_game_interrupted = "\n \n \t ¡LA PARTIDA HA SIDO INTERRUMPIDA! ",
    .text_ask_start_count = " \n \t \t ¿Cuántas cerillas quieres al inicio de la partida? : ",
    .text_ask_end_count = " \n \t \t ¿Cuántas cerillas quieres al final de la partida? : ",
    .text_ask_max_add =
        " \n \t \t ¿Cuál es el número máximo de cerillas que se pueden añadir por turno? : ",
    .text_ask_max_remove =
        " \n \t \t ¿Cuál es el número máximo de cerillas que se pueden quitar por turno? : ",
    .text_count_label = " cerillas : \n \n",
    .text_count_label_plural = " cerillas : \n \n",
    .text_count_label_singular = " cerilla : \n \n",
    .text_in_progress_label = "En curso : ",
    .text_at_end_label = "Al final : ",
    .text_machine_will = " La máquina va a ",
    .text_player_will = " El jugador va a ",
    .text_remove_verb = "quitar ",
    .text_add_verb = "añadir ",
    .text_matches_moved = " cerillas \n \n",
    .text_match_moved = " cerilla \n \n",
    .text_resize_hint = " \n PARA CAMBIAR EL TAMAÑO DEL TEXTO Y DE LA VENTANA: [TECLA CTRL] + "
                        "[RUEDA DEL RATÓN]. ",
    .text_title = " \n \n \t JUEGO DE NIM - Básico. \n",
    .text_credit_line = " \n \n \t Desarrollado por el equipo de los juegos de Nim para consola.",
    .text_intro_games = " \n \n \t Muchos juegos de Nim se juegan con uno o varios montones de "
                        "objetos (cerillas, por ejemplo).",
    .text_intro_rules = " \n \t Cada jugador modifica uno o varios montones según las reglas "
                        "elegidas.",
    .text_intro_classic =
        " \n \n \t La configuración clásica es la de un montón inicial de 16 cerillas. ",
    .text_intro_players = " \n \n \t Hay 2 jugadores: tú y la Máquina.",
    .text_intro_take = " \n \t Cada jugador toma, en su turno, un número de cerillas menor o "
                       "igual a 3. ",
    .text_intro_decide = " \n \t Antes del inicio de la partida, se decide si quien tome la última "
                         "cerilla pierde o gana. ",
    .text_custom_help =
        " \n \n \t Las configuraciones personalizadas te permiten variar el número de cerillas al "
        "inicio y al final, \n \t así como el número máximo de cerillas que se pueden quitar por "
        "turno. Si eliges un número inicial \n \t menor que el número final, la partida se jugará "
        "añadiendo cerillas en lugar de quitarlas. ",
    .text_ask_classic_or_custom =
        "\n \n \n \t ¿Partida clásica [1] o configuración personalizada [2]? ",
    .text_setup_last_match = "\n \n \t Quien tome la última cerilla : ",
    .text_setup_starts_pile = "\n \n \t Quien comience el montón de las ",
    .text_setup_last_matches = " últimas cerillas : ",
    .text_setup_reaches = "\n \n \t Quien alcance la ",
    .text_setup_th_match = "ª cerilla : ",
    .text_ask_last_match_rule = "\n \n \t \t \t ¿Ganará [1] o perderá [2]? ",
    .text_ask_who_first = "\n \n \t ¿Quién juega primero: Jugador [1] o Máquina [2]? ",
    .text_player_can_remove = " \n \n \t Un jugador puede quitar ",
    .text_player_at_most = " cerillas como máximo.",
    .text_player_last_match = "\n \n \t Quien tome la última cerilla ",
    .text_player_can_remove_2 = " \n \n \t Un jugador puede quitar ",
    .text_player_at_most_2 = " cerillas como máximo.",
    .text_player_starts_pile = "\n \n \t Quien comience el montón de las ",
    .text_player_last_matches = " últimas cerillas ",
    .text_player_can_add = " \n \n \t Un jugador puede añadir ",
    .text_player_at_most_3 = " cerillas como máximo.",
    .text_player_reaches = "\n \n \t Quien alcance la ",
    .text_player_th_match = "ª cerilla ",
    .text_player_will_win = "ganará.",
    .text_player_will_lose = "perderá.",
    .text_your_turn = "\n \n \n Te toca jugar: \n ",
    .text_ask_remove_count =
        " \n \n \t ¿Cuántas cerillas quieres quitar [0 para detener la partida]? : ",
    .text_ask_add_count =
        " \n \n \t ¿Cuántas cerillas quieres añadir [0 para detener la partida]? : ",
    .text_machine_can_remove = " \n \n \t Un jugador puede quitar ",
    .text_machine_at_most = " cerillas como máximo.",
    .text_machine_last_match = "\n \n \t Quien tome la última cerilla ",
    .text_machine_can_remove_2 = " \n \n \t Un jugador puede quitar ",
    .text_machine_at_most_2 = " cerillas como máximo.",
    .text_machine_starts_pile = "\n \n \t Quien comience el montón de las ",
    .text_machine_last_matches = " últimas cerillas ",
    .text_machine_can_add = " \n \n \t Un jugador puede añadir ",
    .text_machine_at_most_3 = " cerillas como máximo.",
    .text_machine_reaches = "\n \n \t Quien alcance la ",
    .text_machine_th_match = "ª cerilla ",
    .text_machine_will_win = "ganará.",
    .text_machine_will_lose = "perderá.",
    .text_machine_will_play = "\n \n \n La máquina va a jugar. \n \n ",
    .text_ask_replay_game = " \n \n \t ¿Quieres volver a jugar esta partida: Sí [1] / No [0]? ",
    .text_ask_play_again = " \n \n \t ¿Quieres volver a jugar a este juego: Sí [1] / No [0]? ",
    .text_ask_display_mode = "\n \n \n \t ¿Qué quieres mostrar: solo la partida actual [0], la "
                             "partida completa [1], ayuda para jugar [2]? : ",
    .text_plus_one_and = " + 1 y ",
    .text_press_enter = " \n \n Pulsa [INTRO] para continuar...",
};

// German wording. The count goes between text_player_can_remove and text_player_at_most, so the
// verb can stand after it: "Ein Spieler darf maximal " 3 " Streichhölzer entfernen.".
// text_remove_verb and text_add_verb hold the inflected verb itself, since text_machine_will and
// text_player_will end with the subject and bring no auxiliary. The same split lets
// text_setup_starts_pile and text_setup_last_matches wrap the end count with the verb at the end
// of the clause.
constexpr SingleTexts GERMAN = {
    .text_game_over = "\n \n \t Das Spiel ist vorbei. \n ",
    .text_player_lost = "\n \n \t Der Spieler hat verloren.",
    .text_player_won = "\n \n \t Der Spieler hat gewonnen.",
    .text_machine_won = "\n \n \t Die Maschine hat gewonnen.",
    .text_machine_lost = "\n \n \t Die Maschine hat verloren.",
    .text_game_interrupted = "\n \n \t DAS SPIEL WURDE UNTERBROCHEN! ",
    .text_ask_start_count = " \n \t \t Wie viele Streichhölzer zu Beginn des Spiels? : ",
    .text_ask_end_count = " \n \t \t Wie viele Streichhölzer am Ende des Spiels? : ",
    .text_ask_max_add =
        " \n \t \t Wie viele Streichhölzer dürfen pro Zug höchstens hinzugefügt werden? : ",
    .text_ask_max_remove =
        " \n \t \t Wie viele Streichhölzer dürfen pro Zug höchstens entfernt werden? : ",
    .text_count_label = "  Streichhölzer : \n \n",
    .text_count_label_plural = "  Streichhölzer : \n \n",
    .text_count_label_singular = "  Streichholz  :  \n \n",
    .text_in_progress_label = "Aktuell : ",
    .text_at_end_label = "Am Ende : ",
    .text_machine_will = " Die Maschine ",
    .text_player_will = " Der Spieler ",
    .text_remove_verb = "entfernt ",
    .text_add_verb = "ergänzt ",
    .text_matches_moved = "  Streichhölzer  \n \n",
    .text_match_moved = "  Streichholz  \n \n",
    .text_resize_hint = " \n TEXT- UND FENSTERGRÖSSE ÄNDERN: [STRG-TASTE] + [MAUSRAD]. ",
    .text_title = " \n \n \t NIM-SPIEL - Grundversion. \n",
    .text_credit_line = " \n \n \t Geschrieben vom Team der Nim-Konsolenspiele.",
    .text_intro_games = " \n \n \t Viele Nim-Spiele werden mit einem oder mehreren Haufen von "
                        "Gegenständen gespielt (zum Beispiel mit Streichhölzern).",
    .text_intro_rules = " \n \t Jeder Spieler verändert einen oder mehrere Haufen nach den "
                        "gewählten Regeln.",
    .text_intro_classic = " \n \n \t Die klassische Aufstellung besteht aus einem Anfangshaufen "
                          "von 16 Streichhölzern. ",
    .text_intro_players = " \n \n \t Es gibt 2 Spieler: Sie und die Maschine.",
    .text_intro_take =
        " \n \t Jeder Spieler nimmt, wenn er am Zug ist, höchstens 3 Streichhölzer. ",
    .text_intro_decide = " \n \t Vor Beginn des Spiels wird festgelegt, ob derjenige, der das "
                         "letzte Streichholz nimmt, verliert oder gewinnt. ",
    .text_custom_help =
        " \n \n \t Mit eigenen Aufstellungen können Sie die Anzahl der Streichhölzer zu Beginn "
        "und am Ende \n \t sowie die größte Anzahl von Streichhölzern, die pro Zug entfernt "
        "werden darf, frei wählen. Ist die Anfangszahl \n \t kleiner als die Endzahl, werden "
        "Streichhölzer hinzugefügt statt entfernt. ",
    .text_ask_classic_or_custom = "\n \n \n \t Klassisches Spiel [1], eigene Aufstellung [2]? ",
    .text_setup_last_match = "\n \n \t Derjenige, der das letzte Streichholz nimmt :  ",
    .text_setup_starts_pile = "\n \n \t Derjenige, der den Haufen der ",
    .text_setup_last_matches = " letzten Streichhölzer beginnt :  ",
    .text_setup_reaches = "\n \n \t Derjenige, der das ",
    .text_setup_th_match = "te Streichholz erreicht :   ",
    .text_ask_last_match_rule = "\n \n \t \t \t gewinnt [1], verliert [2]? ",
    .text_ask_who_first = "\n \n \t Wer beginnt: der Spieler [1], die Maschine [2]? ",
    .text_player_can_remove = " \n \n \t Ein Spieler darf maximal ",
    .text_player_at_most = " Streichhölzer entfernen.",
    .text_player_last_match = "\n \n \t Derjenige, der das letzte Streichholz nimmt, ",
    .text_player_can_remove_2 = " \n \n \t Ein Spieler darf maximal ",
    .text_player_at_most_2 = " Streichhölzer entfernen.",
    .text_player_starts_pile = "\n \n \t Derjenige, der den Haufen der ",
    .text_player_last_matches = " letzten Streichhölzer beginnt  ",
    .text_player_can_add = " \n \n \t Ein Spieler darf maximal ",
    .text_player_at_most_3 = " Streichhölzer hinzufügen.",
    .text_player_reaches = "\n \n \t Derjenige, der das ",
    .text_player_th_match = "te Streichholz erreicht  ",
    .text_player_will_win = "gewinnt.",
    .text_player_will_lose = "verliert.",
    .text_your_turn = "\n \n \n Sie sind am Zug: \n ",
    .text_ask_remove_count =
        " \n \n \t Wie viele Streichhölzer möchten Sie entfernen [0 beendet das Spiel]? : ",
    .text_ask_add_count =
        " \n \n \t Wie viele Streichhölzer möchten Sie hinzufügen [0 beendet das Spiel]? : ",
    .text_machine_can_remove = " \n \n \t Ein Spieler darf maximal ",
    .text_machine_at_most = " Streichhölzer entfernen.",
    .text_machine_last_match = "\n \n \t Derjenige, der das letzte Streichholz nimmt, ",
    .text_machine_can_remove_2 = " \n \n \t Ein Spieler darf maximal ",
    .text_machine_at_most_2 = " Streichhölzer entfernen.",
    .text_machine_starts_pile = "\n \n \t Derjenige, der den Haufen der ",
    .text_machine_last_matches = " letzten Streichhölzer beginnt  ",
    .text_machine_can_add = " \n \n \t Ein Spieler darf maximal ",
    .text_machine_at_most_3 = " Streichhölzer hinzufügen.",
    .text_machine_reaches = "\n \n \t Derjenige, der das ",
    .text_machine_th_match = "te Streichholz erreicht  ",
    .text_machine_will_win = "gewinnt.",
    .text_machine_will_lose = "verliert.",
    .text_machine_will_play = "\n \n \n Die Maschine ist am Zug. \n \n ",
    .text_ask_replay_game =
        " \n \n \t Möchten Sie dieses Spiel erneut spielen: Ja [1] / Nein [0]? ",
    .text_ask_play_again = " \n \n \t Möchten Sie ein neues Spiel beginnen: Ja [1] / Nein [0]? ",
    .text_ask_display_mode = "\n \n \n \t Was möchten Sie anzeigen: nur das aktuelle Spiel [0], "
                             "das ganze Spiel [1], Spielhilfe [2]? : ",
    .text_plus_one_and = " + 1    und     ",
    .text_press_enter = " \n \n Drücken Sie [ENTER], um fortzufahren...",
};

// Portuguese wording. Like the other tables, it keeps a separate singular in
// text_count_label_singular and text_match_moved, so a count of 1 reads "fósforo" and larger
// counts "fósforos". The ordinal mark "º" is placed in the th_match fields, after the number, and
// text_plus_one_and uses single spaces, so the help line here is narrower than in the tables with
// wider gaps.
constexpr SingleTexts PORTUGUESE = {
    .text_game_over = "\n \n \t A partida terminou. \n ",
    .text_player_lost = "\n \n \t O jogador perdeu.",
    .text_player_won = "\n \n \t O jogador ganhou.",
    .text_machine_won = "\n \n \t A máquina ganhou.",
    .text_machine_lost = "\n \n \t A máquina perdeu.",
    .text_game_interrupted = "\n \n \t A PARTIDA FOI INTERROMPIDA! ",
    .text_ask_start_count = " \n \t \t Quantos fósforos no início da partida? : ",
    .text_ask_end_count = " \n \t \t Quantos fósforos no fim da partida? : ",
    .text_ask_max_add =
        " \n \t \t Qual é o número máximo de fósforos que podem ser adicionados por jogada? : ",
    .text_ask_max_remove =
        " \n \t \t Qual é o número máximo de fósforos que podem ser retirados por jogada? : ",
    .text_count_label = " fósforos : \n \n",
    .text_count_label_plural = " fósforos : \n \n",
    .text_count_label_singular = " fósforo : \n \n",
    .text_in_progress_label = "Em curso : ",
    .text_at_end_label = "No final : ",
    .text_machine_will = " A máquina vai ",
    .text_player_will = " O jogador vai ",
    .text_remove_verb = "retirar ",
    .text_add_verb = "adicionar ",
    .text_matches_moved = " fósforos \n \n",
    .text_match_moved = " fósforo \n \n",
    .text_resize_hint =
        " \n PARA MUDAR O TAMANHO DO TEXTO E DA JANELA: [TECLA CTRL] + [RODA DO RATO]. ",
    .text_title = " \n \n \t JOGO DE NIM - Básico. \n",
    .text_credit_line = " \n \n \t Escrito pela equipa dos jogos de Nim para consola.",
    .text_intro_games = " \n \n \t Muitos jogos de Nim jogam-se com um ou mais montes de objetos "
                        "(fósforos, por exemplo).",
    .text_intro_rules =
        " \n \t Cada jogador altera um ou mais montes segundo as regras escolhidas.",
    .text_intro_classic =
        " \n \n \t A configuração clássica é a de um monte inicial de 16 fósforos. ",
    .text_intro_players = " \n \n \t Há 2 jogadores: Você e a Máquina.",
    .text_intro_take = " \n \t Cada jogador retira, na sua vez, um número de fósforos menor ou "
                       "igual a 3. ",
    .text_intro_decide = " \n \t Antes do início da partida, decide-se se quem retirar o último "
                         "fósforo perde ou ganha. ",
    .text_custom_help =
        " \n \n \t As configurações personalizadas permitem variar o número de fósforos no início "
        "e no fim, \n \t assim como o número máximo de fósforos que podem ser retirados por "
        "jogada. Se escolher um número inicial \n \t menor do que o número final, a partida "
        "joga-se adicionando fósforos em vez de os retirar. ",
    .text_ask_classic_or_custom = "\n \n \n \t Jogo clássico [1], Configuração personalizada [2]? ",
    .text_setup_last_match = "\n \n \t Quem retirar o último fósforo: ",
    .text_setup_starts_pile = "\n \n \t Quem iniciar o monte dos ",
    .text_setup_last_matches = " últimos fósforos: ",
    .text_setup_reaches = "\n \n \t Quem alcançar o ",
    .text_setup_th_match = "º fósforo: ",
    .text_ask_last_match_rule = "\n \n \t \t \t Ganhará [1], Perderá [2]? ",
    .text_ask_who_first = "\n \n \t Quem joga primeiro: Jogador [1], Máquina [2]? ",
    .text_player_can_remove = " \n \n \t Um jogador pode retirar ",
    .text_player_at_most = " fósforos no máximo.",
    .text_player_last_match = "\n \n \t Quem retirar o último fósforo ",
    .text_player_can_remove_2 = " \n \n \t Um jogador pode retirar ",
    .text_player_at_most_2 = " fósforos no máximo.",
    .text_player_starts_pile = "\n \n \t Quem iniciar o monte dos ",
    .text_player_last_matches = " últimos fósforos ",
    .text_player_can_add = " \n \n \t Um jogador pode adicionar ",
    .text_player_at_most_3 = " fósforos no máximo.",
    .text_player_reaches = "\n \n \t Quem alcançar o ",
    .text_player_th_match = "º fósforo ",
    .text_player_will_win = "ganhará.",
    .text_player_will_lose = "perderá.",
    .text_your_turn = "\n \n \n É a sua vez de jogar: \n ",
    .text_ask_remove_count =
        " \n \n \t Quantos fósforos quer retirar [0 para interromper a partida]? : ",
    .text_ask_add_count =
        " \n \n \t Quantos fósforos quer adicionar [0 para interromper a partida]? : ",
    .text_machine_can_remove = " \n \n \t Um jogador pode retirar ",
    .text_machine_at_most = " fósforos no máximo.",
    .text_machine_last_match = "\n \n \t Quem retirar o último fósforo ",
    .text_machine_can_remove_2 = " \n \n \t Um jogador pode retirar ",
    .text_machine_at_most_2 = " fósforos no máximo.",
    .text_machine_starts_pile = "\n \n \t Quem iniciar o monte dos ",
    .text_machine_last_matches = " últimos fósforos ",
    .text_machine_can_add = " \n \n \t Um jogador pode adicionar ",
    .text_machine_at_most_3 = " fósforos no máximo.",
    .text_machine_reaches = "\n \n \t Quem alcançar o ",
    .text_machine_th_match = "º fósforo ",
    .text_machine_will_win = "ganhará.",
    .text_machine_will_lose = "perderá.",
    .text_machine_will_play = "\n \n \n A máquina vai jogar. \n \n ",
    .text_ask_replay_game = " \n \n \t Quer jogar novamente esta partida: Sim [1] / Não [0]? ",
    .text_ask_play_again = " \n \n \t Quer jogar novamente este jogo: Sim [1] / Não [0]? ",
    .text_ask_display_mode = "\n \n \n \t O que quer mostrar: Só a partida atual [0], O jogo "
                             "inteiro [1], Ajuda para jogar [2]? : ",
    .text_plus_one_and = " + 1 e ",
    .text_press_enter = " \n \n Prima [ENTER] para continuar...",
};

// Chinese wording. The singular and plural fields hold the same text, since the counting word does
// not change with the number. Colons and question marks are full-width and the questions end
// without the " : " the other tables put before the answer. The counting word comes after the
// number in the at_most and th_match fields, so "达到第 " 20 " 根火柴的人" reads in the language's order.
constexpr SingleTexts CHINESE = {
    .text_game_over = "\n \n \t 本局结束。 \n ",
    .text_player_lost = "\n \n \t 玩家输了。",
    .text_player_won = "\n \n \t 玩家赢了。",
    .text_machine_won = "\n \n \t 机器赢了。",
    .text_machine_lost = "\n \n \t 机器输了。",
    .text_game_interrupted = "\n \n \t 本局已中断！ ",
    .text_ask_start_count = " \n \t \t 一局开始时有多少根火柴？ ",
    .text_ask_end_count = " \n \t \t 一局结束时有多少根火柴？ ",
    .text_ask_max_add = " \n \t \t 每次最多可以增加多少根火柴？ ",
    .text_ask_max_remove = " \n \t \t 每次最多可以移除多少根火柴？ ",
    .text_count_label = "  根火柴：\n \n",
    .text_count_label_plural = "  根火柴：\n \n",
    .text_count_label_singular = "  根火柴：\n \n",
    .text_in_progress_label = "当前：",
    .text_at_end_label = "终点：",
    .text_machine_will = " 机器将",
    .text_player_will = " 玩家将",
    .text_remove_verb = "移除 ",
    .text_add_verb = "增加 ",
    .text_matches_moved = "  根火柴  \n \n",
    .text_match_moved = "  根火柴  \n \n",
    .text_resize_hint = " \n 调整文字和窗口大小：[CTRL 键] + [鼠标滚轮]。 ",
    .text_title = " \n \n \t 尼姆游戏 - 基础版 \n",
    .text_credit_line = " \n \n \t 由尼姆控制台游戏团队编写。",
    .text_intro_games = " \n \n \t 许多尼姆类游戏都是用一堆或多堆物品（例如火柴）来玩的。",
    .text_intro_rules = " \n \t 每位玩家按照选定的规则，改变一堆或多堆物品的数量。",
    .text_intro_classic = " \n \n \t 经典配置是开局时有一堆 16 根火柴。 ",
    .text_intro_players = " \n \n \t 共有 2 位玩家：您和机器。",
    .text_intro_take = " \n \t 每位玩家在轮到自己时，拿走不超过 3 根火柴。 ",
    .text_intro_decide = " \n \t 开局前，先约定拿走最后一根火柴的人是输还是赢。 ",
    .text_custom_help = " \n \n \t 自定义配置可以让您改变开始和结束时的火柴数量， \n \t "
                        "以及每次最多可以移除的火柴数量。如果开始时的数量 \n \t "
                        "小于结束时的数量，就改为增加火柴，而不是移除火柴。 ",
    .text_ask_classic_or_custom = "\n \n \n \t 经典配置 [1]，自定义配置 [2]？ ",
    .text_setup_last_match = "\n \n \t 拿走最后一根火柴的人：  ",
    .text_setup_starts_pile = "\n \n \t 触及最后 ",
    .text_setup_last_matches = " 根火柴堆的人：  ",
    .text_setup_reaches = "\n \n \t 达到第 ",
    .text_setup_th_match = " 根火柴的人：   ",
    .text_ask_last_match_rule = "\n \n \t \t \t 将获胜 [1]，将失败 [2]？ ",
    .text_ask_who_first = "\n \n \t 谁先开始：玩家 [1]，机器 [2]？ ",
    .text_player_can_remove = " \n \n \t 玩家每次最多可以移除 ",
    .text_player_at_most = " 根火柴。",
    .text_player_last_match = "\n \n \t 拿走最后一根火柴的人",
    .text_player_can_remove_2 = " \n \n \t 玩家每次最多可以移除 ",
    .text_player_at_most_2 = " 根火柴。",
    .text_player_starts_pile = "\n \n \t 触及最后 ",
    .text_player_last_matches = " 根火柴的人  ",
    .text_player_can_add = " \n \n \t 玩家每次最多可以增加 ",
    .text_player_at_most_3 = " 根火柴。",
    .text_player_reaches = "\n \n \t 达到第 ",
    .text_player_th_match = " 根火柴的人  ",
    .text_player_will_win = "将获胜。",
    .text_player_will_lose = "将失败。",
    .text_your_turn = "\n \n \n 轮到您了： \n ",
    .text_ask_remove_count = " \n \n \t 您要移除多少根火柴 [输入 0 中断本局]？ ",
    .text_ask_add_count = " \n \n \t 您要增加多少根火柴 [输入 0 中断本局]？ ",
    .text_machine_can_remove = " \n \n \t 玩家每次最多可以移除 ",
    .text_machine_at_most = " 根火柴。",
    .text_machine_last_match = "\n \n \t 拿走最后一根火柴的人",
    .text_machine_can_remove_2 = " \n \n \t 玩家每次最多可以移除 ",
    .text_machine_at_most_2 = " 根火柴。",
    .text_machine_starts_pile = "\n \n \t 触及最后 ",
    .text_machine_last_matches = " 根火柴的人  ",
    .text_machine_can_add = " \n \n \t 玩家每次最多可以增加 ",
    .text_machine_at_most_3 = " 根火柴。",
    .text_machine_reaches = "\n \n \t 达到第 ",
    .text_machine_th_match = " 根火柴的人  ",
    .text_machine_will_win = "将获胜。",
    .text_machine_will_lose = "将失败。",
    .text_machine_will_play = "\n \n \n 轮到机器了。 \n \n ",
    .text_ask_replay_game = " \n \n \t 是否重新玩这一局：是 [1] / 否 [0]？ ",
    .text_ask_play_again = " \n \n \t 是否重新开始游戏：是 [1] / 否 [0]？ ",
    .text_ask_display_mode =
        "\n \n \n \t 您想显示什么：仅当前局面 [0]，整局过程 [1]，游戏帮助 [2]？ ",
    .text_plus_one_and = " + 1    和     ",
    .text_press_enter = " \n \n 按 [ENTER] 键继续……",
};

// Italian wording. text_remove_verb and text_add_verb carry the future form directly, since
// text_machine_will and text_player_will end with the subject alone. The ordinal mark "°" goes in
// the th_match fields after the number, and text_resize_hint starts with extra tabs, indenting
// that line further than in the other tables.
constexpr SingleTexts ITALIAN = {
    .text_game_over = "\n \n \t La partita è finita. \n ",
    .text_player_lost = "\n \n \t Il giocatore ha perso.",
    .text_player_won = "\n \n \t Il giocatore ha vinto.",
    .text_machine_won = "\n \n \t La macchina ha vinto.",
    .text_machine_lost = "\n \n \t La macchina ha perso.",
    .text_game_interrupted = "\n \n \t LA PARTITA È STATA INTERROTTA! ",
    .text_ask_start_count = " \n \t \t Quanti fiammiferi all'inizio della partita? : ",
    .text_ask_end_count = " \n \t \t Quanti fiammiferi alla fine della partita? : ",
    .text_ask_max_add =
        " \n \t \t Qual è il numero massimo di fiammiferi che si possono aggiungere per turno? : ",
    .text_ask_max_remove =
        " \n \t \t Qual è il numero massimo di fiammiferi che si possono rimuovere per turno? : ",
    .text_count_label = " fiammiferi : \n \n",
    .text_count_label_plural = " fiammiferi : \n \n",
    .text_count_label_singular = " fiammifero : \n \n",
    .text_in_progress_label = "In corso : ",
    .text_at_end_label = "Alla fine : ",
    .text_machine_will = " La macchina ",
    .text_player_will = " Il giocatore ",
    .text_remove_verb = "rimuoverà ",
    .text_add_verb = "aggiungerà ",
    .text_matches_moved = " fiammiferi \n \n",
    .text_match_moved = " fiammifero \n \n",
    .text_resize_hint = " \n \t \t PER CAMBIARE LA DIMENSIONE DEL TESTO E DELLA FINESTRA: "
                        "[TASTO CTRL] + [ROTELLINA DEL MOUSE]. ",
    .text_title = " \n \n \t GIOCO DI NIM - Base. \n",
    .text_credit_line = " \n \n \t Realizzato dal gruppo dei giochi di Nim per console.",
    .text_intro_games = " \n \n \t Molti giochi di Nim si giocano con uno o più mucchi di oggetti "
                        "(per esempio fiammiferi).",
    .text_intro_rules = " \n \t Ogni giocatore modifica uno o più mucchi secondo le regole scelte.",
    .text_intro_classic = " \n \n \t La configurazione classica è quella con un mucchio iniziale "
                          "di 16 fiammiferi. ",
    .text_intro_players = " \n \n \t Ci sono 2 giocatori: tu e la Macchina.",
    .text_intro_take = " \n \t Ogni giocatore prende, al suo turno, un numero di fiammiferi minore "
                       "o uguale a 3. ",
    .text_intro_decide = " \n \t Prima dell'inizio della partita si decide se chi prende l'ultimo "
                         "fiammifero perde o vince. ",
    .text_custom_help =
        " \n \n \t Le configurazioni personalizzate ti permettono di variare il numero di "
        "fiammiferi all'inizio e alla fine, \n \t oltre al numero massimo di fiammiferi che si "
        "possono rimuovere per turno. Se scegli un numero iniziale \n \t minore di quello finale, "
        "la partita si giocherà aggiungendo fiammiferi invece di rimuoverli. ",
    .text_ask_classic_or_custom =
        "\n \n \n \t Partita classica [1], configurazione personalizzata [2]? ",
    .text_setup_last_match = "\n \n \t Chi prenderà l'ultimo fiammifero : ",
    .text_setup_starts_pile = "\n \n \t Chi inizierà il mucchio delle ",
    .text_setup_last_matches = " ultime fiammiferi : ",
    .text_setup_reaches = "\n \n \t Chi raggiungerà il ",
    .text_setup_th_match = "° fiammifero : ",
    .text_ask_last_match_rule = "\n \n \t \t \t Vincerà [1], perderà [2]? ",
    .text_ask_who_first = "\n \n \t Chi gioca per primo: il giocatore [1], la macchina [2]? ",
    .text_player_can_remove = " \n \n \t Un giocatore può rimuovere ",
    .text_player_at_most = " fiammiferi al massimo.",
    .text_player_last_match = "\n \n \t Chi prenderà l'ultimo fiammifero ",
    .text_player_can_remove_2 = " \n \n \t Un giocatore può rimuovere ",
    .text_player_at_most_2 = " fiammiferi al massimo.",
    .text_player_starts_pile = "\n \n \t Chi inizierà il mucchio delle ",
    .text_player_last_matches = " ultime fiammiferi ",
    .text_player_can_add = " \n \n \t Un giocatore può aggiungere ",
    .text_player_at_most_3 = " fiammiferi al massimo.",
    .text_player_reaches = "\n \n \t Chi raggiungerà il ",
    .text_player_th_match = "° fiammifero ",
    .text_player_will_win = "vincerà.",
    .text_player_will_lose = "perderà.",
    .text_your_turn = "\n \n \n Tocca a te giocare: \n ",
    .text_ask_remove_count =
        " \n \n \t Quanti fiammiferi vuoi rimuovere [0 per interrompere la partita]? : ",
    .text_ask_add_count =
        " \n \n \t Quanti fiammiferi vuoi aggiungere [0 per interrompere la partita]? : ",
    .text_machine_can_remove = " \n \n \t Un giocatore può rimuovere ",
    .text_machine_at_most = " fiammiferi al massimo.",
    .text_machine_last_match = "\n \n \t Chi prenderà l'ultimo fiammifero ",
    .text_machine_can_remove_2 = " \n \n \t Un giocatore può rimuovere ",
    .text_machine_at_most_2 = " fiammiferi al massimo.",
    .text_machine_starts_pile = "\n \n \t Chi inizierà il mucchio delle ",
    .text_machine_last_matches = " ultime fiammiferi ",
    .text_machine_can_add = " \n \n \t Un giocatore può aggiungere ",
    .text_machine_at_most_3 = " fiammiferi al massimo.",
    .text_machine_reaches = "\n \n \t Chi raggiungerà il ",
    .text_machine_th_match = "° fiammifero ",
    .text_machine_will_win = "vincerà.",
    .text_machine_will_lose = "perderà.",
    .text_machine_will_play = "\n \n \n Tocca alla macchina. \n \n ",
    .text_ask_replay_game = " \n \n \t Vuoi rigiocare questa partita: Sì [1] / No [0]? ",
    .text_ask_play_again = " \n \n \t Vuoi rigiocare a questo gioco: Sì [1] / No [0]? ",
    .text_ask_display_mode = "\n \n \n \t Cosa vuoi visualizzare: solo la partita in corso [0], "
                             "tutta la partita [1], aiuto per giocare [2]? : ",
    .text_plus_one_and = " + 1 e ",
    .text_press_enter = " \n \n Premi [INVIO] per continuare...",
};

} // namespace

// Returns a reference to one of the tables above; they live for the whole program, so callers may
// keep the reference.
const SingleTexts& texts_in_language(kit::Language language) {
    // Every kit::Language enumerator has its own case and there is no default, so a compiler can
    // warn when an enumerator is added without a table.
    switch (language) {
    case kit::Language::FRENCH:
        return FRENCH;
    case kit::Language::ENGLISH:
        return ENGLISH;
    case kit::Language::SPANISH:
        return SPANISH;
    case kit::Language::GERMAN:
        return GERMAN;
    case kit::Language::PORTUGUESE:
        return PORTUGUESE;
    case kit::Language::CHINESE:
        return CHINESE;
    case kit::Language::ITALIAN:
        return ITALIAN;
    }
    // The language question accepts only the seven values above.
    return ENGLISH;
}

// Pairs each field's name with its text in the given table. The array holds TEXT_COUNT entries:
// with more rows than that the initializer does not compile, and with fewer the last entries are
// left value-initialized, so a new field needs both a row here and a larger TEXT_COUNT.
std::array<NamedText, TEXT_COUNT> named_texts(const SingleTexts& t) {
    // The views point into t, so the result stays valid only as long as that table does; the
    // tables above last the whole program.
    return {{
        {"text_game_over", t.text_game_over},
        {"text_player_lost", t.text_player_lost},
        {"text_player_won", t.text_player_won},
        {"text_machine_won", t.text_machine_won},
        {"text_machine_lost", t.text_machine_lost},
        {"text_game_interrupted", t.text_game_interrupted},
        {"text_ask_start_count", t.text_ask_start_count},
        {"text_ask_end_count", t.text_ask_end_count},
        {"text_ask_max_add", t.text_ask_max_add},
        {"text_ask_max_remove", t.text_ask_max_remove},
        {"text_count_label", t.text_count_label},
        {"text_count_label_plural", t.text_count_label_plural},
        {"text_count_label_singular", t.text_count_label_singular},
        {"text_in_progress_label", t.text_in_progress_label},
        {"text_at_end_label", t.text_at_end_label},
        {"text_machine_will", t.text_machine_will},
        {"text_player_will", t.text_player_will},
        {"text_remove_verb", t.text_remove_verb},
        {"text_add_verb", t.text_add_verb},
        {"text_matches_moved", t.text_matches_moved},
        {"text_match_moved", t.text_match_moved},
        {"text_resize_hint", t.text_resize_hint},
        {"text_title", t.text_title},
        {"text_credit_line", t.text_credit_line},
        {"text_intro_games", t.text_intro_games},
        {"text_intro_rules", t.text_intro_rules},
        {"text_intro_classic", t.text_intro_classic},
        {"text_intro_players", t.text_intro_players},
        {"text_intro_take", t.text_intro_take},
        {"text_intro_decide", t.text_intro_decide},
        {"text_custom_help", t.text_custom_help},
        {"text_ask_classic_or_custom", t.text_ask_classic_or_custom},
        {"text_setup_last_match", t.text_setup_last_match},
        {"text_setup_starts_pile", t.text_setup_starts_pile},
        {"text_setup_last_matches", t.text_setup_last_matches},
        {"text_setup_reaches", t.text_setup_reaches},
        {"text_setup_th_match", t.text_setup_th_match},
        {"text_ask_last_match_rule", t.text_ask_last_match_rule},
        {"text_ask_who_first", t.text_ask_who_first},
        {"text_player_can_remove", t.text_player_can_remove},
        {"text_player_at_most", t.text_player_at_most},
        {"text_player_last_match", t.text_player_last_match},
        {"text_player_can_remove_2", t.text_player_can_remove_2},
        {"text_player_at_most_2", t.text_player_at_most_2},
        {"text_player_starts_pile", t.text_player_starts_pile},
        {"text_player_last_matches", t.text_player_last_matches},
        {"text_player_can_add", t.text_player_can_add},
        {"text_player_at_most_3", t.text_player_at_most_3},
        {"text_player_reaches", t.text_player_reaches},
        {"text_player_th_match", t.text_player_th_match},
        {"text_player_will_win", t.text_player_will_win},
        {"text_player_will_lose", t.text_player_will_lose},
        {"text_your_turn", t.text_your_turn},
        {"text_ask_remove_count", t.text_ask_remove_count},
        {"text_ask_add_count", t.text_ask_add_count},
        {"text_machine_can_remove", t.text_machine_can_remove},
        {"text_machine_at_most", t.text_machine_at_most},
        {"text_machine_last_match", t.text_machine_last_match},
        {"text_machine_can_remove_2", t.text_machine_can_remove_2},
        {"text_machine_at_most_2", t.text_machine_at_most_2},
        {"text_machine_starts_pile", t.text_machine_starts_pile},
        {"text_machine_last_matches", t.text_machine_last_matches},
        {"text_machine_can_add", t.text_machine_can_add},
        {"text_machine_at_most_3", t.text_machine_at_most_3},
        {"text_machine_reaches", t.text_machine_reaches},
        {"text_machine_th_match", t.text_machine_th_match},
        {"text_machine_will_win", t.text_machine_will_win},
        {"text_machine_will_lose", t.text_machine_will_lose},
        {"text_machine_will_play", t.text_machine_will_play},
        {"text_ask_replay_game", t.text_ask_replay_game},
        {"text_ask_play_again", t.text_ask_play_again},
        {"text_ask_display_mode", t.text_ask_display_mode},
        {"text_plus_one_and", t.text_plus_one_and},
        {"text_press_enter", t.text_press_enter},
    }};
}

} // namespace single

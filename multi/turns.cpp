#include "multi/turns.h"

#include "kit/repeated_output.h"
#include "kit/screen.h"
#include "multi/configuration.h"
#include "multi/display.h"
#include "multi/position.h"
#include "multi/setup_dialog.h"
#include "multi/strategy.h"
#include "multi/turn_texts.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace multi {

namespace {

// How a game ended; each way has its own pair of replay questions.
enum class GameEnd { FINISHED, STOPPED_AT_AMOUNT, STOPPED_AT_PILE };

struct ReplayQuestions {
    std::string_view replay;
    std::string_view play_again;
};

ReplayQuestions replay_questions(const MultiTexts& texts, GameEnd end) {
    switch (end) {
    case GameEnd::STOPPED_AT_AMOUNT:
        return {texts.text_ask_replay_game_on_amount_stop,
                texts.text_ask_play_again_on_amount_stop};
    case GameEnd::STOPPED_AT_PILE:
        return {texts.text_ask_replay_game_on_size_stop, texts.text_ask_play_again_on_size_stop};
    case GameEnd::FINISHED:
        break;
    }
    return {texts.text_ask_replay_game, texts.text_ask_play_again};
}

// The player's answers to the two questions of a move. 0 to either stops the
// game; after an amount of 0 the size is not asked.
struct PlayerAnswers {
    std::int32_t amount = 0;
    std::int32_t named_size = 0;
};

bool has_pile_of_size(const Position& position, std::int32_t size) {
    return std::find(position.piles().begin(), position.piles().end(), size) !=
           position.piles().end();
}

std::int32_t largest_pile(const Position& position) {
    return *std::max_element(position.piles().begin(), position.piles().end());
}

// The games of one run, on its reader and streams.
class TurnLoop {
  public:
    TurnLoop(kit::AnswerReader& reader, std::ostream& out, const MultiTexts& texts,
             kit::RandomEngine& random_engine)
        : reader_(reader), out_(out), writer_(out), texts_(texts), random_engine_(random_engine) {}

    void play_games() {
        GameEnd end = GameEnd::FINISHED;
        do {
            const Configuration configuration = run_setup_dialog(reader_, writer_, texts_);
            end = play_game(configuration);
            while (reader_.ask_yes_no(replay_questions(texts_, end).replay)) {
                start_replay(configuration);
                end = play_game(configuration);
            }
        } while (reader_.ask_yes_no(replay_questions(texts_, end).play_again));
    }

  private:
    void start_replay(const Configuration& configuration) {
        kit::start_replay_screen(out_, configuration.display_mode);
        display_position(writer_, configuration, Position(configuration.initial_piles));
    }

    // Turns from the initial piles until the last match is taken or the
    // player stops the game. The turn passes before the end test, so the
    // verdict is read from the side to move next.
    GameEnd play_game(const Configuration& configuration) {
        auto mover = static_cast<kit::Side>(
            reader_.ask_menu(kit::InputKind::ONE_OR_TWO, texts_.text_ask_who_first));
        Position position(configuration.initial_piles);
        for (;;) {
            if (mover == kit::Side::PLAYER) {
                const PlayerAnswers answers = ask_player_move(configuration, position);
                if (answers.amount == 0 || answers.named_size == 0) {
                    out_ << texts_.text_game_interrupted;
                    return answers.amount == 0 ? GameEnd::STOPPED_AT_AMOUNT
                                               : GameEnd::STOPPED_AT_PILE;
                }
                const Move move = {pile_of_size(position, answers.named_size), answers.amount};
                position = play_move(configuration, position, kit::Side::PLAYER, move);
            } else {
                position = play_machine_turn(configuration, position);
            }
            mover = kit::other_side(mover);
            if (position.all_piles_empty()) {
                out_ << texts_.text_game_over
                     << verdict(texts_, mover, configuration.last_match_rule);
                return GameEnd::FINISHED;
            }
        }
    }

    // The amount is asked again while it is above the largest pile, then the
    // pile by its size, again until some pile has that size and it is at least
    // the amount.
    PlayerAnswers ask_player_move(const Configuration& configuration, const Position& position) {
        print_turn_header(out_, side_texts(texts_, kit::Side::PLAYER),
                          configuration.last_match_rule);
        const std::int32_t largest = largest_pile(position);
        PlayerAnswers answers;
        do {
            answers.amount = reader_.ask_number(texts_.text_ask_remove_count, kit::Zero::ACCEPTED);
        } while (answers.amount > largest);
        if (answers.amount == 0) {
            return answers;
        }
        do {
            answers.named_size =
                reader_.ask_number(texts_.text_ask_pile_by_size, kit::Zero::ACCEPTED);
            if (answers.named_size == 0) {
                return answers;
            }
        } while (answers.named_size < answers.amount ||
                 !has_pile_of_size(position, answers.named_size));
        return answers;
    }

    // Among several piles of the size the player named, one is picked at random.
    std::int32_t pile_of_size(const Position& position, std::int32_t size) {
        std::vector<std::int32_t> candidates;
        for (std::int32_t pile = 0; pile < position.pile_count(); ++pile) {
            if (position.piles()[pile] == size) {
                candidates.push_back(pile);
            }
        }
        return pick_random_pile(candidates, random_engine_);
    }

    Position play_machine_turn(const Configuration& configuration, const Position& position) {
        print_turn_header(out_, side_texts(texts_, kit::Side::MACHINE),
                          configuration.last_match_rule);
        reader_.pause(texts_.text_press_enter);
        const MachineMove choice =
            choose_machine_move(position, configuration.last_match_rule, random_engine_);
        if (choice.forecast) {
            out_ << forecast_text(texts_, *choice.forecast);
        }
        return play_move(configuration, position, kit::Side::MACHINE, choice.move);
    }

    // Reports the move with the size of its pile before it, waits, and draws
    // the position it leaves.
    Position play_move(const Configuration& configuration, const Position& position,
                       kit::Side mover, Move move) {
        print_move_report(out_, side_texts(texts_, mover), move, position.piles()[move.pile]);
        reader_.pause(texts_.text_press_enter);
        kit::clear_after_move(out_, configuration.display_mode);
        const Position after = position.after_move(move);
        display_position(writer_, configuration, after);
        return after;
    }

    kit::AnswerReader& reader_;
    std::ostream& out_;
    kit::RepeatedWriter writer_;
    const MultiTexts& texts_;
    kit::RandomEngine& random_engine_;
};

} // namespace

void play_games(kit::AnswerReader& reader, std::ostream& out, const MultiTexts& texts,
                kit::RandomEngine& random_engine) {
    TurnLoop(reader, out, texts, random_engine).play_games();
}

} // namespace multi

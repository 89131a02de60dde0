/*
 * Runs the single-pile game's turn loop for one run of the program. play_games asks for a set-up
 * and plays a game on it. It replays that set-up while the replay question gets a yes, and asks
 * for a new set-up while the play-again question gets a yes. Each game alternates sides from the
 * chosen first mover: the player's amount comes from the reader and the machine's from the
 * strategy. Each move is then reported, applied, paused on and drawn. One TurnLoop holds the
 * reader, stream, writer, wording and random engine for the whole run.
 */
#include "single/turns.h"

#include "kit/repeated_output.h"
#include "kit/screen.h"
#include "kit/vocabulary.h"
#include "single/configuration.h"
#include "single/display.h"
#include "single/position.h"
#include "single/setup_dialog.h"
#include "single/strategy.h"
#include "single/turn_texts.h"

#include <optional>

namespace single {

namespace {

// The games of one run, on its reader and streams.
class TurnLoop {
  public:
    // writer_ wraps the same stream as out_, so output sent through either one stays in a single
    // order.
    TurnLoop(kit::AnswerReader& reader, std::ostream& out, const SingleTexts& texts,
             kit::RandomEngine& random_engine)
        : reader_(reader), out_(out), writer_(out), texts_(texts), random_engine_(random_engine) {}

    void play_games() {
        do {
            // The configuration stays fixed through the inner loop, so every replay restarts from
            // the same starting position.
            const Configuration configuration = run_setup_dialog(reader_, writer_, texts_);
            play_game(configuration);
            while (reader_.ask_yes_no(texts_.text_ask_replay_game)) {
                start_replay(configuration);
                play_game(configuration);
            }
        } while (reader_.ask_yes_no(texts_.text_ask_play_again));
    }

  private:
    // play_game draws nothing before its first turn, so a replay draws its fresh starting position
    // here.
    void start_replay(const Configuration& configuration) {
        kit::start_replay_screen(out_, configuration.display_mode);
        display_position(writer_, texts_, configuration, starting_position(configuration));
    }

    // Turns from the starting position until a move ends the game or the
    // player stops it.
    void play_game(const Configuration& configuration) {
        // The menu answer of 1 or 2 becomes the side directly, so kit::Side's values must match
        // the menu numbers.
        auto mover = static_cast<kit::Side>(
            reader_.ask_menu(kit::InputKind::ONE_OR_TWO, texts_.text_ask_who_first));
        Position position = starting_position(configuration);
        for (;;) {
            // Only the player's branch can yield no value; machine_move always returns a number.
            const std::optional<std::int32_t> amount = mover == kit::Side::PLAYER
                                                           ? ask_player_move(configuration)
                                                           : machine_move(configuration, position);
            if (!amount) {
                out_ << texts_.text_game_interrupted;
                return;
            }
            position = play_move(configuration, position, mover, *amount);
            // The end is checked after each move and before the sides swap, so the verdict is
            // about the side that just moved.
            if (is_over(configuration, position)) {
                out_ << texts_.text_game_over
                     << verdict(texts_, mover, configuration.last_match_rule);
                return;
            }
            mover = kit::other_side(mover);
        }
    }

    // The amount asked again while it is above the largest move; nothing when
    // the player stops the game with 0. The amount is not compared with the
    // count: a player may take more than remain.
    std::optional<std::int32_t> ask_player_move(const Configuration& configuration) {
        print_turn_header(out_, configuration, turn_header_texts(texts_, kit::Side::PLAYER));
        out_ << texts_.text_your_turn;
        const std::string_view question = configuration.is_removing_game()
                                              ? texts_.text_ask_remove_count
                                              : texts_.text_ask_add_count;
        std::int32_t amount = 0;
        do {
            amount = reader_.ask_number(question, kit::Zero::ACCEPTED);
        } while (amount > configuration.max_per_move);
        // Zero is a stop signal rather than a move, so play_game prints the interruption and
        // returns without a verdict.
        if (amount == 0) {
            return std::nullopt;
        }
        return amount;
    }

    // Takes the position as it stands before this move and returns whatever the strategy picks
    // with the shared engine.
    std::int32_t machine_move(const Configuration& configuration, Position position) {
        print_turn_header(out_, configuration, turn_header_texts(texts_, kit::Side::MACHINE));
        out_ << texts_.text_machine_will_play;
        // The pause lets the player read the header before the machine's move is reported.
        reader_.pause(texts_.text_press_enter);
        return choose_machine_move(configuration, position, random_engine_);
    }

    // Reports the move, waits, and draws the pile it leaves.
    Position play_move(const Configuration& configuration, Position position, kit::Side mover,
                       std::int32_t amount) {
        print_move_report(out_, texts_, configuration, mover, amount);
        // The new position is computed before the pause but drawn only after it, once the screen
        // has been cleared for the display mode.
        const Position after = after_move(configuration, position, amount);
        reader_.pause(texts_.text_press_enter);
        kit::clear_after_move(out_, configuration.display_mode);
        display_position(writer_, texts_, configuration, after);
        return after;
    }

    kit::AnswerReader& reader_;
    std::ostream& out_;
    kit::RepeatedWriter writer_;
    const SingleTexts& texts_;
    kit::RandomEngine& random_engine_;
};

} // namespace

void play_games(kit::AnswerReader& reader, std::ostream& out, const SingleTexts& texts,
                kit::RandomEngine& random_engine) {
    TurnLoop(reader, out, texts, random_engine).play_games();
}

} // namespace single

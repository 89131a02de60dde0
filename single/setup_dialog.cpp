/*
 * Runs the single-pile set-up as a sequence of questions on one reader and returns the finished
 * Configuration. The introduction comes first, then the display mode and the choice between the
 * classic pile and a custom one, whose counts and largest move are asked with retries until they
 * are usable. The starting pile is drawn once without help, because no rule is chosen yet; after
 * the rule question it is drawn again with its arithmetic when the help mode was chosen. Text and
 * bars share the writer's stream, so their order on screen is the order of the calls.
 */
#include "single/setup_dialog.h"

#include "single/display.h"
#include "single/position.h"

#include <cstdlib>
#include <limits>
#include <ostream>

namespace single {

namespace {

// Kept as 64 bits so the sums checked below cannot overflow while being compared.
constexpr std::int64_t LARGEST_COUNT = std::numeric_limits<std::int32_t>::max();

// The turns compute max_per_move + 1 and, in the adding game only, counts up
// to end_count - 1 + max_per_move (a move from just below the end): both must
// stay within 32 bits.
bool move_limit_fits(bool adding_game, std::int32_t end_count, std::int32_t max_per_move) {
    // An answer of 2147483647 fails here, so 2147483646 is the largest move a removing game
    // accepts.
    if (static_cast<std::int64_t>(max_per_move) + 1 > LARGEST_COUNT) {
        return false;
    }
    // Adding to an end of 1000: a largest move of 2147482648 reaches exactly 2147483647 and
    // passes; one more fails.
    return !adding_game || static_cast<std::int64_t>(end_count) - 1 + max_per_move <= LARGEST_COUNT;
}

// The rule stays NOT_CHOSEN, so the first drawing of the pile is the plain one; the display mode
// is the only answer the classic pile keeps.
Configuration classic_configuration(kit::DisplayMode display_mode) {
    return {.display_mode = display_mode,
            .start_count = CLASSIC_START_COUNT,
            .end_count = CLASSIC_END_COUNT,
            .max_per_move = CLASSIC_MAX_PER_MOVE};
}

// The texts go out in this fixed order, with only the spacing before the classic pile's text added
// here.
void print_introduction(std::ostream& out, const SingleTexts& texts) {
    out << texts.text_resize_hint << texts.text_title << texts.text_credit_line
        << texts.text_intro_games << texts.text_intro_rules;
    out << " \n \n \t " << texts.text_intro_classic;
    out << texts.text_intro_players << texts.text_intro_take << texts.text_intro_decide;
}

// The first half of the rule question: the ending move of the configuration.
void print_rule_lead_in(std::ostream& out, const SingleTexts& texts,
                        const Configuration& configuration) {
    // The answers to both counts are at least 0, the end count is never 0, and custom counts are
    // at least 3 apart, so exactly one of the three texts below prints: end 1 is always a removing
    // game, and an adding game has an end of at least 3.
    const std::int32_t end_count = configuration.end_count;
    if (end_count == 1) {
        out << texts.text_setup_last_match;
    }
    if (configuration.is_removing_game() && end_count > 1) {
        out << texts.text_setup_starts_pile << end_count << texts.text_setup_last_matches;
    }
    if (configuration.is_adding_game()) {
        out << texts.text_setup_reaches << end_count << texts.text_setup_th_match;
    }
}

// A largest move that would push the turns' arithmetic past 32 bits is
// refused like a bad line: the question comes again, with no message.
std::int32_t ask_max_per_move(kit::AnswerReader& reader, const SingleTexts& texts,
                              const Configuration& configuration) {
    // Chosen once because the configuration does not change while the question repeats.
    const bool adding_game = configuration.is_adding_game();
    const std::string_view question =
        adding_game ? texts.text_ask_max_add : texts.text_ask_max_remove;
    for (;;) {
        // Zero is refused by the reader itself, so each answer checked here is at least 1.
        const std::int32_t answer = reader.ask_number(question, kit::Zero::REFUSED);
        // The loop ends only by returning a fitting answer.
        if (move_limit_fits(adding_game, configuration.end_count, answer)) {
            return answer;
        }
    }
}

} // namespace

// The questions come in this order because the rule question needs the counts, and the largest
// move needs the direction and the end count.
Configuration run_setup_dialog(kit::AnswerReader& reader, kit::RepeatedWriter& writer,
                               const SingleTexts& texts) {
    std::ostream& out = writer.out();
    print_introduction(out, texts);
    // The menu answer 0, 1 or 2 is cast as it stands, so kit::DisplayMode's enumerators must keep
    // the order the question lists.
    const auto display_mode = static_cast<kit::DisplayMode>(
        reader.ask_menu(kit::InputKind::ZERO_TO_TWO, texts.text_ask_display_mode));
    // The custom-pile help is shown before the classic-or-custom question it explains.
    out << texts.text_custom_help;
    // Any answer other than CLASSIC leads to the custom questions.
    const auto start_config = static_cast<kit::StartConfig>(
        reader.ask_menu(kit::InputKind::ONE_OR_TWO, texts.text_ask_classic_or_custom));
    // Both branches leave last_match_rule at NOT_CHOSEN.
    Configuration configuration = start_config == kit::StartConfig::CLASSIC
                                      ? classic_configuration(display_mode)
                                      : ask_custom_setup(reader, texts, display_mode);

    // With the rule not yet chosen, shows_help is false, so even the help mode gets the plain pile
    // here.
    display_position(writer, texts, configuration, starting_position(configuration));
    // The lead-in is the first half of the rule question asked next.
    print_rule_lead_in(out, texts, configuration);
    // The answer 1 or 2 is cast as it stands, so the rule enumerators must match the question's
    // order.
    configuration.last_match_rule = static_cast<kit::LastMatchRule>(
        reader.ask_menu(kit::InputKind::ONE_OR_TWO, texts.text_ask_last_match_rule));
    // Now that the rule is set, shows_help holds in this mode; for the classic pile under the
    // final-move rule the arithmetic reads 16 = ( 1 - 1 ) + 4 X 4 + 0.
    if (display_mode == kit::DisplayMode::WITH_HELP) {
        display_position(writer, texts, configuration, starting_position(configuration));
    }
    // The caller keeps this configuration for every replay of the set-up.
    return configuration;
}

Configuration ask_custom_setup(kit::AnswerReader& reader, const SingleTexts& texts,
                               kit::DisplayMode display_mode) {
    // Every other field starts at its default: counts 0 and the rule not chosen.
    Configuration configuration{.display_mode = display_mode};
    // Zero is accepted for the start, so an adding game can begin from an empty pile.
    configuration.start_count = reader.ask_number(texts.text_ask_start_count, kit::Zero::ACCEPTED);
    // Equal counts force the end question to be asked at least once.
    configuration.end_count = configuration.start_count;
    // Both answers lie in 0..2147483647, so the difference cannot overflow.
    while (std::abs(configuration.start_count - configuration.end_count) <= 2) {
        // A start of 16 refuses an end of 14 and accepts 13; a start of 0 needs an end of 3 or
        // more.
        configuration.end_count = reader.ask_number(texts.text_ask_end_count, kit::Zero::REFUSED);
    }
    // Asked last because its limit depends on the direction and the end count fixed above.
    configuration.max_per_move = ask_max_per_move(reader, texts, configuration);
    return configuration;
}

} // namespace single

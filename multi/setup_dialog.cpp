/*
 * Runs the set-up questions in a fixed order: introduction and display mode, then the piles, a
 * drawing of them, and finally the last-match rule. Each menu answer is cast straight to its enum,
 * so each enum's values must equal the numbers offered in the prompt.
 */
#include "multi/setup_dialog.h"

#include "kit/vocabulary.h"
#include "multi/display.h"
#include "multi/position.h"

namespace multi {

Configuration run_setup_dialog(kit::AnswerReader& reader, kit::RepeatedWriter& writer,
                               const MultiTexts& texts) {
    std::ostream& out = writer.out();
    out << texts.text_resize_hint << texts.text_title << texts.text_credit_line
        << texts.text_intro_games << texts.text_intro_rules << texts.text_intro_film
        << texts.text_intro_piles << texts.text_intro_last_match << texts.text_intro_classic;
    Configuration configuration;
    // The answer is 0, 1 or 2, cast as it stands, so DisplayMode's values must follow the order of
    // the prompt.
    configuration.display_mode = static_cast<kit::DisplayMode>(
        reader.ask_menu(kit::InputKind::ZERO_TO_TWO, texts.text_ask_display_mode));

    out << texts.text_intro_players << texts.text_intro_take << texts.text_intro_decide;
    const auto start_config = static_cast<kit::StartConfig>(
        reader.ask_menu(kit::InputKind::ONE_OR_TWO, texts.text_ask_classic_or_custom));
    // The answer 1 is cast straight to StartConfig, so CLASSIC must have the value 1; any other
    // value is taken as a custom set-up.
    if (start_config == kit::StartConfig::CLASSIC) {
        configuration.initial_piles.assign(CLASSIC_PILES.begin(), CLASSIC_PILES.end());
    } else {
        configuration.initial_piles = ask_custom_piles(reader, out, texts);
    }
    // Drawn before the rule question, so the player sees the piles while choosing it.
    display_position(writer, configuration, Position(configuration.initial_piles));

    configuration.last_match_rule = static_cast<kit::LastMatchRule>(
        reader.ask_menu(kit::InputKind::ONE_OR_TWO, texts.text_ask_last_match_rule));
    return configuration;
}

std::vector<std::int32_t> ask_custom_piles(kit::AnswerReader& reader, std::ostream& out,
                                           const MultiTexts& texts) {
    std::int32_t pile_count = 0;
    do {
        pile_count = reader.ask_number(texts.text_ask_pile_count, kit::Zero::REFUSED);
    } while (pile_count > MAX_PILES);

    std::vector<std::int32_t> piles;
    // Pile numbers shown to the player start at 1, while the returned vector is indexed from 0.
    for (std::int32_t number = 1; number <= pile_count; ++number) {
        out << texts.text_pile_label << number;
        piles.push_back(reader.ask_number(texts.text_ask_pile_size, kit::Zero::REFUSED));
    }
    return piles;
}

} // namespace multi

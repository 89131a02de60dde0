/*
 * The inner try turns an ended input into a closing line feed, and the outer one catches a write
 * failure from anywhere, the final flush included.
 */
#include "kit/program_run.h"

#include "kit/language_menu.h"
#include "kit/platform.h"

namespace kit {

int run_program(std::istream& in, std::ostream& out, std::ostream& err, std::string_view program,
                const PlayInLanguage& play) {
    ignore_broken_pipe_signal();
    AnswerReader reader(in, out);
    try {
        try {
            set_console_output_utf8(out);
            const auto language =
                static_cast<Language>(reader.ask_menu(InputKind::ONE_TO_SEVEN, LANGUAGE_MENU));
            play(reader, language);
        } catch (const InputClosed&) {
            out << "\n";
        }
        // The flush comes after the inner catch, so a failure to write the closing line feed is
        // still reported.
        reader.flush_output();
    } catch (const OutputFailed& failure) {
        report_output_failure(err, program, failure);
        return EXIT_OUTPUT_FAILED;
    }
    return EXIT_RUN_ENDED;
}

} // namespace kit

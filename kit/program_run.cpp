#include "program_run.h"

int run_program(ConsoleKit& kit, std::ostream& out, std::ostream& err, std::string_view program,
                const std::function<void()>& play) {
    try {
        try {
            play();
        } catch (const InputClosed&) {
            out << "\n";
        }
        kit.flush_output();
    } catch (const OutputFailed& failure) {
        report_output_failure(err, program, failure);
        return EXIT_OUTPUT_FAILED;
    }
    return EXIT_RUN_ENDED;
}

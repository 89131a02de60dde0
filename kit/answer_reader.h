#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <ostream>
#include <string_view>

namespace kit {

// The answers a question accepts; each line is judged as a whole.
enum class InputKind : std::int32_t {
    YES_NO = 1,       // "0" or "1"
    ONE_OR_TWO = 2,   // "1" or "2"
    ZERO_TO_TWO = 3,  // "0", "1" or "2"
    ONE_TO_SEVEN = 5, // "1" to "7"
    NUMBER = 9,       // "0", or an optional "+" and a decimal number without a leading zero
};

enum class Zero { ACCEPTED, REFUSED };

// Lines are read in pieces of at most INPUT_LINE_SIZE - 1 bytes; every
// question, with a terminating zero, fits PROMPT_BUFFER_SIZE bytes.
constexpr int INPUT_LINE_SIZE = 200;
constexpr int PROMPT_BUFFER_SIZE = 256;

// Thrown when standard input has ended (or a read failed) while a question
// waits for its answer.
struct InputClosed {};

// Thrown when the output could not be written: the player would be asked
// questions blind. error_number is the errno of the failure, or 0.
struct OutputFailed {
    int error_number;
};

// The value of a byte in a number: 0 to 9 for a digit, 1 for "+", -1 for
// "-"; nothing for any other byte.
std::optional<std::int32_t> classify_input_char(char c);

// Asks questions, reads validated answers and waits at pauses, on the
// streams it is given. Every read of a run goes through one reader.
class AnswerReader {
  public:
    AnswerReader(std::istream& in, std::ostream& out) : in_(in), out_(out) {}

    // Prints the prompt and reads lines until one is acceptable for the
    // kind, and returns its value; a refused or empty line brings the prompt
    // again, with no message. Throws InputClosed at end of input.
    std::int32_t read_answer(InputKind kind, std::string_view prompt, Zero zero = Zero::ACCEPTED);

    std::int32_t ask_menu(InputKind kind, std::string_view prompt) {
        return read_answer(kind, prompt);
    }
    std::int32_t ask_number(std::string_view prompt, Zero zero) {
        return read_answer(InputKind::NUMBER, prompt, zero);
    }
    // A YES_NO question: true for "1".
    bool ask_yes_no(std::string_view prompt) { return read_answer(InputKind::YES_NO, prompt) == 1; }

    // Prints the pause text and waits for one character; returns at once at
    // end of input.
    void pause(std::string_view press_enter_text);

    // Flushes the output; throws OutputFailed when it could not be written.
    void flush_output();

  private:
    void discard_rest_of_line();
    std::string_view read_nonempty_line(std::string_view prompt, char (&line)[INPUT_LINE_SIZE]);
    std::optional<std::string_view> read_piece(char (&line)[INPUT_LINE_SIZE]);

    std::istream& in_;
    std::ostream& out_;
    // True when the last read stopped inside a line (a pause took a character
    // that was not the line feed, or a long line was cut into pieces).
    bool inside_line_ = false;
};

// The one line on the error stream that tells why a program stopped.
void report_output_failure(std::ostream& err, std::string_view program,
                           const OutputFailed& failure);

} // namespace kit

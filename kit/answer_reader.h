#pragma once

#include <cstdint>
#include <istream>
#include <ostream>
#include <string_view>

// The answer kinds that read_answer accepts.
enum InputKind : std::int32_t {
    INPUT_YES_NO = 1,       // "0" or "1"
    INPUT_ONE_OR_TWO = 2,   // "1" or "2"
    INPUT_ZERO_TO_TWO = 3,  // "0", "1" or "2"
    INPUT_ONE_TO_SEVEN = 5, // "1" to "7"
    INPUT_NUMBER = 9,       // a non-negative decimal number
};

constexpr int INPUT_LINE_SIZE = 200;
constexpr int PROMPT_BUFFER_SIZE = 256;

// Thrown when standard input has ended (or a read failed) while a question
// waits for its answer. The program's entry catches it and ends the run as
// if the user had declined to play on.
struct InputClosed {};

// Thrown when standard output could not be written: the player would be
// asked questions blind. error_number is the errno of the failure, or 0.
struct OutputFailed {
    int error_number;
};

// The exit statuses of both programs.
constexpr int EXIT_RUN_ENDED = 1;     // the user declined to play on, or the input ended
constexpr int EXIT_OUTPUT_FAILED = 2; // standard output could not be written

// The one line on the error stream that tells why a program stopped.
void report_output_failure(std::ostream& err, std::string_view program,
                           const OutputFailed& failure);

// The console kit: asks questions, reads validated answers and pauses, on the
// streams it is given. Every read of a program goes through one kit.
class ConsoleKit {
  public:
    ConsoleKit(std::istream& in, std::ostream& out) : in_(in), out_(out) {}

    // Prints the prompt and reads lines until one is acceptable for the kind,
    // then leaves it in menu_choice or parsed_number. An unknown kind returns
    // at once. Throws InputClosed at end of input.
    std::int32_t read_answer(std::int32_t kind, const char* prompt);

    // 1 for a digit or a sign (digit_value set to its value), else 0.
    std::int32_t classify_input_char(char c);

    // Cursor home, then erase the display.
    void clear_screen();

    // Prints the pause text and waits for one character; returns at once at
    // end of input.
    void pause(std::string_view press_enter_text);

    // Flushes the output; throws OutputFailed when it could not be written.
    void flush_output();

    // Results, seen by the games.
    std::int32_t menu_choice = 0;
    std::int32_t parsed_number = 0;
    std::int32_t refuse_zero = 0;

    // Working state of the reader.
    char input_line[INPUT_LINE_SIZE] = {};
    std::int32_t line_length = 0;
    std::int32_t prompt_length = 0;
    std::int32_t char_index = 0;
    std::int32_t digits_accepted = 0;
    std::int32_t digit_value = 0;
    std::int32_t retry_flag = 0;

  private:
    void discard_rest_of_line();
    void read_nonempty_line(const char* prompt);
    bool read_piece();
    bool menu_line_accepted(std::int32_t kind);
    bool number_line_accepted();

    std::istream& in_;
    std::ostream& out_;
    // True when the last read stopped inside a line (a pause took a character
    // that was not the line feed, or a long line was cut into pieces).
    bool inside_line_ = false;
};

#include "answer_reader.h"

#include <cerrno>
#include <cstring>
#include <limits>

namespace {

constexpr std::int64_t LARGEST_ANSWER = std::numeric_limits<std::int32_t>::max();

bool is_menu_kind(std::int32_t kind) {
    return kind == INPUT_YES_NO || kind == INPUT_ONE_OR_TWO || kind == INPUT_ZERO_TO_TWO ||
           kind == INPUT_ONE_TO_SEVEN;
}

char lowest_choice(std::int32_t kind) {
    return (kind == INPUT_YES_NO || kind == INPUT_ZERO_TO_TWO) ? '0' : '1';
}

char highest_choice(std::int32_t kind) {
    switch (kind) {
    case INPUT_YES_NO:
        return '1';
    case INPUT_ONE_TO_SEVEN:
        return '7';
    default:
        return '2';
    }
}

} // namespace

void report_output_failure(std::ostream& err, std::string_view program,
                           const OutputFailed& failure) {
    err << program << ": cannot write to standard output";
    if (failure.error_number != 0) {
        err << ": " << std::strerror(failure.error_number);
    }
    err << '\n';
    err.flush();
}

std::int32_t ConsoleKit::classify_input_char(char c) {
    digit_value = 0;
    if (c >= '0' && c <= '9') {
        digit_value = c - '0';
        return 1;
    }
    if (c == '+') {
        digit_value = 1;
        return 1;
    }
    if (c == '-') {
        digit_value = -1;
        return 1;
    }
    return 0;
}

void ConsoleKit::clear_screen() {
    out_ << "\x1b[H\x1b[2J";
}

void ConsoleKit::pause(std::string_view press_enter_text) {
    out_ << press_enter_text;
    flush_output();
    in_.clear();
    const auto c = in_.get();
    if (c != std::istream::traits_type::eof()) {
        inside_line_ = (c != '\n');
    }
}

void ConsoleKit::flush_output() {
    out_.flush();
    if (out_.fail()) {
        throw OutputFailed{errno};
    }
    // What errno holds at the next failure then comes from that failure.
    errno = 0;
}

void ConsoleKit::discard_rest_of_line() {
    if (inside_line_) {
        in_.clear();
        in_.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
        inside_line_ = false;
    }
}

// Reads at most INPUT_LINE_SIZE - 1 bytes, up to and including a line feed,
// and cuts the last byte read. A last line without a line feed keeps all of
// its bytes. Returns false when nothing could be read.
bool ConsoleKit::read_piece() {
    // A Ctrl-D typed on a terminal ends one read only: the next read waits
    // for the user again.
    in_.clear();
    std::int32_t count = 0;
    bool ended_by_line_feed = false;
    while (count < INPUT_LINE_SIZE - 1) {
        const auto c = in_.get();
        if (c == std::istream::traits_type::eof()) {
            break;
        }
        input_line[count++] = static_cast<char>(c);
        if (c == '\n') {
            ended_by_line_feed = true;
            break;
        }
    }
    if (count == 0) {
        return false;
    }
    const bool hit_end_of_input = !ended_by_line_feed && count < INPUT_LINE_SIZE - 1;
    inside_line_ = !ended_by_line_feed && !hit_end_of_input;
    line_length = hit_end_of_input ? count : count - 1;
    input_line[line_length] = 0;
    return true;
}

void ConsoleKit::read_nonempty_line(const char* prompt) {
    input_line[0] = 0;
    line_length = 0;
    while (line_length == 0) {
        out_.write(prompt, prompt_length);
        flush_output();
        if (!read_piece()) {
            throw InputClosed{};
        }
    }
}

bool ConsoleKit::menu_line_accepted(std::int32_t kind) {
    const char c = input_line[0];
    if (line_length != 1 || c < lowest_choice(kind) || c > highest_choice(kind)) {
        return false;
    }
    menu_choice = c - '0';
    return true;
}

bool ConsoleKit::number_line_accepted() {
    // The value is built in 64 bits so that a number beyond the 32-bit range
    // is refused instead of wrapping.
    std::int64_t value = 0;
    bool leading_plus = false;
    char_index = 0;
    digits_accepted = 0;
    while (char_index < line_length) {
        const char c = input_line[char_index];
        if (classify_input_char(c) == 0) {
            return false;
        }
        const bool is_sign = (c == '+' || c == '-');
        if (char_index == 0) {
            if (c == '-' || (c == '0' && line_length > 1)) {
                return false;
            }
            leading_plus = (c == '+');
            value = digit_value;
            if (leading_plus && line_length == 1) {
                parsed_number = 1;
                return false;
            }
        } else if (char_index == 1 && leading_plus) {
            if (is_sign || c == '0') {
                return false;
            }
            value = digit_value;
        } else {
            if (is_sign) {
                return false;
            }
            value = value * 10 + digit_value;
            if (value > LARGEST_ANSWER) {
                return false;
            }
        }
        parsed_number = static_cast<std::int32_t>(value);
        ++digits_accepted;
        char_index = digits_accepted;
    }
    return !(refuse_zero == 1 && parsed_number == 0);
}

std::int32_t ConsoleKit::read_answer(std::int32_t kind, const char* prompt) {
    if (!is_menu_kind(kind) && kind != INPUT_NUMBER) {
        return 0;
    }
    discard_rest_of_line();
    retry_flag = 1;
    prompt_length = static_cast<std::int32_t>(std::strlen(prompt));
    while (retry_flag == 1) {
        read_nonempty_line(prompt);
        const bool accepted =
            is_menu_kind(kind) ? menu_line_accepted(kind) : number_line_accepted();
        retry_flag = accepted ? 0 : 1;
    }
    return 0;
}

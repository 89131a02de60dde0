/*
 * Reads and validates console answers. read_answer first drops the rest of any line that a pause
 * or a cut piece stopped inside. It then prompts, reads a nonempty piece and judges it whole, as a
 * menu choice or as a number, and asks again on a refusal. inside_line_ is the state that pause,
 * read_piece and discard_rest_of_line share. Each prompt goes through flush_output, which turns a
 * failed write into OutputFailed, while an ended input becomes InputClosed.
 */
#include "kit/answer_reader.h"

#include <cerrno>
#include <cstring>
#include <limits>

namespace kit {

namespace {

// Numbers above the 32-bit maximum are refused.
constexpr std::int64_t LARGEST_ANSWER = std::numeric_limits<std::int32_t>::max();

char lowest_choice(InputKind kind) {
    // YES_NO and ZERO_TO_TWO start at '0'; the other kinds start at '1'.
    return (kind == InputKind::YES_NO || kind == InputKind::ZERO_TO_TWO) ? '0' : '1';
}

char highest_choice(InputKind kind) {
    switch (kind) {
    case InputKind::YES_NO:
        return '1';
    case InputKind::ONE_TO_SEVEN:
        return '7';
    // Covers ONE_OR_TWO and ZERO_TO_TWO; NUMBER never comes here, because read_answer sends it to
    // number_in_line.
    default:
        return '2';
    }
}

std::optional<std::int32_t> menu_choice_in_line(InputKind kind, std::string_view line) {
    // Only a single byte can match, so "01" or "1 " is refused.
    if (line.size() != 1 || line[0] < lowest_choice(kind) || line[0] > highest_choice(kind)) {
        return std::nullopt;
    }
    return line[0] - '0';
}

// The value is built in 64 bits so that a number beyond the 32-bit range is
// refused instead of wrapping.
std::optional<std::int32_t> number_in_line(std::string_view line) {
    // An empty line would give 0, but read_nonempty_line never passes one.
    std::int64_t value = 0;
    for (std::size_t at = 0; at < line.size(); ++at) {
        const char c = line[at];
        const std::optional<std::int32_t> digit = classify_input_char(c);
        if (!digit) {
            return std::nullopt;
        }
        const bool is_sign = (c == '+' || c == '-');
        if (at == 0) {
            const bool plus_alone = (c == '+' && line.size() == 1);
            const bool leading_zero = (c == '0' && line.size() > 1);
            // Refuses "-5", "+" alone and "007"; a lone "0" passes.
            if (c == '-' || plus_alone || leading_zero) {
                return std::nullopt;
            }
            // For a leading '+' this holds 1, the sign's value, which the next byte overwrites:
            // "+12" gives 1, then 1, then 12.
            value = *digit;
        } else if (at == 1 && line[0] == '+') {
            // "++" and "+0" are refused.
            if (is_sign || c == '0') {
                return std::nullopt;
            }
            value = *digit;
        } else {
            if (is_sign) {
                return std::nullopt;
            }
            value = value * 10 + *digit;
            // Checked after every digit, so the 64-bit value never exceeds 10 * (2^31 - 1) + 9;
            // for example, "2147483648" is refused at its last digit.
            if (value > LARGEST_ANSWER) {
                return std::nullopt;
            }
        }
    }
    return static_cast<std::int32_t>(value);
}

} // namespace

std::optional<std::int32_t> classify_input_char(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c == '+') {
        return 1;
    }
    if (c == '-') {
        return -1;
    }
    return std::nullopt;
}

std::int32_t AnswerReader::read_answer(InputKind kind, std::string_view prompt, Zero zero) {
    // Without this, the bytes a pause left, or the tail of a cut long line, would be read as the
    // answer.
    discard_rest_of_line();
    char line_buffer[INPUT_LINE_SIZE];
    for (;;) {
        const std::string_view line = read_nonempty_line(prompt, line_buffer);
        const std::optional<std::int32_t> answer =
            kind == InputKind::NUMBER ? number_in_line(line) : menu_choice_in_line(kind, line);
        // Zero is refused only for NUMBER with Zero::REFUSED; for menus the range alone decides.
        if (answer && !(kind == InputKind::NUMBER && zero == Zero::REFUSED && *answer == 0)) {
            return *answer;
        }
    }
}

void AnswerReader::pause(std::string_view press_enter_text) {
    out_ << press_enter_text;
    flush_output();
    // Clears any earlier end-of-input state, so that this get really waits.
    in_.clear();
    const auto c = in_.get();
    if (c != std::istream::traits_type::eof()) {
        // Any character other than a line feed leaves the rest of its line for the next
        // read_answer to discard; at end of input the flag is left as it was.
        inside_line_ = (c != '\n');
    }
}

void AnswerReader::flush_output() {
    out_.flush();
    if (out_.fail()) {
        // errno may still be 0 here when the failure did not set it, and then the report names no
        // cause.
        throw OutputFailed{errno};
    }
    // What errno holds at the next failure then comes from that failure.
    errno = 0;
}

void AnswerReader::discard_rest_of_line() {
    if (inside_line_) {
        in_.clear();
        // Drops everything up to and including the next line feed.
        in_.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
        inside_line_ = false;
    }
}

std::string_view AnswerReader::read_nonempty_line(std::string_view prompt,
                                                  char (&line)[INPUT_LINE_SIZE]) {
    for (;;) {
        out_ << prompt;
        flush_output();
        const std::optional<std::string_view> piece = read_piece(line);
        if (!piece) {
            throw InputClosed{};
        }
        // A bare line feed gives an empty piece, which brings the prompt again.
        if (!piece->empty()) {
            return *piece;
        }
    }
}

// Reads at most INPUT_LINE_SIZE - 1 bytes, up to and including a line feed,
// and cuts the last byte read. A last line without a line feed keeps all of
// its bytes. Nothing when nothing could be read.
std::optional<std::string_view> AnswerReader::read_piece(char (&line)[INPUT_LINE_SIZE]) {
    // A Ctrl-D typed on a terminal ends one read only: the next read waits
    // for the user again.
    in_.clear();
    std::size_t count = 0;
    bool ended_by_line_feed = false;
    while (count < INPUT_LINE_SIZE - 1) {
        const auto c = in_.get();
        if (c == std::istream::traits_type::eof()) {
            break;
        }
        line[count++] = static_cast<char>(c);
        if (c == '\n') {
            ended_by_line_feed = true;
            break;
        }
    }
    // Nothing at all was read, which read_nonempty_line turns into InputClosed.
    if (count == 0) {
        return std::nullopt;
    }
    // For example, "12\n" gives "12", and a last line "12" with no line feed also gives "12". A
    // line of 250 bytes stops at 199 without a line feed: it returns 198 bytes and sets
    // inside_line_, so the next read_answer discards the rest.
    const bool hit_end_of_input = !ended_by_line_feed && count < INPUT_LINE_SIZE - 1;
    inside_line_ = !ended_by_line_feed && !hit_end_of_input;
    return std::string_view(line, hit_end_of_input ? count : count - 1);
}

void report_output_failure(std::ostream& err, std::string_view program,
                           const OutputFailed& failure) {
    err << program << ": cannot write to standard output";
    // strerror is added only when an errno was recorded.
    if (failure.error_number != 0) {
        err << ": " << std::strerror(failure.error_number);
    }
    err << '\n';
    err.flush();
}

} // namespace kit

// Feeds arbitrary bytes to the answer reader as standard input. The first
// byte says how many of the following bytes are a program of calls (answer
// kinds, pauses, the zero flag); the rest is the input. Every accepted answer
// is checked against the grammar, on the line it ends: the input the call
// consumed ends with that line, and its line feed unless the input ended.

#include "kit/answer_reader.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

namespace {

using kit::InputKind;
using kit::Zero;

void check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

// The line that ends where the call stopped reading: from the last line feed
// before it, or from where a long line was cut into pieces.
std::string_view accepted_line(std::string_view input, std::size_t end) {
    std::string_view consumed = input.substr(0, end);
    if (!consumed.empty() && consumed.back() == '\n') {
        consumed.remove_suffix(1);
    }
    const std::size_t line_feed = consumed.rfind('\n');
    const std::size_t start = line_feed == std::string_view::npos ? 0 : line_feed + 1;
    std::string_view line = consumed.substr(start);
    // A long line is read in pieces of 199 bytes; the answer is its last
    // piece, the bytes left after the full ones.
    const std::size_t piece = kit::INPUT_LINE_SIZE - 1;
    return line.substr(line.size() - line.size() % piece);
}

bool is_number_line(std::string_view line, std::int64_t& value) {
    if (line == "0") {
        value = 0;
        return true;
    }
    std::size_t at = 0;
    if (at < line.size() && line[at] == '+') {
        ++at;
    }
    if (at >= line.size() || line[at] < '1' || line[at] > '9') {
        return false;
    }
    value = 0;
    for (; at < line.size(); ++at) {
        if (line[at] < '0' || line[at] > '9') {
            return false;
        }
        value = value * 10 + (line[at] - '0');
        if (value > 2147483647) {
            return false;
        }
    }
    return true;
}

std::size_t position(std::istringstream& in, std::size_t input_size) {
    const auto at = in.tellg();
    return at < 0 ? input_size : static_cast<std::size_t>(at);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::size_t program_length = std::min<std::size_t>(data[0] % 16 + 1, size - 1);
    const std::uint8_t* program = data + 1;
    const std::string input(reinterpret_cast<const char*>(data + 1 + program_length),
                            size - 1 - program_length);
    std::istringstream in(input);
    std::ostringstream out;
    kit::AnswerReader reader(in, out);
    const char prompt[] = "? ";
    auto check_menu = [&](InputKind kind, char lowest, char highest) {
        const std::int32_t answer = reader.read_answer(kind, prompt);
        const std::string_view line = accepted_line(input, position(in, input.size()));
        check(line.size() == 1 && line[0] >= lowest && line[0] <= highest);
        check(answer == line[0] - '0');
    };
    try {
        // Every question consumes input, so a bounded number of rounds
        // reaches the end of it; pauses at the end do not.
        for (int step = 0; step < 4096; ++step) {
            const std::uint8_t op = program_length == 0 ? 9 : program[step % program_length];
            switch (op % 8) {
            case 0:
                reader.pause("P");
                break;
            case 1:
                check_menu(InputKind::YES_NO, '0', '1');
                break;
            case 2:
                check_menu(InputKind::ONE_OR_TWO, '1', '2');
                break;
            case 3:
                check_menu(InputKind::ZERO_TO_TWO, '0', '2');
                break;
            case 5:
                check_menu(InputKind::ONE_TO_SEVEN, '1', '7');
                break;
            default: {
                const Zero zero = (op / 8) % 2 == 1 ? Zero::REFUSED : Zero::ACCEPTED;
                const std::int32_t answer = reader.ask_number(prompt, zero);
                std::int64_t value = -1;
                check(is_number_line(accepted_line(input, position(in, input.size())), value));
                check(answer == value);
                check(!(zero == Zero::REFUSED && value == 0));
                break;
            }
            }
        }
    } catch (const kit::InputClosed&) {
    }
    return 0;
}

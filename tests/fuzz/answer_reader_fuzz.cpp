// Feeds arbitrary bytes to the answer reader as standard input. The first
// byte says how many of the following bytes are a program of calls (answer
// kinds, pauses, the zero flag); the rest is the input. Every accepted answer
// is checked against the grammar, directly on the line the reader kept.

#include "answer_reader.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

void check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

bool is_number_line(const char* line, std::int32_t length, std::int64_t& value) {
    std::int32_t at = 0;
    if (length == 1 && line[0] == '0') {
        value = 0;
        return true;
    }
    if (at < length && line[at] == '+') {
        ++at;
    }
    if (at >= length || line[at] < '1' || line[at] > '9') {
        return false;
    }
    value = 0;
    for (; at < length; ++at) {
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

void check_menu_answer(const ConsoleKit& kit, char lowest, char highest) {
    check(kit.line_length == 1);
    check(kit.input_line[0] >= lowest && kit.input_line[0] <= highest);
    check(kit.menu_choice == kit.input_line[0] - '0');
}

void check_number_answer(const ConsoleKit& kit) {
    std::int64_t value = -1;
    check(is_number_line(kit.input_line, kit.line_length, value));
    check(kit.parsed_number == value);
    check(!(kit.refuse_zero == 1 && value == 0));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::size_t program_length = std::min<std::size_t>(data[0] % 16 + 1, size - 1);
    const std::uint8_t* program = data + 1;
    std::istringstream in(std::string(reinterpret_cast<const char*>(data + 1 + program_length),
                                      size - 1 - program_length));
    std::ostringstream out;
    ConsoleKit kit(in, out);
    const char prompt[] = "? ";
    try {
        // Every real call consumes input, so a bounded number of rounds
        // reaches the end of it; unknown kinds and pauses at the end do not.
        for (int step = 0; step < 4096; ++step) {
            const std::uint8_t op = program_length == 0 ? 9 : program[step % program_length];
            switch (op % 8) {
            case 0:
                kit.pause("P");
                break;
            case 1:
                kit.read_answer(INPUT_YES_NO, prompt);
                check_menu_answer(kit, '0', '1');
                break;
            case 2:
                kit.read_answer(INPUT_ONE_OR_TWO, prompt);
                check_menu_answer(kit, '1', '2');
                break;
            case 3:
                kit.read_answer(INPUT_ZERO_TO_TWO, prompt);
                check_menu_answer(kit, '0', '2');
                break;
            case 4:
                kit.read_answer(op / 8 % 2 == 0 ? 4 : -7, prompt);
                break;
            case 5:
                kit.read_answer(INPUT_ONE_TO_SEVEN, prompt);
                check_menu_answer(kit, '1', '7');
                break;
            default:
                kit.refuse_zero = (op / 8) % 2;
                kit.read_answer(INPUT_NUMBER, prompt);
                check_number_answer(kit);
                break;
            }
        }
    } catch (const InputClosed&) {
    }
    return 0;
}

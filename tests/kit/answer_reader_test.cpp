#include "answer_reader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

const char* const PROMPT = "Q? ";

struct Session {
    std::istringstream in;
    std::ostringstream out;
    ConsoleKit kit{in, out};
    explicit Session(const std::string& input) : in(input) {}

    // How many times the prompt was printed.
    int prompts() const {
        const std::string text = out.str();
        int count = 0;
        for (auto at = text.find(PROMPT); at != std::string::npos; at = text.find(PROMPT, at + 1)) {
            ++count;
        }
        return count;
    }
    std::string rest() {
        std::string left;
        std::getline(in, left, '\0');
        return left;
    }
};

struct NumberCase {
    std::string line;
    bool accepted;
    std::int32_t value;
};

// Each line is offered first; the sentinel "5" follows, so a refused line
// shows as the answer 5 after two prompts.
TEST(NumberAnswer, AcceptsOnlyTheStrictGrammar) {
    const std::vector<NumberCase> cases = {
        {"0", true, 0},
        {"7", true, 7},
        {"10", true, 10},
        {"105", true, 105},
        {"+7", true, 7},
        {"+10", true, 10},
        {"2147483647", true, 2147483647},
        {"+2147483647", true, 2147483647},
        {"2147483648", false, 0},
        {"99999999999999999999", false, 0},
        {"+", false, 0},
        {"-3", false, 0},
        {"-0", false, 0},
        {"-", false, 0},
        {"00", false, 0},
        {"05", false, 0},
        {"007", false, 0},
        {"+0", false, 0},
        {"+05", false, 0},
        {"++5", false, 0},
        {"+-5", false, 0},
        {"5+", false, 0},
        {"5-", false, 0},
        {"1+2", false, 0},
        {"12-3", false, 0},
        {" 7", false, 0},
        {"7 ", false, 0},
        {"7a", false, 0},
        {"a", false, 0},
        {"\xc3\xa9", false, 0},
        {"7\r", false, 0},
    };
    for (const auto& c : cases) {
        Session s(c.line + "\n5\n");
        s.kit.read_answer(INPUT_NUMBER, PROMPT);
        if (c.accepted) {
            EXPECT_EQ(s.kit.parsed_number, c.value) << "line \"" << c.line << "\"";
            EXPECT_EQ(s.prompts(), 1) << "line \"" << c.line << "\"";
        } else {
            EXPECT_EQ(s.kit.parsed_number, 5) << "line \"" << c.line << "\"";
            EXPECT_EQ(s.prompts(), 2) << "line \"" << c.line << "\"";
        }
    }
}

TEST(NumberAnswer, RefuseZeroFlagDecidesOnZero) {
    Session refusing("0\n5\n");
    refusing.kit.refuse_zero = 1;
    refusing.kit.read_answer(INPUT_NUMBER, PROMPT);
    EXPECT_EQ(refusing.kit.parsed_number, 5);
    EXPECT_EQ(refusing.prompts(), 2);
    EXPECT_EQ(refusing.kit.refuse_zero, 1) << "the reader never changes the flag";

    Session accepting("0\n5\n");
    accepting.kit.read_answer(INPUT_NUMBER, PROMPT);
    EXPECT_EQ(accepting.kit.parsed_number, 0);
    EXPECT_EQ(accepting.rest(), "5\n");
}

TEST(NumberAnswer, EmptyLineIsNeverTakenForZero) {
    Session s("\n\n0\n");
    s.kit.read_answer(INPUT_NUMBER, PROMPT);
    EXPECT_EQ(s.kit.parsed_number, 0);
    EXPECT_EQ(s.prompts(), 3);
}

TEST(NumberAnswer, RefusedPlusKeepsItsPartialValue) {
    Session s("+\n");
    EXPECT_THROW(s.kit.read_answer(INPUT_NUMBER, PROMPT), InputClosed);
    EXPECT_EQ(s.kit.parsed_number, 1);
}

struct MenuCase {
    std::int32_t kind;
    std::string accepted;
    std::vector<std::string> refused;
};

TEST(MenuAnswer, EachKindAcceptsExactlyItsCharacters) {
    const std::vector<MenuCase> cases = {
        {INPUT_YES_NO, "01", {"2", "00", "+1", "y"}},
        {INPUT_ONE_OR_TWO, "12", {"0", "3", "12", "02", " 1", "1 ", "+1"}},
        {INPUT_ZERO_TO_TWO, "012", {"3", "-1", "01"}},
        {INPUT_ONE_TO_SEVEN, "1234567", {"0", "8", "12", " 2", "\xe4\xb8\xad"}},
    };
    for (const auto& c : cases) {
        for (char choice : c.accepted) {
            Session s(std::string(1, choice) + "\n");
            s.kit.read_answer(c.kind, PROMPT);
            EXPECT_EQ(s.kit.menu_choice, choice - '0') << "kind " << c.kind;
            EXPECT_EQ(s.prompts(), 1);
        }
        for (const auto& line : c.refused) {
            const char last = c.accepted.back();
            Session s(line + "\n\n" + last + "\n");
            s.kit.read_answer(c.kind, PROMPT);
            EXPECT_EQ(s.kit.menu_choice, last - '0') << "kind " << c.kind << " line " << line;
            EXPECT_EQ(s.prompts(), 3) << "kind " << c.kind << " line " << line;
        }
    }
}

TEST(AnswerReader, PromptIsWrittenWholeBeforeEveryReadAndNothingElse) {
    Session s("x\n\n1\n");
    s.kit.read_answer(INPUT_YES_NO, PROMPT);
    EXPECT_EQ(s.out.str(), "Q? Q? Q? ");
}

TEST(AnswerReader, ResultVariablesAreNeverCleared) {
    Session s("2\n42\n1\n");
    s.kit.read_answer(INPUT_ONE_OR_TWO, PROMPT);
    s.kit.read_answer(INPUT_NUMBER, PROMPT);
    EXPECT_EQ(s.kit.menu_choice, 2);
    EXPECT_EQ(s.kit.parsed_number, 42);
    s.kit.read_answer(INPUT_YES_NO, PROMPT);
    EXPECT_EQ(s.kit.menu_choice, 1);
    EXPECT_EQ(s.kit.parsed_number, 42);
}

TEST(AnswerReader, UnknownKindReturnsAtOnce) {
    for (std::int32_t kind : {0, 4, 6, 7, 8, 10, -1}) {
        Session s("1\n");
        s.kit.menu_choice = 3;
        s.kit.parsed_number = 77;
        s.kit.read_answer(kind, PROMPT);
        EXPECT_EQ(s.out.str(), "") << "kind " << kind;
        EXPECT_EQ(s.rest(), "1\n") << "kind " << kind;
        EXPECT_EQ(s.kit.menu_choice, 3);
        EXPECT_EQ(s.kit.parsed_number, 77);
    }
}

TEST(AnswerReader, LongLineIsJudgedInPiecesOf199Bytes) {
    // 199 characters and a line feed: the first 198 are judged, the 199th is
    // lost, the line feed comes as an empty line.
    Session s(std::string(199, '1') + "\n2\n");
    s.kit.read_answer(INPUT_ONE_OR_TWO, PROMPT);
    EXPECT_EQ(s.kit.menu_choice, 2);
    EXPECT_EQ(s.prompts(), 3);

    // A 199-byte piece ending with "1": the piece is cut to 198 bytes and
    // refused; the remaining "1" is judged as a line of its own.
    Session pieces(std::string(198, 'x') + "y1\n");
    pieces.kit.read_answer(INPUT_YES_NO, PROMPT);
    EXPECT_EQ(pieces.kit.menu_choice, 1);
    EXPECT_EQ(pieces.prompts(), 2);
}

TEST(AnswerReader, RestOfLineAfterPauseIsDiscardedAtTheNextQuestion) {
    Session s("abc\n2\n");
    s.kit.pause("P");
    s.kit.read_answer(INPUT_ONE_OR_TWO, PROMPT);
    EXPECT_EQ(s.kit.menu_choice, 2);
    EXPECT_EQ(s.out.str(), "PQ? ");
}

TEST(AnswerReader, PauseThatTookTheLineFeedDiscardsNothing) {
    Session s("\n2\n");
    s.kit.pause("P");
    s.kit.read_answer(INPUT_ONE_OR_TWO, PROMPT);
    EXPECT_EQ(s.kit.menu_choice, 2);
    EXPECT_EQ(s.prompts(), 1);
}

TEST(AnswerReader, PausesTakeOneCharacterEach) {
    Session s("ab\n1\n");
    s.kit.pause("P");
    s.kit.pause("P");
    s.kit.read_answer(INPUT_YES_NO, PROMPT);
    EXPECT_EQ(s.kit.menu_choice, 1);
}

TEST(AnswerReader, LineTypedAheadAfterRefusedLineIsJudged) {
    Session s("9\n1\n0\n");
    s.kit.read_answer(INPUT_YES_NO, PROMPT);
    EXPECT_EQ(s.kit.menu_choice, 1);
    EXPECT_EQ(s.rest(), "0\n") << "only the refused line and the answer are consumed";
}

TEST(AnswerReader, LastLineWithoutLineFeedIsJudged) {
    Session s("9\n2");
    s.kit.read_answer(INPUT_ONE_OR_TWO, PROMPT);
    EXPECT_EQ(s.kit.menu_choice, 2);

    Session number("12345");
    number.kit.read_answer(INPUT_NUMBER, PROMPT);
    EXPECT_EQ(number.kit.parsed_number, 12345);
}

TEST(AnswerReader, EndOfInputEndsTheQuestion) {
    const std::vector<std::string> inputs = {"", "\n", "x\n", "x\n\n", std::string(300, 'z')};
    for (const auto& input : inputs) {
        for (std::int32_t kind : {1, 2, 3, 5, 9}) {
            Session s(input);
            EXPECT_THROW(s.kit.read_answer(kind, PROMPT), InputClosed)
                << "kind " << kind << " input of " << input.size() << " bytes";
        }
    }
}

TEST(AnswerReader, PauseAtEndOfInputReturns) {
    Session s("");
    s.kit.pause("P");
    s.kit.pause("P");
    EXPECT_EQ(s.out.str(), "PP");
    EXPECT_THROW(s.kit.read_answer(INPUT_YES_NO, PROMPT), InputClosed);
}

TEST(AnswerReader, PauseOnTheLastCharacterThenEndOfInput) {
    Session s("x");
    s.kit.pause("P");
    EXPECT_THROW(s.kit.read_answer(INPUT_YES_NO, PROMPT), InputClosed);
}

TEST(CharacterClassifier, DigitsAndSigns) {
    ConsoleKit kit(std::cin, std::cout);
    for (char c = '0'; c <= '9'; ++c) {
        EXPECT_EQ(kit.classify_input_char(c), 1);
        EXPECT_EQ(kit.digit_value, c - '0');
    }
    EXPECT_EQ(kit.classify_input_char('+'), 1);
    EXPECT_EQ(kit.digit_value, 1);
    EXPECT_EQ(kit.classify_input_char('-'), 1);
    EXPECT_EQ(kit.digit_value, -1);
    for (char c : {' ', 'a', '\n', '\0', '/', ':', '\xff'}) {
        EXPECT_EQ(kit.classify_input_char(c), 0);
        EXPECT_EQ(kit.digit_value, 0);
    }
}

TEST(ClearScreen, WritesHomeAndErase) {
    std::istringstream in;
    std::ostringstream out;
    ConsoleKit kit(in, out);
    kit.clear_screen();
    EXPECT_EQ(out.str(), "\x1b[H\x1b[2J");
    EXPECT_EQ(out.str().size(), 7u);
}

} // namespace

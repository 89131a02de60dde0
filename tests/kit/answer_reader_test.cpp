#include "kit/answer_reader.h"
#include "kit/platform.h"
#include "tests/support/failing_stream.h"
#include "tests/support/typed_input.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using kit::InputClosed;
using kit::InputKind;
using kit::Zero;

const char* const PROMPT = "Q? ";

struct Session {
    std::istringstream in;
    std::ostringstream out;
    kit::AnswerReader reader{in, out};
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

// A reader on input handed out as a terminal hands it out.
struct TypedSession {
    support::TypedInput typed;
    std::istream in{&typed};
    std::ostringstream out;
    kit::AnswerReader reader{in, out};
    explicit TypedSession(std::vector<std::string> reads) : typed(std::move(reads)) {}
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
        const std::int32_t answer = s.reader.read_answer(InputKind::NUMBER, PROMPT);
        if (c.accepted) {
            EXPECT_EQ(answer, c.value) << "line \"" << c.line << "\"";
            EXPECT_EQ(s.prompts(), 1) << "line \"" << c.line << "\"";
        } else {
            EXPECT_EQ(answer, 5) << "line \"" << c.line << "\"";
            EXPECT_EQ(s.prompts(), 2) << "line \"" << c.line << "\"";
        }
    }
}

TEST(NumberAnswer, ZeroIsRefusedOnlyWhenTheQuestionSaysSo) {
    Session refusing("0\n5\n");
    EXPECT_EQ(refusing.reader.ask_number(PROMPT, Zero::REFUSED), 5);
    EXPECT_EQ(refusing.prompts(), 2);

    Session accepting("0\n5\n");
    EXPECT_EQ(accepting.reader.ask_number(PROMPT, Zero::ACCEPTED), 0);
    EXPECT_EQ(accepting.rest(), "5\n");

    Session menu("0\n");
    EXPECT_EQ(menu.reader.read_answer(InputKind::YES_NO, PROMPT, Zero::REFUSED), 0)
        << "a menu answer of 0 is a choice, not a number";
}

TEST(NumberAnswer, EmptyLineIsNeverTakenForZero) {
    Session s("\n\n0\n");
    EXPECT_EQ(s.reader.read_answer(InputKind::NUMBER, PROMPT), 0);
    EXPECT_EQ(s.prompts(), 3);
}

struct MenuCase {
    InputKind kind;
    std::string accepted;
    std::vector<std::string> refused;
};

TEST(MenuAnswer, EachKindAcceptsExactlyItsCharacters) {
    const std::vector<MenuCase> cases = {
        {InputKind::YES_NO, "01", {"2", "00", "+1", "y"}},
        {InputKind::ONE_OR_TWO, "12", {"0", "3", "12", "02", " 1", "1 ", "+1"}},
        {InputKind::ZERO_TO_TWO, "012", {"3", "-1", "01"}},
        {InputKind::ONE_TO_SEVEN, "1234567", {"0", "8", "12", " 2", "\xe4\xb8\xad"}},
    };
    for (const auto& c : cases) {
        for (char choice : c.accepted) {
            Session s(std::string(1, choice) + "\n");
            EXPECT_EQ(s.reader.read_answer(c.kind, PROMPT), choice - '0') << "choice " << choice;
            EXPECT_EQ(s.prompts(), 1);
        }
        for (const auto& line : c.refused) {
            const char last = c.accepted.back();
            Session s(line + "\n\n" + last + "\n");
            EXPECT_EQ(s.reader.read_answer(c.kind, PROMPT), last - '0') << "line " << line;
            EXPECT_EQ(s.prompts(), 3) << "line " << line;
        }
    }
}

TEST(AnswerReader, PromptIsWrittenWholeBeforeEveryReadAndNothingElse) {
    Session s("x\n\n1\n");
    s.reader.read_answer(InputKind::YES_NO, PROMPT);
    EXPECT_EQ(s.out.str(), "Q? Q? Q? ");
}

TEST(AnswerReader, LongLineIsJudgedInPiecesOf199Bytes) {
    // 199 characters and a line feed: the first 198 are judged, the 199th is
    // lost, the line feed comes as an empty line.
    Session s(std::string(199, '1') + "\n2\n");
    EXPECT_EQ(s.reader.read_answer(InputKind::ONE_OR_TWO, PROMPT), 2);
    EXPECT_EQ(s.prompts(), 3);

    // A 199-byte piece ending with "1": the piece is cut to 198 bytes and
    // refused; the remaining "1" is judged as a line of its own.
    Session pieces(std::string(198, 'x') + "y1\n");
    EXPECT_EQ(pieces.reader.read_answer(InputKind::YES_NO, PROMPT), 1);
    EXPECT_EQ(pieces.prompts(), 2);
}

TEST(AnswerReader, RestOfLineAfterPauseIsDiscardedAtTheNextQuestion) {
    Session s("abc\n2\n");
    s.reader.pause("P");
    EXPECT_EQ(s.reader.read_answer(InputKind::ONE_OR_TWO, PROMPT), 2);
    EXPECT_EQ(s.out.str(), "PQ? ");
}

TEST(AnswerReader, PauseThatTookTheLineFeedDiscardsNothing) {
    Session s("\n2\n");
    s.reader.pause("P");
    EXPECT_EQ(s.reader.read_answer(InputKind::ONE_OR_TWO, PROMPT), 2);
    EXPECT_EQ(s.prompts(), 1);
}

TEST(AnswerReader, PausesTakeOneCharacterEach) {
    Session s("ab\n1\n");
    s.reader.pause("P");
    s.reader.pause("P");
    EXPECT_EQ(s.reader.read_answer(InputKind::YES_NO, PROMPT), 1);
}

TEST(AnswerReader, LineTypedAheadAfterRefusedLineIsJudged) {
    Session s("9\n1\n0\n");
    EXPECT_EQ(s.reader.read_answer(InputKind::YES_NO, PROMPT), 1);
    EXPECT_EQ(s.rest(), "0\n") << "only the refused line and the answer are consumed";
}

TEST(AnswerReader, LastLineWithoutLineFeedIsJudged) {
    Session s("9\n2");
    EXPECT_EQ(s.reader.read_answer(InputKind::ONE_OR_TWO, PROMPT), 2);

    Session number("12345");
    EXPECT_EQ(number.reader.read_answer(InputKind::NUMBER, PROMPT), 12345);
}

TEST(AnswerReader, EndOfInputEndsTheQuestion) {
    const std::vector<std::string> inputs = {"", "\n", "x\n", "x\n\n", std::string(300, 'z')};
    for (const auto& input : inputs) {
        for (InputKind kind : {InputKind::YES_NO, InputKind::ONE_OR_TWO, InputKind::ZERO_TO_TWO,
                               InputKind::ONE_TO_SEVEN, InputKind::NUMBER}) {
            Session s(input);
            EXPECT_THROW(s.reader.read_answer(kind, PROMPT), InputClosed)
                << "kind " << static_cast<int>(kind) << " input of " << input.size() << " bytes";
        }
    }
}

TEST(AnswerReader, PauseAtEndOfInputReturns) {
    Session s("");
    s.reader.pause("P");
    s.reader.pause("P");
    EXPECT_EQ(s.out.str(), "PP");
    EXPECT_THROW(s.reader.read_answer(InputKind::YES_NO, PROMPT), InputClosed);
}

TEST(AnswerReader, PauseOnTheLastCharacterThenEndOfInput) {
    Session s("x");
    s.reader.pause("P");
    EXPECT_THROW(s.reader.read_answer(InputKind::YES_NO, PROMPT), InputClosed);
}

// Reads as a terminal gives them, an empty one for a Ctrl-D on an empty
// line: a Ctrl-D at a pause ends that pause only; the next pause waits again,
// and the question after it prints its prompt at once and takes the next
// line. A line begun at a pause goes on after a Ctrl-D at a later pause, so
// the question discards it up to its line feed first.
TEST(AnswerReader, CtrlDAtAPauseEndsThatPauseOnly) {
    struct Case {
        std::vector<std::string> reads;
        int pauses;
        std::string output;
    };
    const std::vector<Case> cases = {
        {{"", "1\n"}, 1, "PQ? "},
        {{"", "", "1\n"}, 2, "PPQ? "},
        {{"x", "", "rest of the line\n", "1\n"}, 2, "PPQ? "},
    };
    for (const auto& c : cases) {
        TypedSession s(c.reads);
        for (int i = 0; i < c.pauses; ++i) {
            s.reader.pause("P");
        }
        EXPECT_EQ(s.reader.read_answer(InputKind::YES_NO, PROMPT), 1) << c.output;
        EXPECT_EQ(s.out.str(), c.output);
    }
}

// A rest of many pieces typed at a pause goes whole, through its line feed:
// a part of it left over would be judged (and "1" taken) before the next line.
TEST(AnswerReader, LongRestOfLineAfterPauseIsDiscardedWhole) {
    TypedSession s({"ax" + std::string(500, '2') + "1\n", "0\n"});
    s.reader.pause("P");
    EXPECT_EQ(s.reader.read_answer(InputKind::YES_NO, PROMPT), 0);
    EXPECT_EQ(s.out.str(), "PQ? ");
}

// "1" typed, then Ctrl-D twice on a terminal: the answer is taken without a
// line feed, and the next question prints its prompt and reads the next line
// typed, as a line of its own.
TEST(AnswerReader, AnswerEndedByCtrlDLeavesNoLineBegun) {
    TypedSession s({"1", "", "0\n", "1\n"});
    EXPECT_EQ(s.reader.read_answer(InputKind::YES_NO, PROMPT), 1);
    EXPECT_EQ(s.reader.read_answer(InputKind::YES_NO, PROMPT), 0);
    EXPECT_EQ(s.out.str(), "Q? Q? ");
}

// The player is never left to type blind: a failed output is reported at the
// pause or the question that would wait, before anything is read.
TEST(AnswerReader, FailedOutputIsReportedBeforeWaiting) {
    const std::vector<std::function<void(kit::AnswerReader&)>> waits = {
        [](kit::AnswerReader& reader) { reader.pause("P"); },
        [](kit::AnswerReader& reader) { reader.read_answer(InputKind::YES_NO, PROMPT); },
    };
    for (const auto& wait : waits) {
        std::istringstream in("1\n");
        support::FailingBuffer failing(0);
        std::ostream out(&failing);
        kit::AnswerReader reader(in, out);
        EXPECT_THROW(wait(reader), kit::OutputFailed);
        EXPECT_EQ(in.tellg(), 0);
    }
}

TEST(CharacterClassifier, DigitsAndSigns) {
    for (char c = '0'; c <= '9'; ++c) {
        EXPECT_EQ(kit::classify_input_char(c), c - '0');
    }
    EXPECT_EQ(kit::classify_input_char('+'), 1);
    EXPECT_EQ(kit::classify_input_char('-'), -1);
    for (char c : {' ', 'a', '\n', '\0', '/', ':', '\xff'}) {
        EXPECT_EQ(kit::classify_input_char(c), std::nullopt);
    }
}

TEST(ClearScreen, WritesHomeAndErase) {
    std::ostringstream out;
    kit::clear_screen(out);
    EXPECT_EQ(out.str(), "\x1b[H\x1b[2J");
    EXPECT_EQ(out.str().size(), 7u);
}

} // namespace

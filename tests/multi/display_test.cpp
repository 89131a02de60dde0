#include "game_on_streams.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <streambuf>
#include <string>
#include <vector>

namespace {

std::string blanks(int count) {
    return std::string(static_cast<std::size_t>(count), ' ');
}

std::string marks(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += "|   ";
    }
    return text;
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', start)) {
        lines.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

GameOnStreams classic_in_mode(std::int32_t mode) {
    GameOnStreams s;
    s.game.setup_classic_piles();
    s.game.display_mode = mode;
    return s;
}

// Indent, size, blanks after the size, centring, marks, fill, centring, gap,
// digit field: the pieces of a line in the binary help.
const std::string CLASSIC_BINARY_LINES[] = {
    blanks(4) + "1" + blanks(15) + blanks(12) + marks(1) + blanks(12) + blanks(6) + "     1",
    blanks(4) + "3" + blanks(15) + blanks(8) + marks(3) + blanks(8) + blanks(6) + "   1 1",
    blanks(4) + "5" + blanks(15) + blanks(4) + marks(5) + blanks(4) + blanks(6) + " 1 0 1",
    blanks(4) + "7" + blanks(15) + marks(7) + blanks(6) + " 1 1 1",
};

TEST(Display, ClassicPilesInBinaryHelpAreTenLinesOfTheWorkedLayout) {
    auto s = classic_in_mode(DISPLAY_BINARY_HELP);
    s.game.display_position();
    const std::string expected = " \n \n" + CLASSIC_BINARY_LINES[0] + "\n \n" +
                                 CLASSIC_BINARY_LINES[1] + "\n \n" + CLASSIC_BINARY_LINES[2] +
                                 "\n \n" + CLASSIC_BINARY_LINES[3] + "\n \n";
    EXPECT_EQ(s.out.str(), expected);

    const auto lines = lines_of(s.out.str());
    ASSERT_EQ(lines.size(), 11u) << "ten lines, the cursor at the start of an eleventh";
    for (int pile = 0; pile < 4; ++pile) {
        const std::string& line = lines[2 + 2 * pile];
        EXPECT_EQ(line.size(), 60u) << "pile line " << pile + 1;
        EXPECT_EQ(line.substr(54), CLASSIC_BINARY_LINES[pile].substr(54))
            << "digit field in columns 55 to 60";
        EXPECT_EQ(lines[3 + 2 * pile], " ");
    }
    EXPECT_EQ(lines[8].substr(20, 28), marks(7)) << "pile 4's marks in columns 21 to 48";
}

TEST(Display, MoveIsDrawnBeforeItIsApplied) {
    // 2 taken from the pile of 5: the pile still holds 5, the digits are those
    // of 3, and the line shows 3 with two fills where the taken marks were.
    auto s = classic_in_mode(DISPLAY_BINARY_HELP);
    s.game.move_pile = 3;
    s.game.shown_removed = 2;
    s.game.piles[3] = 3;
    s.game.compute_pile_bits();
    s.game.piles[3] = 5;
    s.game.display_position();

    const auto lines = lines_of(s.out.str());
    EXPECT_EQ(lines[6], blanks(4) + "3" + blanks(15) + blanks(4) + marks(3) + blanks(8) +
                            blanks(4) + blanks(6) + "   1 1");
    EXPECT_EQ(lines[2], CLASSIC_BINARY_LINES[0]);
    EXPECT_EQ(lines[4], CLASSIC_BINARY_LINES[1]);
    EXPECT_EQ(lines[8], CLASSIC_BINARY_LINES[3]);
}

TEST(Display, OtherModesEndEachLineWithItsLastMark) {
    for (std::int32_t mode : {DISPLAY_CURRENT_GAME, DISPLAY_ALL_GAMES}) {
        auto s = classic_in_mode(mode);
        s.game.display_position();
        const auto lines = lines_of(s.out.str());
        ASSERT_EQ(lines.size(), 11u);
        EXPECT_EQ(lines[2], blanks(4) + "1" + blanks(27) + marks(1)) << "mode " << mode;
        EXPECT_EQ(lines[2].size(), 36u);
        EXPECT_EQ(lines[8], blanks(4) + "7" + blanks(15) + marks(7));
        EXPECT_EQ(lines[8].size(), 48u);
    }
}

TEST(Display, SizeFieldEmptyPileAndNarrowDigitField) {
    struct Case {
        std::vector<std::int32_t> initial;
        std::vector<std::int32_t> now;
        std::int32_t mode;
        std::string expected_first_pile_line;
    };
    const std::vector<Case> cases = {
        // An empty pile: centring, no mark, then the fill of its initial
        // size, the centring again, the gap and blank digits.
        {{3, 7},
         {0, 7},
         DISPLAY_BINARY_HELP,
         blanks(4) + "0" + blanks(15) + blanks(8) + blanks(12) + blanks(8) + blanks(6) + blanks(6)},
        {{3, 7}, {0, 7}, DISPLAY_ALL_GAMES, blanks(4) + "0" + blanks(15) + blanks(8)},
        // Two digits keep the 16-character size field, three push it on.
        {{9, 10}, {9, 10}, DISPLAY_ALL_GAMES, blanks(4) + "9" + blanks(15) + blanks(2) + marks(9)},
        {{10, 12},
         {10, 12},
         DISPLAY_ALL_GAMES,
         blanks(4) + "10" + blanks(14) + blanks(4) + marks(10)},
        {{100}, {100}, DISPLAY_ALL_GAMES, blanks(4) + "100" + blanks(14) + marks(100)},
        // Runs on both sides of the length of a prepared run.
        {{10, 35}, {10, 35}, DISPLAY_ALL_GAMES, blanks(4) + "10" + blanks(64) + marks(10)},
        {{1, 40}, {1, 40}, DISPLAY_ALL_GAMES, blanks(4) + "1" + blanks(93) + marks(1)},
        {{16}, {16}, DISPLAY_ALL_GAMES, blanks(4) + "16" + blanks(14) + marks(16)},
        {{17}, {17}, DISPLAY_ALL_GAMES, blanks(4) + "17" + blanks(14) + marks(17)},
        // One pile of one match: the digit field is two characters.
        {{1}, {1}, DISPLAY_BINARY_HELP, blanks(4) + "1" + blanks(15) + marks(1) + blanks(6) + " 1"},
        {{1},
         {0},
         DISPLAY_BINARY_HELP,
         blanks(4) + "0" + blanks(15) + blanks(4) + blanks(6) + "  "},
    };
    for (const auto& c : cases) {
        GameOnStreams s;
        s.game.display_mode = c.mode;
        s.game.pile_count = static_cast<std::int32_t>(c.initial.size());
        for (std::int32_t i = 1; i <= s.game.pile_count; ++i) {
            s.game.bit_table[i][0] = c.initial[i - 1];
            s.game.piles[i] = c.now[i - 1];
            s.game.max_initial_size = std::max(s.game.max_initial_size, c.initial[i - 1]);
        }
        for (std::int32_t v = s.game.max_initial_size; v != 0; v /= 2) {
            ++s.game.bit_width;
        }
        s.game.compute_pile_bits();
        s.game.display_position();
        EXPECT_EQ(lines_of(s.out.str())[2], c.expected_first_pile_line)
            << "first pile " << c.initial[0] << " now " << c.now[0] << " mode " << c.mode;
    }
}

TEST(Display, NoLineIsAdjustedWithoutAMovePileAndTheNimSumIsNeverShown) {
    auto s = classic_in_mode(DISPLAY_BINARY_HELP);
    s.game.shown_removed = 3;
    s.game.bit_table[0][0] = 3;
    s.game.bit_table[0][1] = 1;
    s.game.bit_table[0][2] = 1;
    s.game.bit_table[0][3] = 1;
    s.game.display_position();
    const auto lines = lines_of(s.out.str());
    ASSERT_EQ(lines.size(), 11u);
    for (int pile = 0; pile < 4; ++pile) {
        EXPECT_EQ(lines[2 + 2 * pile], CLASSIC_BINARY_LINES[pile]);
    }
}

// Counts what is written and keeps the first bytes, in flat memory.
class CountingBuffer : public std::streambuf {
  public:
    std::int64_t count = 0;
    std::string head;

  protected:
    std::streamsize xsputn(const char* data, std::streamsize n) override {
        keep(data, n);
        count += n;
        return n;
    }
    int_type overflow(int_type c) override {
        if (c != traits_type::eof()) {
            const char ch = static_cast<char>(c);
            keep(&ch, 1);
            ++count;
        }
        return c;
    }

  private:
    void keep(const char* data, std::streamsize n) {
        const auto room =
            static_cast<std::streamsize>(200 - std::min<std::size_t>(head.size(), 200));
        head.append(data, static_cast<std::size_t>(std::min(room, n)));
    }
};

TEST(Display, LargestPileStreamsInBlocks) {
    // A pile of 2147483647 beside a pile of 1: gigabytes of marks and of
    // centring blanks, written without being built in memory.
    CountingBuffer buffer;
    std::ostream sink(&buffer);
    std::istringstream no_input;
    MultiPileGame game(no_input, sink, 1);
    constexpr std::int64_t LARGEST = 2147483647;
    game.pile_count = 2;
    game.piles[1] = 1;
    game.bit_table[1][0] = 1;
    game.piles[2] = static_cast<std::int32_t>(LARGEST);
    game.bit_table[2][0] = static_cast<std::int32_t>(LARGEST);
    game.max_initial_size = static_cast<std::int32_t>(LARGEST);
    game.bit_width = 31;
    game.display_mode = DISPLAY_BINARY_HELP;
    game.compute_pile_bits();
    game.display_position();

    const std::int64_t centring = 2 * (LARGEST - 1);
    const std::int64_t small_line = 4 + 1 + 15 + centring + 4 + centring + 6 + 62 + 3;
    const std::int64_t large_line = 4 + 10 + 14 + 4 * LARGEST + 6 + 62 + 3;
    EXPECT_EQ(buffer.count, 4 + small_line + large_line);
    EXPECT_EQ(buffer.head, " \n \n    1" + blanks(191));
}

} // namespace

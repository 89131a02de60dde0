#include "kit/repeated_output.h"
#include "kit/vocabulary.h"
#include "multi/configuration.h"
#include "multi/display.h"
#include "multi/position.h"
#include "tests/multi/test_values.h"
#include "tests/support/counting_sink.h"
#include "tests/support/text_helpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace {

using multi_test::drawing_of;
using multi_test::piles_in_mode;
using support::blanks;
using support::lines_of;

std::string marks(std::int64_t count) {
    return support::repeated("|   ", count);
}

const std::vector<std::int32_t> CLASSIC(multi::CLASSIC_PILES.begin(), multi::CLASSIC_PILES.end());

std::string classic_drawing(kit::DisplayMode mode) {
    return drawing_of(piles_in_mode(mode, CLASSIC), multi::Position(CLASSIC));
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
    const std::string drawing = classic_drawing(kit::DisplayMode::WITH_HELP);
    const std::string expected = " \n \n" + CLASSIC_BINARY_LINES[0] + "\n \n" +
                                 CLASSIC_BINARY_LINES[1] + "\n \n" + CLASSIC_BINARY_LINES[2] +
                                 "\n \n" + CLASSIC_BINARY_LINES[3] + "\n \n";
    EXPECT_EQ(drawing, expected);

    const auto lines = lines_of(drawing);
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

TEST(Display, MoveIsShownByThePositionAfterIt) {
    // 2 taken from the pile of 5: the line shows 3, with the digits of 3 and
    // two fills where the taken marks were.
    const auto after = multi::Position(CLASSIC).after_move({2, 2});
    const auto lines =
        lines_of(drawing_of(piles_in_mode(kit::DisplayMode::WITH_HELP, CLASSIC), after));
    EXPECT_EQ(lines[6], blanks(4) + "3" + blanks(15) + blanks(4) + marks(3) + blanks(8) +
                            blanks(4) + blanks(6) + "   1 1");
    EXPECT_EQ(lines[2], CLASSIC_BINARY_LINES[0]);
    EXPECT_EQ(lines[4], CLASSIC_BINARY_LINES[1]);
    EXPECT_EQ(lines[8], CLASSIC_BINARY_LINES[3]);
}

TEST(Display, OtherModesEndEachLineWithItsLastMark) {
    for (const kit::DisplayMode mode :
         {kit::DisplayMode::CURRENT_GAME_ONLY, kit::DisplayMode::WHOLE_GAME}) {
        const auto lines = lines_of(classic_drawing(mode));
        ASSERT_EQ(lines.size(), 11u);
        EXPECT_EQ(lines[2], blanks(4) + "1" + blanks(27) + marks(1))
            << "mode " << static_cast<int>(mode);
        EXPECT_EQ(lines[2].size(), 36u);
        EXPECT_EQ(lines[8], blanks(4) + "7" + blanks(15) + marks(7));
        EXPECT_EQ(lines[8].size(), 48u);
    }
}

TEST(Display, SizeFieldEmptyPileAndNarrowDigitField) {
    struct Case {
        std::vector<std::int32_t> initial;
        std::vector<std::int32_t> now;
        kit::DisplayMode mode;
        std::string expected_first_pile_line;
    };
    const auto HELP = kit::DisplayMode::WITH_HELP;
    const auto ALL = kit::DisplayMode::WHOLE_GAME;
    const std::vector<Case> cases = {
        // An empty pile: centring, no mark, then the fill of its initial
        // size, the centring again, the gap and blank digits.
        {{3, 7},
         {0, 7},
         HELP,
         blanks(4) + "0" + blanks(15) + blanks(8) + blanks(12) + blanks(8) + blanks(6) + blanks(6)},
        {{3, 7}, {0, 7}, ALL, blanks(4) + "0" + blanks(15) + blanks(8)},
        // Two digits keep the 16-character size field, three push it on.
        {{9, 10}, {9, 10}, ALL, blanks(4) + "9" + blanks(15) + blanks(2) + marks(9)},
        {{10, 12}, {10, 12}, ALL, blanks(4) + "10" + blanks(14) + blanks(4) + marks(10)},
        {{100}, {100}, ALL, blanks(4) + "100" + blanks(14) + marks(100)},
        // Runs on both sides of the length of a prepared run.
        {{10, 35}, {10, 35}, ALL, blanks(4) + "10" + blanks(64) + marks(10)},
        {{1, 40}, {1, 40}, ALL, blanks(4) + "1" + blanks(93) + marks(1)},
        {{16}, {16}, ALL, blanks(4) + "16" + blanks(14) + marks(16)},
        {{17}, {17}, ALL, blanks(4) + "17" + blanks(14) + marks(17)},
        // One pile of one match: the digit field is two characters.
        {{1}, {1}, HELP, blanks(4) + "1" + blanks(15) + marks(1) + blanks(6) + " 1"},
        {{1}, {0}, HELP, blanks(4) + "0" + blanks(15) + blanks(4) + blanks(6) + "  "},
    };
    for (const auto& c : cases) {
        const std::string drawing =
            drawing_of(piles_in_mode(c.mode, c.initial), multi::Position(c.now));
        EXPECT_EQ(lines_of(drawing)[2], c.expected_first_pile_line)
            << "first pile " << c.initial[0] << " now " << c.now[0] << " mode "
            << static_cast<int>(c.mode);
    }
}

// Counts what is written, keeps its last bytes like support::CountingSink,
// and its first bytes too.
class HeadKeepingSink : public support::CountingSink {
  public:
    std::string head;

  protected:
    std::streamsize xsputn(const char* data, std::streamsize size) override {
        const auto room = static_cast<std::streamsize>(HEAD_BYTES - head.size());
        head.append(data, static_cast<std::size_t>(std::min(room, size)));
        return support::CountingSink::xsputn(data, size);
    }

  private:
    static constexpr std::size_t HEAD_BYTES = 200;
};

TEST(Display, LargestPileStreamsInBlocks) {
    // A pile of 2147483647 beside a pile of 1: gigabytes of marks and of
    // centring blanks, written without being built in memory.
    constexpr std::int64_t LARGEST = 2147483647;
    const std::vector<std::int32_t> piles = {1, static_cast<std::int32_t>(LARGEST)};
    HeadKeepingSink sink;
    std::ostream out(&sink);
    kit::RepeatedWriter writer(out);
    multi::display_position(writer, piles_in_mode(kit::DisplayMode::WITH_HELP, piles),
                            multi::Position(piles));

    const std::int64_t centring = 2 * (LARGEST - 1);
    const std::int64_t small_line = 4 + 1 + 15 + centring + 4 + centring + 6 + 62 + 3;
    const std::int64_t large_line = 4 + 10 + 14 + 4 * LARGEST + 6 + 62 + 3;
    EXPECT_EQ(sink.bytes, 4 + small_line + large_line);
    EXPECT_EQ(sink.head, " \n \n    1" + blanks(191));
    EXPECT_TRUE(sink.tail.ends_with(marks(10) + blanks(6) + support::repeated(" 1", 31) + "\n \n"));
}

} // namespace

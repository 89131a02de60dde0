/*
 * Tests multi::Position, which holds pile sizes and a matching bit table indexed from 0, and the
 * width helpers that read a Configuration. Positions are built straight from size vectors.
 * after_move is checked to return a new position, while the one it came from keeps its piles and
 * digits. Digit rows are compared over their whole fixed length, so stray digits past a pile's
 * width also fail.
 */
#include "kit/vocabulary.h"
#include "multi/configuration.h"
#include "multi/position.h"
#include "tests/multi/test_values.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using multi_test::piles_in_mode;

// The first digits of a row of the bit table; every digit after them is 0.
void expect_digits(const multi::Digits& row, const std::vector<std::int32_t>& first,
                   const std::string& what) {
    // Every column past the given digits must hold 0, which catches digits left over from a larger
    // size.
    for (std::size_t column = 0; column < row.size(); ++column) {
        const std::int32_t expected = column < first.size() ? first[column] : 0;
        EXPECT_EQ(row[column], expected) << what << ", column " << column;
    }
}

TEST(Position, ClassicPilesAndTheirDigits) {
    const std::vector<std::int32_t> classic(multi::CLASSIC_PILES.begin(),
                                            multi::CLASSIC_PILES.end());
    const multi::Position position(classic);
    EXPECT_EQ(position.piles(), (std::vector<std::int32_t>{1, 3, 5, 7}));
    const std::vector<std::vector<std::int32_t>> digits = {
        {1, 0, 0}, {1, 1, 0}, {1, 0, 1}, {1, 1, 1}};
    ASSERT_EQ(position.bit_table().size(), 4u);
    for (std::size_t pile = 0; pile < 4; ++pile) {
        expect_digits(position.bit_table()[pile], digits[pile], "pile " + std::to_string(pile));
    }
}

// 2147483647 is 2^31 - 1, so its row holds 31 ones, the widest row these tests build.
TEST(Position, DigitsOfCustomPilesUpToThirtyOneBits) {
    const multi::Position position({4, 9, 2, 50, 2147483647});
    expect_digits(position.bit_table()[1], {1, 0, 0, 1}, "pile of 9");
    expect_digits(position.bit_table()[2], {0, 1, 0, 0}, "pile of 2");
    expect_digits(position.bit_table()[3], {0, 1, 0, 0, 1, 1}, "pile of 50");
    expect_digits(position.bit_table()[4], std::vector<std::int32_t>(31, 1), "pile of 2147483647");
}

// A move lowers its pile and rewrites that pile's digits only; the position
// it was made from stays as it was.
TEST(Position, MoveChangesItsPileAndItsDigitsOnly) {
    const multi::Position before({5, 3});
    // A move names a pile by index and an amount: {0, 5} empties the pile of 5, whose row must
    // then hold only zeros.
    const multi::Position after = before.after_move({0, 5});
    EXPECT_EQ(after.piles(), (std::vector<std::int32_t>{0, 3}));
    expect_digits(after.bit_table()[0], {}, "emptied pile");
    expect_digits(after.bit_table()[1], {1, 1}, "other pile");
    EXPECT_EQ(before.piles(), (std::vector<std::int32_t>{5, 3}));
    expect_digits(before.bit_table()[0], {1, 0, 1}, "pile before the move");

    // Taking 1 from pile index 1 turns 3 (digits 1, 1) into 2 (digits 0, 1), and the pile of 5 is
    // left as it was.
    const multi::Position partly = before.after_move({1, 1});
    EXPECT_EQ(partly.piles(), (std::vector<std::int32_t>{5, 2}));
    expect_digits(partly.bit_table()[1], {0, 1}, "pile of 3 less 1");
}

TEST(Position, EmptyOnlyWhenEveryPileIs) {
    // One non-empty pile, whether at the end or at the start, is enough to make the position
    // non-empty.
    EXPECT_TRUE(multi::Position({0, 0, 0}).all_piles_empty());
    EXPECT_FALSE(multi::Position({0, 0, 1}).all_piles_empty());
    EXPECT_FALSE(multi::Position({1, 0, 0}).all_piles_empty());
}

TEST(Configuration, DigitCountFollowsTheLargestPile) {
    struct Case {
        std::vector<std::int32_t> initial_piles;
        std::int32_t max_initial_size;
        std::int32_t bit_width;
    };
    // The width is the digit count of the largest initial size: 7 fits in 3 digits and 8 needs 4.
    // The {4, 9, 2} case takes its width from the 9 in the middle.
    const std::vector<Case> cases = {
        {{1}, 1, 1},       {{7, 7}, 7, 3},       {{8, 3}, 8, 4},
        {{4, 9, 2}, 9, 4}, {{1, 3, 5, 7}, 7, 3}, {{1, 2147483647}, 2147483647, 31},
    };
    for (const auto& c : cases) {
        const auto configuration = piles_in_mode(kit::DisplayMode::WITH_HELP, c.initial_piles);
        const std::string what = ::testing::PrintToString(c.initial_piles);
        EXPECT_EQ(multi::max_initial_size(configuration), c.max_initial_size) << what;
        EXPECT_EQ(multi::bit_width(configuration), c.bit_width) << what;
    }
}

} // namespace

/*
 * Checks how MultiPileGame builds its piles and bit table through setup_classic_piles,
 * ask_custom_setup and compute_pile_bits, with GameOnStreams feeding scripted answers and catching
 * output. In rows 1 to pile_count of bit_table, column 0 holds a pile's initial size, and columns
 * 1 to bit_width hold its binary digits, lowest first. Row 0 is left to the nim-sum. Tests plant
 * values in move_pile or in unused cells first, to tell a field that was reset or left alone.
 */
#include "game_on_streams.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Reads columns 1 to bit_width only and skips column 0, so the result is the pile's binary digits,
// lowest first: a pile of 6 in width 3 gives {0, 1, 1}.
std::vector<std::int32_t> digits_of_row(const MultiPileGame& game, std::int32_t row) {
    std::vector<std::int32_t> digits;
    for (std::int32_t j = 1; j <= game.bit_width; ++j) {
        digits.push_back(game.bit_table[row][j]);
    }
    return digits;
}

TEST(ClassicSetup, FillsThePilesAndTheirDigitsButNotTheNimSumRow) {
    GameOnStreams s;
    // The nines planted in row 0 must still be there afterwards, which shows the classic set-up
    // never writes the nim-sum row.
    s.game.bit_table[0][0] = 9;
    s.game.bit_table[0][1] = 9;
    s.game.move_pile = 2;
    s.game.setup_classic_piles();

    EXPECT_EQ(s.game.pile_count, 4);
    EXPECT_EQ(s.game.max_initial_size, 7);
    EXPECT_EQ(s.game.bit_width, 3);
    EXPECT_EQ(s.game.move_pile, 0);
    // Lowest digit first: 5 is 1 + 4, so its row reads {1, 0, 1}, and 7 needs three digits, which
    // sets bit_width to 3.
    const std::vector<std::vector<std::int32_t>> digits = {
        {1, 0, 0}, {1, 1, 0}, {1, 0, 1}, {1, 1, 1}};
    const std::int32_t sizes[] = {1, 3, 5, 7};
    for (std::int32_t pile = 1; pile <= 4; ++pile) {
        EXPECT_EQ(s.game.piles[pile], sizes[pile - 1]);
        EXPECT_EQ(s.game.bit_table[pile][0], sizes[pile - 1]);
        EXPECT_EQ(digits_of_row(s.game, pile), digits[pile - 1]) << "pile " << pile;
    }
    EXPECT_EQ(s.game.bit_table[0][0], 9);
    EXPECT_EQ(s.game.bit_table[0][1], 9);
    EXPECT_EQ(s.out.str(), "") << "the classic set-up prints nothing";
}

TEST(CustomSetup, RefusesZeroAndMoreThanFiftyPilesAndAsksEachSizeOnce) {
    // "0" and "51" piles, then 3 piles of 4, 9 and 2 with a refused 0 size.
    GameOnStreams s("0\n51\n3\n4\n0\n9\n2\n");
    s.game.move_pile = 1;
    s.game.ask_custom_setup();

    // A refused size prints the size question again without the label, so pile 2's size question
    // appears twice after one label.
    const std::string count = " \n \t How many matchstick piles? : ";
    const std::string size = " \n \t \t How many matchsticks in this pile? : ";
    const std::string label = " \n \n \t \t Pile ";
    EXPECT_EQ(s.out.str(), count + count + count + label + "1" + size + label + "2" + size + size +
                               label + "3" + size);
    EXPECT_EQ(s.game.pile_count, 3);
    EXPECT_EQ(s.game.max_initial_size, 9);
    EXPECT_EQ(s.game.bit_width, 4);
    EXPECT_EQ(s.game.move_pile, 0);
    EXPECT_EQ(s.game.kit.refuse_zero, 0) << "later questions accept 0 again";
    EXPECT_EQ(s.game.bit_table[2][0], 9);
    // The pile of 2 is padded with zeros up to bit_width 4, which is set by 9 = 1001 in binary.
    EXPECT_EQ(digits_of_row(s.game, 3), (std::vector<std::int32_t>{0, 1, 0, 0}));
    EXPECT_EQ(digits_of_row(s.game, 2), (std::vector<std::int32_t>{1, 0, 0, 1}));
}

TEST(CustomSetup, DigitCountFollowsTheLargestPile) {
    struct Case {
        std::string input;
        std::int32_t max_initial_size;
        std::int32_t bit_width;
    };
    // 8 is the first size that needs a fourth digit, and 2147483647, the largest int32_t, needs
    // 31.
    const std::vector<Case> cases = {
        {"1\n1\n", 1, 1},
        {"2\n7\n7\n", 7, 3},
        {"2\n8\n3\n", 8, 4},
        {"2\n1\n2147483647\n", 2147483647, 31},
    };
    for (const auto& c : cases) {
        GameOnStreams s(c.input);
        s.game.ask_custom_setup();
        EXPECT_EQ(s.game.max_initial_size, c.max_initial_size) << c.input;
        EXPECT_EQ(s.game.bit_width, c.bit_width) << c.input;
    }
}

TEST(CustomSetup, FiftyPilesAreAccepted) {
    std::string input = "50\n";
    for (int pile = 1; pile <= 50; ++pile) {
        input += std::to_string(pile) + "\n";
    }
    GameOnStreams s(input);
    s.game.ask_custom_setup();
    EXPECT_EQ(s.game.pile_count, 50);
    EXPECT_EQ(s.game.bit_table[50][0], 50);
    // 50 = 2 + 16 + 32, written lowest first over the six digits that 50 needs.
    EXPECT_EQ(digits_of_row(s.game, 50), (std::vector<std::int32_t>{0, 1, 0, 0, 1, 1}));
}

TEST(PileDigits, EmptyPileGetsZerosAndOnlyItsColumnsAreWritten) {
    GameOnStreams s;
    // set_piles gives width 3 from the largest size, 5, and the 7s are then planted just past the
    // used columns and just past the used rows.
    s.set_piles({5, 3});
    s.game.bit_table[1][4] = 7;
    s.game.bit_table[3][1] = 7;
    // Emptying pile 1 and recomputing must zero its digits, while column 0 keeps the size it
    // started with.
    s.game.piles[1] = 0;
    s.game.compute_pile_bits();
    EXPECT_EQ(digits_of_row(s.game, 1), (std::vector<std::int32_t>{0, 0, 0}));
    EXPECT_EQ(s.game.bit_table[1][0], 5) << "column 0 keeps the initial size";
    EXPECT_EQ(s.game.bit_table[1][4], 7) << "no column above bit_width";
    EXPECT_EQ(s.game.bit_table[3][1], 7) << "no row above pile_count";
}

} // namespace

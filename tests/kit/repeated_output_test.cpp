#include "repeated_output.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

std::string repeated(const std::string& piece, std::int64_t count) {
    std::string text;
    for (std::int64_t i = 0; i < count; ++i) {
        text += piece;
    }
    return text;
}

TEST(WriteRepeated, WritesExactlyCountPieces) {
    for (const std::string piece : {"|  ", "   ", " ", "|   |     "}) {
        for (std::int64_t count : {0, 1, 2, 170, 171, 172, 512, 513, 5461, 5462, 5463, 20000}) {
            std::ostringstream out;
            write_repeated(out, piece, count);
            EXPECT_EQ(out.str(), repeated(piece, count)) << piece << " x " << count;
        }
    }
}

TEST(WriteRepeated, PiecesInTurnKeepTheirOwnBlocks) {
    std::ostringstream out;
    std::string expected;
    for (int round = 0; round < 3; ++round) {
        for (const std::string piece : {" ", "|   ", "  ", "*", "|  ", " "}) {
            write_repeated(out, piece, 6000 + round);
            expected += repeated(piece, 6000 + round);
        }
    }
    EXPECT_EQ(out.str(), expected);
}

TEST(WriteRepeated, NegativeCountWritesNothing) {
    std::ostringstream out;
    write_repeated(out, "|  ", -3);
    EXPECT_EQ(out.str(), "");
}

TEST(WriteRepeated, PieceLargerThanABlock) {
    const std::string piece(40000, 'x');
    std::ostringstream out;
    write_repeated(out, piece, 3);
    EXPECT_EQ(out.str(), repeated(piece, 3));
}

} // namespace

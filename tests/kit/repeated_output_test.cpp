/*
 * Compares RepeatedWriter's output with a plain loop that appends the piece count times. It tries
 * several pieces and counts, pieces that alternate on one writer, a negative count and a piece
 * longer than 40000 bytes.
 */
#include "kit/repeated_output.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// Reference result built naively; a count of zero or less gives an empty string.
std::string repeated(const std::string& piece, std::int64_t count) {
    std::string text;
    for (std::int64_t i = 0; i < count; ++i) {
        text += piece;
    }
    return text;
}

TEST(RepeatedWriter, WritesExactlyCountPieces) {
    for (const std::string piece : {"|  ", "   ", " ", "|   |     "}) {
        for (std::int64_t count : {0, 1, 2, 170, 171, 172, 512, 513, 5461, 5462, 5463, 20000}) {
            std::ostringstream out;
            kit::RepeatedWriter(out).write_repeated(piece, count);
            EXPECT_EQ(out.str(), repeated(piece, count)) << piece << " x " << count;
        }
    }
}

// Pieces of different lengths in turn on one writer: each call must give exactly its own piece
// repeated, with nothing left over from the one before.
TEST(RepeatedWriter, PiecesInTurnKeepTheirOwnBlocks) {
    std::ostringstream out;
    kit::RepeatedWriter writer(out);
    std::string expected;
    for (int round = 0; round < 3; ++round) {
        for (const std::string piece : {" ", "|   ", "  ", "*", "|  ", " "}) {
            writer.write_repeated(piece, 6000 + round);
            expected += repeated(piece, 6000 + round);
        }
    }
    EXPECT_EQ(out.str(), expected);
}

TEST(RepeatedWriter, NegativeCountWritesNothing) {
    std::ostringstream out;
    kit::RepeatedWriter(out).write_repeated("|  ", -3);
    EXPECT_EQ(out.str(), "");
}

TEST(RepeatedWriter, PieceLargerThanABlock) {
    const std::string piece(40000, 'x');
    std::ostringstream out;
    kit::RepeatedWriter(out).write_repeated(piece, 3);
    EXPECT_EQ(out.str(), repeated(piece, 3));
}

} // namespace

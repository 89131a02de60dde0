#include "entry.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string read_file(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::string lines(const std::vector<std::string>& answers) {
    std::string input;
    for (const auto& answer : answers) {
        input += answer + "\n";
    }
    return input;
}

struct ScriptRun {
    std::string output;
    int status;
};

ScriptRun run_script(const std::string& input, std::uint32_t seed) {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int status = run_manypiles(in, out, err, seed);
    return {out.str(), status};
}

// Compares with tests/multi/golden/NAME.txt; on a difference the actual output
// is left in the build folder as NAME.actual, for reading.
void expect_golden(const std::string& name, const std::string& actual) {
    const std::string expected = read_file(std::string(GOLDEN_DIR) + "/" + name + ".txt");
    if (actual != expected) {
        std::ofstream(name + ".actual", std::ios::binary) << actual;
    }
    EXPECT_EQ(actual, expected) << "see " << name << ".actual";
}

const std::string PAUSE = "";

// English, binary help, classic piles, the last match wins. The player opens
// with refused answers (8 matches; sizes 3 and 4 for 4 matches), the game runs
// to the machine's last match through the endgame rules, a replay follows
// with the machine first, the player stops it at the amount question and
// declines both questions.
TEST(Transcript, ClassicBinaryHelpReplayAndStopAtTheAmount) {
    const std::string input = lines({
        "2",   "2",   "1",   "1", "1",        // English, binary help, classic, wins, player
        "8",   "4",   "3",   "4", "5", PAUSE, // 4 from the pile of 5
        PAUSE, PAUSE,                         // the machine's move
        "3",   "3",   PAUSE,                  // 3 from one of the two piles of 3
        PAUSE, PAUSE,                         // the machine takes the other pile of 3
        "1",   "1",   PAUSE,                  // 1 from one of the two piles of 1
        PAUSE, PAUSE,                         // the machine takes the last match
        "1",   "2",                           // replay, the machine first
        PAUSE, PAUSE,                         // its random opening
        "0",                                  // stop
        "0",   "0",                           // no replay, no new game
    });
    const ScriptRun run = run_script(input, 1);
    EXPECT_EQ(run.status, 1);
    expect_golden("classic_binary_help", run.output);
}

// Italian, current game only, 50 custom piles (after refusals of 0 and 51
// piles and of a size of 0), the last match loses, the machine first; the
// player stops at the pile question, declines the replay and sets up the
// classic game in the all-games display, played to the player's last match.
TEST(Transcript, FiftyPilesThenClassicAfterPlayAgain) {
    std::vector<std::string> answers = {"7", "0", "2", "0", "51", "50", "0", "2"};
    for (int pile = 2; pile <= 50; ++pile) {
        answers.push_back("1");
    }
    const std::vector<std::string> rest = {
        "2",   "2",                 // loses, the machine first
        PAUSE, PAUSE,               // the machine empties the pile of 2
        "2",   "1",   "1",   PAUSE, // 2 is refused; 1 from one of the piles of 1
        PAUSE, PAUSE,               // the machine takes a single match
        "1",   "0",                 // stop at the pile question
        "0",   "1",                 // no replay, a new game
        "1",   "1",   "2",   "1",   // all games, classic, loses, player first
        "7",   "7",   PAUSE,        // 7 from the pile of 7
        PAUSE, PAUSE,               // the machine leaves 1, 3, 2
        "3",   "3",   PAUSE,        // 3 from the pile of 3
        PAUSE, PAUSE,               // the machine takes the pile of 2
        "1",   "1",   PAUSE,        // the player takes the last match
        "0",   "0",
    };
    answers.insert(answers.end(), rest.begin(), rest.end());

    std::istringstream in(lines(answers));
    std::ostringstream out;
    MultiPileGame game(in, out, 12345);
    EXPECT_EQ(run_manypiles_on(game), 0);
    expect_golden("fifty_piles_then_classic", out.str());

    EXPECT_EQ(game.continue_state, 0);
    EXPECT_EQ(game.pile_count, 4);
    for (std::int32_t pile = 5; pile <= MAX_PILES; ++pile) {
        EXPECT_EQ(game.piles[pile], 0) << "pile " << pile;
        for (std::int32_t column = 0; column <= MAX_BITS; ++column) {
            EXPECT_EQ(game.bit_table[pile][column], 0) << "row " << pile << " column " << column;
        }
    }
}

} // namespace

// Runs the whole multi-pile program on arbitrary bytes as standard input,
// to the end of that input, with its output discarded (up to a budget).

#include "multi/entry.h"
#include "tests/fuzz/output_budget.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    BudgetedStream out;
    try {
        if (multi::run_manypiles(in, out, out, 20261215u) != 1) {
            std::abort();
        }
    } catch (const OutputBudgetSpent&) {
    }
    return 0;
}

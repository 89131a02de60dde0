/*
 * Records multi::run_manypiles on three script folders, then on generated scripts with several
 * piles.
 */
#include "multi/entry.h"
#include "tests/record/record.h"

int main(int argc, char** argv) {
    return record::record_program(
        argc, argv, "manypiles", multi::run_manypiles, true,
        {"tests/fuzz/corpus/manypiles", "tests/e2e/manypiles", "tests/multi/golden"});
}

/*
 * Records single::run_onepile on three script folders, then on generated single-pile scripts.
 */
#include "single/entry.h"
#include "tests/record/record.h"

int main(int argc, char** argv) {
    return record::record_program(
        argc, argv, "onepile", single::run_onepile, false,
        {"tests/fuzz/corpus/onepile", "tests/e2e/onepile", "tests/single/golden"});
}
